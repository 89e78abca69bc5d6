#pragma once

#include <array>
#include <vector>

#include "platform/controls/ViewList.h"
#include "shell/TutorialSystem.h"
#include "shell/views/TutorialHintView.h"
#include "shell/views/TutorialTargets.h"

namespace halcyon {

// The central hint window and the reminders' clouds, over the menus and the HUD and under the event windows.
// It places each shown cloud beside its control, on the side where it fits and covers neither a control that a hint
// points at, nor the central window, nor a cloud placed before it. A cloud whose best place another hint holds stays
// out of sight until that hint goes, so that two notes never lie one on the other.
class TutorialView : public Node, public ITutorialScreen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  // The whole screen, and the room between the bars, as the layout reports them.
  HALCYON_CONTROL(Box, screen);
  HALCYON_CONTROL(Box, room);
  HALCYON_CONTROL(TutorialHintView, normalHint);
  HALCYON_LIST(TutorialHintView, reminders);

 public:
  // From a cloud to its control, and from the screen's edge.
  static constexpr float Reach = 24;
  static constexpr float Margin = 12;
  // The pointer keeps clear of a cloud's rounded corners.
  static constexpr float CornerRoom = 30;

  TutorialView(Node* parent, TutorialTargets targets);

  // What a cloud leaves uncovered where it can, such as the bars of the HUD, as the layout reports it.
  Q_INVOKABLE void keepClear(int index, float x, float y, float width, float height);

  IHintView& NormalHint() override { return _normalHint; }
  IHintView* Cloud(int hint) override;
  TutorialHintView* CloudView(int hint) const;

 private:
  void Watch(Node& node);
  void Place();
  void PlaceNormalHint();

  TutorialTargets _targets;
  std::vector<Rect> _keepClear;
  std::array<TutorialHintView*, TutorialSystem::HintCount> _clouds{};
  bool _placing = false;
};

}  // namespace halcyon
