/*
 * Ties a bar image to the training of one stat's specialist: state comes in through the context
 * view and leaves as a tween that the routine host runs.
 */
#pragma once

#include "core/ContextView.h"
#include "platform/Tween.h"
#include "platform/controls/Image.h"
#include "state/Contexts.h"

namespace halcyon {

// Fills as the specialist of a stat is trained.
class StatProgressBar : public Node, public ContextView<StatContext> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Image, bar);

 public:
  explicit StatProgressBar(Node* parent) : Node(parent), ContextView(this) {}

 private:
  void Initialize() override;
  void UpdateState() override;
  void SetProgress(float percent);
  Routine FillTo(float fill, float seconds, Ease ease);
  Routine RunFullAndEmpty();

  // The progress last asked for, which the bar may still be on its way to.
  float _progress = 0;
  RoutineHost _animation;
};

}  // namespace halcyon
