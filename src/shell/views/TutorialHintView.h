#pragma once

#include <functional>
#include <string>

#include "platform/controls/Box.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "shell/ITutorialScreen.h"

namespace halcyon {

// A hint on the screen: the central window, or a reminder's cloud that points at one control.
class TutorialHintView : public Node, public IHintView {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  // Where it stands. The layout reports its size, and the tutorial's view places it.
  HALCYON_CONTROL(Box, root);
  HALCYON_CONTROL(Label, message);
  HALCYON_CONTROL(Button, closeButton);
  // Where the layout finds the control that a cloud points at.
  HALCYON_CONTROL(Box, target);
  Q_PROPERTY(QObject* aim READ Aim NOTIFY changed)
  Q_PROPERTY(Side side READ GetSide NOTIFY changed)
  // How far along the side that faces the control the pointer stands.
  Q_PROPERTY(qreal tip READ Tip NOTIFY changed)
  // A cloud waits out of sight until both its own size and its control's place are known.
  Q_PROPERTY(bool placed READ IsPlaced NOTIFY changed)

 public:
  enum class Side { Above, Below, Left, Right };
  Q_ENUM(Side)
  // The control at which a cloud points, as it is when the cloud is shown; nothing while there is none.
  using Aiming = std::function<Node*()>;

  // The central window.
  explicit TutorialHintView(Node* parent);
  // A cloud.
  TutorialHintView(Node* parent, Side preferred, Aiming aiming);

  void Show(const std::string& msg, Point pos) override;
  void Show(const std::string& msg) override;
  void Hide() override { SetActive(false); }
  bool Visible() const override { return IsActive(); }

  Node* Aim() const { return _aim; }
  Side Preferred() const { return _preferred; }
  Point Position() const { return _position; }

  void Place(Point topLeft, Side side, float tip);
  void Unplace() { Assign(_placed, false); }
  Side GetSide() const { return _side; }
  qreal Tip() const { return _tip; }
  bool IsPlaced() const { return _placed; }

 private:
  void PointAt(Node* control);

  Side _preferred = Side::Above;
  Side _side = Side::Above;
  Aiming _aiming;
  float _tip = 0;
  bool _placed = false;
  Point _position;
  Node* _aim = nullptr;
};

}  // namespace halcyon
