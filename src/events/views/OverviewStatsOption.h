#pragma once

#include "platform/controls/Label.h"
#include "platform/controls/ViewList.h"

namespace halcyon {

// The six stats taken apart, a row for each source and each cost.
class OverviewStatsOption : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  // The heading first.
  HALCYON_LIST(Label, items);

 public:
  static constexpr int RowCount = 15;

  explicit OverviewStatsOption(Node* parent);

  void Show();
  void Hide() { SetActive(false); }
};

}  // namespace halcyon
