#pragma once

#include "platform/controls/Box.h"
#include "platform/controls/Image.h"
#include "platform/controls/ViewList.h"
#include "ui/AnimationRandomStart.h"

namespace halcyon {

// One cloud: its picture, and its rectangle, whose X is its right edge.
class CloudView : public Box {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Image, picture);
  // Where in its slow bobbing the cloud begins.
  HALCYON_CONTROL(AnimationRandomStart, bob);

 public:
  CloudView(Node* parent, Sprite sprite, Rect rect) : Box(parent) {
    _picture.SetSprite(std::move(sprite));
    SetRect(rect);
  }
};

// Lets the clouds drift across their root, each coming back on the far side once it is wholly gone.
class MainMenuCloudsMover : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_LIST(CloudView, clouds);

 public:
  // Design pixels a second.
  static constexpr float DefaultSpeed = 14;

  using Node::Node;

  float MoveSpeed = DefaultSpeed;

  CloudView& AddCloud(Sprite sprite, Rect rect) { return _clouds.Add(std::move(sprite), rect); }
  void Update(float deltaTime);

  // The layout tells how wide the sky is.
  Q_INVOKABLE void resize(float width) { _rootWidth = width; }

 private:
  Point _moveDirection{-1, 0};
  float _rootWidth = DesignSize.Width;
};

}  // namespace halcyon
