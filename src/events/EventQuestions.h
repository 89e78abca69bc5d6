#pragma once

// What the engine asks of a particular event, by its record.
namespace halcyon {

// The legions that Rome lends to the player's alliance.
class ILegions {
 public:
  virtual ~ILegions() = default;
  virtual int LegionsArmy() const = 0;
};

// An outcome event that may be shown only in some states of the game.
class IConditionalEvent {
 public:
  virtual ~IConditionalEvent() = default;
  virtual bool CanRunEvent() const = 0;
};

}  // namespace halcyon
