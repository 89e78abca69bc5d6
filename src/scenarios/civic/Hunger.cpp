/*
 * Settles what a famine costs the city. The riot offers three answers and applies the chosen one
 * in ResolveAction, while the warlike city gets no choice and pays as its window is built. The
 * riot's toll and grain price are worked out afresh from the current people, treasury and
 * technologies at each call.
 */
#include "scenarios/civic/Hunger.h"

#include <algorithm>

namespace halcyon {
namespace {

// The reforms, by the number of their record.
constexpr std::string_view ReformsId = "1";

enum RiotCard { LetDieCard = 1, ReformCard = 2, BuyFoodCard = 3 };

// The share of the people that the famine takes, and of the treasury that grain costs.
constexpr float FamineShare = 0.3f;
constexpr float GrainShareOfGold = 0.3f;
// Grain for each of the hungry costs this much, and a tenth more for each technology the city knows.
constexpr float GrainPrice = 10;
constexpr float GrainPricePerTech = 0.1f;

float People() { return Stats().Population().CurValue.Value(); }

int ResearchedLevels() {
  return static_cast<int>(
      std::ranges::count_if(State().Techs, [](const TechContext& tech) { return tech.Researched.Value(); }));
}

std::string Number(float value) { return Texts().ReplaceNumber(value); }

}  // namespace

// Keeps the reforms from being queued again while they are still running.
bool HungerRiot::CanReform() { return !EventSystem().IsEventStarted(ReformsId); }

// Two people give 0.6, which rounds down to 0 and is raised to 1.
int HungerRiot::Population() { return std::max(1, SafeFloorToInt(People() * FamineShare)); }

float HungerRiot::Gold() {
  // With 20 technologies grain costs 12 a head. For 100 people, 30 of them hungry, that is 360,
  // which outweighs three tenths of a treasury of 1000 but not of 2000.
  const float price = static_cast<float>(ResearchedLevels()) * GrainPricePerTech + GrainPrice;
  return std::max(Stats().Gold().CurValue.Value() * GrainShareOfGold, price * static_cast<float>(Population()));
}

EventWindow HungerRiot::ShowEffect() const {
  const auto card = [](int row, std::string effect, bool enabled) {
    const std::string prefix = "event_2_action_" + std::to_string(row);
    return EventCard{Text(prefix + "_title"), std::move(effect), Text(prefix + "_button"), enabled};
  };
  const float gold = Gold();
  return {BadNews("event_2_title"),
          Text("event_2_descr"),
          {card(LetDieCard, Text("event_2_action_1_effect", Number(static_cast<float>(Population()))), true),
           card(ReformCard, Text("event_2_action_2_effect", Percent(CultureDebuff), CultureTurns), CanReform()),
           card(BuyFoodCard, Text("event_2_action_3_effect", Number(gold)), gold <= Stats().Gold().CurValue.Value()),
           EventCard::Hidden()}};
}

// Nothing is kept from the window, so the sums match the cards only while the people, gold and
// technologies stay the same.
void HungerRiot::ResolveAction(int index) const {
  switch (index) {
    case LetDieCard: Stats().AddPopulation(-static_cast<float>(Population())); break;
    case ReformCard: EventSystem().RunEventInQueue(ReformsId); break;
    case BuyFoodCard: Stats().AddGold(-Gold(), true); break;
    default: break;
  }
}

EventWindow HungerRiotSparta::ShowEffect() const {
  GameContext& game = Game();
  game.PlayerWarPowerModifier.SetValue(game.PlayerWarPowerModifier.Value() + PowerModifier);
  // Unlike the riot's toll, this has no minimum: a city of 3 loses nobody.
  const int lost = SafeFloorToInt(People() * FamineShare);
  Stats().AddPopulation(-static_cast<float>(lost));
  return {BadNews("event_2_1_title"),
          Text("event_2_1_descr", Number(static_cast<float>(lost)), Percent(PowerModifier))};
}

}  // namespace halcyon
