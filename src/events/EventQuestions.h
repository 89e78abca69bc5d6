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

// An event that works on every turn while it is started, beside its countdown.
class ITurnEffect {
 public:
  virtual ~ITurnEffect() = default;
  virtual void UpdateEffect() const = 0;
};

// A crisis that may leave the player no way out, which ends the game.
class IWayOut {
 public:
  virtual ~IWayOut() = default;
  virtual bool HasAnyAction() const = 0;
};

}  // namespace halcyon
