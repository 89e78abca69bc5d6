#pragma once

#include <QPointF>

#include "platform/Geometry.h"
#include "platform/controls/Image.h"
#include "shell/views/CommandView.h"
#include "shell/views/SocialButtonsController.h"
#include "ui/AnimationTrigger.h"

namespace halcyon {

// Where the button to our other game stands: its anchor and pivot as shares of the screen and of itself, y upwards,
// and its offset from the anchor in design pixels.
struct VantrelPlacement {
  Point Anchor;
  Point Pivot;
  Point Position;
  bool operator==(const VantrelPlacement&) const = default;

  // Narrow screens have no room above the title, so the button goes to the left edge.
  static VantrelPlacement For(Size screen);
};

// The title screen: the game's name, its commands, the language, the version and the links.
class MainMenuView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(CommandView, newGame);
  HALCYON_CONTROL(CommandView, resume);
  HALCYON_CONTROL(CommandView, load);
  HALCYON_CONTROL(CommandView, settings);
  HALCYON_CONTROL(CommandView, credits);
  HALCYON_CONTROL(CommandView, quit);
  HALCYON_CONTROL(Button, languageFlag);
  HALCYON_CONTROL(Image, flag);
  HALCYON_CONTROL(Label, versionText);
  HALCYON_CONTROL(CommandView, vantrel);
  HALCYON_CONTROL(SocialButtonsController, links);
  // Grows by one at each glint over the emblem.
  Q_PROPERTY(int gleams READ Gleams NOTIFY changed)
  Q_PROPERTY(QPointF vantrelAnchor READ VantrelAnchor NOTIFY changed)
  Q_PROPERTY(QPointF vantrelPivot READ VantrelPivot NOTIFY changed)
  Q_PROPERTY(QPointF vantrelPosition READ VantrelPosition NOTIFY changed)

 public:
  using Node::Node;

  void Update(float deltaTime) {
    if (_gleamTrigger.Advance(deltaTime)) Assign(_gleams, _gleams + 1);
  }
  int Gleams() const { return _gleams; }

  // The layout tells the size of the screen, in design pixels.
  Q_INVOKABLE void fitScreen(float width, float height) { Assign(_placement, VantrelPlacement::For({width, height})); }

 private:
  QPointF VantrelAnchor() const { return {_placement.Anchor.X, _placement.Anchor.Y}; }
  QPointF VantrelPivot() const { return {_placement.Pivot.X, _placement.Pivot.Y}; }
  QPointF VantrelPosition() const { return {_placement.Position.X, _placement.Position.Y}; }

  AnimationTrigger _gleamTrigger;
  int _gleams = 0;
  VantrelPlacement _placement = VantrelPlacement::For(DesignSize);
};

}  // namespace halcyon
