#pragma once

#include "economy/views/stats/StatView.h"
#include "platform/controls/ViewList.h"
#include "state/GameState.h"

namespace halcyon {

// The six stats of the top bar.
class StatsBarView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_LIST(StatView, lines);

 public:
  explicit StatsBarView(Node* parent) : Node(parent) {}

  void Initialize() {
    for (StatContext& stat : State().Stats) _lines.Add().Attach(stat);
  }
};

}  // namespace halcyon
