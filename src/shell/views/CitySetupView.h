#pragma once

#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "state/HomeRecords.h"
#include "ui/ImageClickListener.h"

namespace halcyon {

// A home city's card on the setup screen: its banner and its name in its colour.
class CitySetupView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(ImageClickListener, button);
  HALCYON_CONTROL(Image, icon);
  HALCYON_CONTROL(Label, title);
  Q_PROPERTY(bool selected READ Selected NOTIFY changed)

 public:
  using Node::Node;

  const GameModel* Model = nullptr;

  void Setup(const GameModel& model);
  void UpdateInfo();

  bool Enabled() const { return _enabled; }
  // A disabled card's banner is grey.
  void SetEnabled(bool enabled);
  bool Selected() const { return _selected; }
  void SetSelected(bool selected) { Assign(_selected, selected); }

 private:
  bool _enabled = true;
  bool _selected = false;
};

}  // namespace halcyon
