#pragma once

#include "platform/controls/ViewList.h"
#include "ui/StatToggleView.h"

namespace halcyon {

// A row of stats of which exactly one is chosen.
class StatChoiceView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_LIST(StatToggleView, toggles);

 public:
  using Node::Node;

  std::function<void()> OnChosen;

  void Add(std::string_view statId);
  int Chosen() const { return _chosen; }
  void Choose(int index);
  void SetInteractable(bool interactable);

 private:
  int _chosen = 0;
};

}  // namespace halcyon
