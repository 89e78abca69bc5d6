#pragma once

#include <string>

#include "scenarios/EventPatterns.h"

// What the other cities do to the player between the great events: insults and the revenge for them, raids,
// quarrels, marriages, gifts, and the help that comes when they have far outgrown the player.
namespace halcyon {

class CityContext;

// A hostile city insults the player. The button swears revenge; closing the window lets the insult pass.
class Insult final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
  bool ShowEffectOnStart() const override { return true; }
  std::string SubmitAction() const override;
  bool SubmitEnabled() const override { return true; }
  void ResolveAction(int index) const override;
};

// The city that insulted the player must be bought or beaten before the countdown ends, or the city loses face.
// Its end settles the culture either way; a city that has left the map takes the quarrel with it.
class Revenge final : public GameEvent {
 public:
  // The culture at stake, in multiples of the reward for research.
  int DebufFactor = 2;

  HALCYON_TUNING(DebufFactor)

  EventWindow ShowEffect() const override;
  void RunEffect() const override;
  void UpdateEventEffect() const override;
  void EndEffect() const override;
  // The culture that the city wins or loses.
  int Stake() const;
};

// A hostile city raids the stores: three tenths of the gold and of the production, and never less than 2 of each.
class DiplomacyEnemyRaid final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
};

// A quarrel costs a point of relation with a neutral city, which a gift wins back while the event runs.
class DiplomacyIncident final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
  void RunEffect() const override;
  void UpdateEventEffect() const override;
  std::string SubmitAction() const override;
  bool SubmitEnabled() const override;
  void ResolveAction(int index) const override;

 private:
  int Gift(const CityContext& city) const;

  // The price shown in the open window, and paid by its button.
  mutable int _gift = 0;
};

// Up to four neutral cities offer a marriage; each brings what its city is known for. One may be accepted.
class DiplomacyMarriage final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
  void UpdateEventEffect() const override;
  void ResolveAction(int index) const override;

  // The effect text of a marriage card.
  std::string GetCityBonus(CityType cityType, float relation) const;

 private:
  // The offers, as the open window shows them.
  void ComputeOffers() const;
  float Offer(CityType cityType) const;

  mutable int _population = 0;
  mutable int _army = 0;
  mutable float _prodMod = 0;
  mutable float _goldMod = 0;
  mutable float _cultMod = 0;
};

// A friendly city spreads its learning: culture grows by the reward for research.
class DiplomacyCultureChange final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
};

// A friendly city sends gold worth the upkeep of the buildings; returning it earns a point of relation.
class DiplomacyGifts final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
  std::string SubmitAction() const override;
  bool SubmitEnabled() const override;
  void ResolveAction(int index) const override;

 private:
  // The gold received, and the price of returning it.
  mutable int _gift = 0;
};

// The other cities have far outgrown the player: the city learns from them, and when they are more than three
// times its size, its people, workshops and treasury take after theirs.
class Domination final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
};

}  // namespace halcyon
