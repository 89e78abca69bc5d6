#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <string>

#include "Arguments.h"
#include "Table.h"
#include "platform/controls/Control.h"

namespace halcyon::campaign {

// "HudView.showTechs.button": the control by the names its views give it, for a trace.
std::string PathOf(const Control& control);

// Someone at the controls. Players draw from a chance of their own, never from the game's.
class Player {
 public:
  explicit Player(std::uint32_t seed) : _chance(seed) {}
  virtual ~Player() = default;

  static std::unique_ptr<Player> Make(PlayerKind kind, std::uint32_t seed);

  // Which of an open window's controls to press; there is at least one.
  virtual Control& Answer(std::span<Control* const> controls) = 0;
  // The player's own doings of a turn, before it is ended. The game may be over when it returns.
  virtual void PlayTurn(Table& table);

  // A click, or for a slider a pull to a place of the player's choosing; false where the control refuses.
  bool Touch(Control& control);

 protected:
  // How many presses on the game itself this turn takes before it ends.
  virtual int PressesThisTurn() { return 0; }
  virtual Control& Choose(std::span<Control* const> controls) { return *controls.front(); }

  // From 0 to count - 1.
  int Draw(int count);
  // From 0 to 1.
  float Fraction();
  float AnyPlaceOn(const Slider& slider);

 private:
  std::mt19937 _chance;
};

// Answers windows by their first way forward, and ends turns. A window whose answer brings it straight back, with
// the same title, it leaves by its close button where it has one: some choices may be made again and again.
class IdlePlayer final : public Player {
 public:
  using Player::Player;
  Control& Answer(std::span<Control* const> controls) override;

 private:
  std::string _lastAnswered;
};

// Presses whatever takes a finger, a few times a turn, and answers windows by chance.
class RandomPlayer final : public Player {
 public:
  using Player::Player;
  Control& Answer(std::span<Control* const> controls) override { return Choose(controls); }

 private:
  int PressesThisTurn() override;
  Control& Choose(std::span<Control* const> controls) override { return *controls[Draw(controls.size())]; }
};

}  // namespace halcyon::campaign
