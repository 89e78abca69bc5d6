#pragma once

#include <limits>

#include "economy/views/tree/TreeLevel.h"
#include "platform/controls/Box.h"
#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/ViewList.h"

namespace halcyon {

// The card of one line of a tree. It shows the first level that is not done, or else the last.
class TreeCell : public Box {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(Standing standing READ GetStanding NOTIFY changed)
  Q_PROPERTY(bool marked READ IsMarked NOTIFY changed)
  // The line that leads to it: where that starts, and how far it runs each way.
  HALCYON_CONTROL(Box, link);
  HALCYON_CONTROL(Button, button);
  // Grey while the line is out of the player's reach.
  HALCYON_CONTROL(Image, card);
  // In colour as far as it is filled, and grey beyond; its ground follows it.
  HALCYON_CONTROL(Image, icon);
  HALCYON_CONTROL(Image, ground);
  HALCYON_CONTROL(Label, name);
  HALCYON_CONTROL(Label, price);
  HALCYON_LIST(Image, stars);

 public:
  enum class Standing { Locked, LacksPrice, Ready, Done };
  Q_ENUM(Standing)

  TreeCell(Node* parent, TreeLine line);

  void Show(TreeLine line);
  const TreeLevel& Shown() const;
  // The finished level beneath the one shown, or nothing.
  const TreeLevel* LowerLevel() const;

  Standing GetStanding() const { return _standing; }
  bool IsMarked() const { return _marked; }
  void ConnectTo(const TreeCell& source);

  double ClickedAt = -std::numeric_limits<double>::infinity();

 private:
  TreeLine _line;
  Standing _standing = Standing::Locked;
  bool _marked = false;
};

}  // namespace halcyon
