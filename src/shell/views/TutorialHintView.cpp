#include "shell/views/TutorialHintView.h"

namespace halcyon {

TutorialHintView::TutorialHintView(Node* parent) : Node(parent) { SetActive(false); }

TutorialHintView::TutorialHintView(Node* parent, Side preferred, Aiming aiming)
    : Node(parent), _preferred(preferred), _side(preferred), _aiming(std::move(aiming)) {
  SetActive(false);
}

void TutorialHintView::Show(const std::string& msg, Point pos) {
  Assign(_position, pos);
  Show(msg);
}

void TutorialHintView::Show(const std::string& msg) {
  if (_aiming) PointAt(_aiming());
  _message.SetText(msg);
  // A hint closed by hand is only out of the way; it is not done.
  _closeButton.OnClick = [this] { Hide(); };
  SetActive(true);
}

void TutorialHintView::PointAt(Node* control) {
  if (_aim == control) return;
  _aim = control;
  // Until the layout has found the new control, the old one's place means nothing.
  _target.SetRect({});
  _placed = false;
  emit changed();
}

void TutorialHintView::Place(Point topLeft, Side side, float tip) {
  _root.MoveTo(topLeft);
  Assign(_side, side);
  Assign(_tip, tip);
  Assign(_placed, true);
}

}  // namespace halcyon
