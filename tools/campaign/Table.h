#pragma once

#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/Slider.h"
#include "shell/scenes/GameScene.h"

namespace halcyon::campaign {

// The game as a player sits before it: the screens to look at, and hands on the controls. After each touch the game
// is stepped until it is quiet again, and any window that opened meanwhile has been answered by the player.
class Table {
 public:
  virtual ~Table() = default;

  // A click. False for a control that refuses the finger.
  virtual bool Press(Control& control) = 0;
  // The handle pulled to this value. False for a slider that refuses.
  virtual bool Pull(Slider& slider, float value) = 0;

  virtual GameScene& Scene() const = 0;
  // The controls of the game itself that take a finger now, but for ending the turn and leaving the game.
  virtual std::vector<Control*> GameControls() const = 0;
  // The final screen shows: the game is over.
  virtual bool Over() const = 0;
};

}  // namespace halcyon::campaign
