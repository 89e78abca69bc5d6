#pragma once

#include <QColor>

#include <algorithm>

#include "platform/Color.h"
#include "platform/Sprite.h"
#include "platform/controls/Node.h"

namespace halcyon {

// A picture, a bar or a tinted shape: the layout decides which of these properties it draws, and how.
class Image : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ImageControl)
  QML_UNCREATABLE("")
  Q_PROPERTY(QString sprite READ LayoutSprite NOTIFY changed)
  Q_PROPERTY(QColor color READ LayoutColor NOTIFY changed)
  Q_PROPERTY(float alpha READ Alpha NOTIFY changed)
  Q_PROPERTY(float fill READ Fill NOTIFY changed)
  Q_PROPERTY(bool grey READ IsGrey NOTIFY changed)

 public:
  using Node::Node;

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { Assign(_sprite, std::move(sprite)); }

  void SetColor(Color color) { Assign(_color, color); }

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { Assign(_alpha, alpha); }

  // The share of the image that is drawn.
  float Fill() const { return _fill; }
  void SetFill(float fill) { Assign(_fill, std::clamp(fill, 0.0f, 1.0f)); }

  bool IsGrey() const { return _grey; }
  void SetGrey(bool grey) { Assign(_grey, grey); }

 private:
  QString LayoutSprite() const { return QString::fromStdString(_sprite.Name); }
  QColor LayoutColor() const { return {_color.Red, _color.Green, _color.Blue}; }

  Sprite _sprite;
  Color _color;
  float _alpha = 1;
  float _fill = 1;
  bool _grey = false;
};

}  // namespace halcyon
