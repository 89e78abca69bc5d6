/*
 * Declares the setup screen as a set of controls with hardly any logic of its own. SetupView
 * creates a fixed number of cards, levels and paradigm slots, and SetupGameSystem then reaches
 * them by index, fills them and attaches the callbacks.
 */
#pragma once

#include "platform/controls/TextInput.h"
#include "platform/controls/ViewList.h"
#include "shell/views/CitySetupView.h"
#include "shell/views/CommandView.h"
#include "ui/ParadigmIconView.h"

namespace halcyon {

// One difficulty on the setup screen. Its frame swells and shrinks while it is chosen.
class DifficultyLevelView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Button, button);
  HALCYON_CONTROL(Label, caption);
  HALCYON_CONTROL(Node, frame);
  Q_PROPERTY(float blinkScale READ BlinkScale NOTIFY changed)

 public:
  using Node::Node;

  // Only stores the scale for the bound frame; a scale of 1 means it is at rest.
  void StartBlinkBorder(float scale) { Assign(_blinkScale, scale); }
  void StopBlinkBorder() { Assign(_blinkScale, 1.0f); }
  float BlinkScale() const { return _blinkScale; }

 private:
  float _blinkScale = 1;
};

// What the setup screen shows. The setup service fills it and hears its controls.
class SetupView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_LIST(CitySetupView, cities);
  HALCYON_CONTROL(Button, scrollLeft);
  HALCYON_CONTROL(Button, scrollRight);
  HALCYON_CONTROL(Label, selectCity);
  HALCYON_CONTROL(Label, selectRuler);
  HALCYON_CONTROL(Label, difficultyTitle);
  HALCYON_CONTROL(Label, cityFeaturesTitle);
  HALCYON_CONTROL(Label, cityParadigmTitle);
  HALCYON_CONTROL(Label, cityFeaturesInfo);
  HALCYON_CONTROL(TextInput, rulerInput);
  HALCYON_CONTROL(Label, difficultyDescription);
  HALCYON_LIST(DifficultyLevelView, levels);
  HALCYON_LIST(ParadigmIconView, paradigmIcons);
  HALCYON_CONTROL(CommandView, back);
  HALCYON_CONTROL(CommandView, start);

 public:
  // SetupGameSystem relies on three: it takes card 1 as the middle and works out exactly three
  // city indexes for each scroll.
  static constexpr int CardCount = 3;
  static constexpr int LevelCount = 3;
  static constexpr int ParadigmSlots = 6;

  // The entries are made here because Initialize indexes the first and last card straight away.
  explicit SetupView(Node* parent) : Node(parent) {
    for (int card = 0; card < CardCount; ++card) _cities.Add();
    for (int level = 0; level < LevelCount; ++level) _levels.Add();
    for (int slot = 0; slot < ParadigmSlots; ++slot) _paradigmIcons.Add();
  }
};

}  // namespace halcyon
