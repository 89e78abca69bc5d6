/*
 * Drives three story events: a disaster whose effect is reversed when it ends, a choice that hands
 * over to a separate reward event, and a set of laws that stay in force. The laws keep their
 * passed flags on the blackboard, where ShowEffect reads them to disable cards and ResolveAction
 * sets them. Cards are numbered from 1, so an index has to be lowered by one before it reaches an
 * array.
 */
#include "scenarios/civic/StoryMoments.h"

#include <algorithm>

namespace halcyon {
namespace {

constexpr int Laws = 4;

EventCard CardOf(std::string_view event, int row, std::string effect, bool enabled = true) {
  // Event "130" with row 2 gives event_130_action_2, to which the title and button endings are
  // added.
  const std::string prefix = "event_" + std::string(event) + "_action_" + std::to_string(row);
  return EventCard{Text(prefix + "_title"), std::move(effect), Text(prefix + "_button"), enabled};
}

void AddFromEvents(StatContext& stat, float amount) {
  stat.SetModifier(StatModifierType::FromEvents, stat[StatModifierType::FromEvents] + amount);
}

}  // namespace

// The eruption.

std::optional<EventText> MinoanEruption::ShowDialog() const {
  const LocalizationSystem& texts = Texts();
  // Announces the whole Duration, whereas the window in ShowEffect gives the turns that remain.
  return EventText{BadNews("event_title_23"), Text("event_descr_23", texts.ReplaceNumber(CultureGrowth * 100),
                                                   texts.ReplaceNumber(PopulationGrowth * 100), Duration)};
}

EventWindow MinoanEruption::ShowEffect() const {
  const LocalizationSystem& texts = Texts();
  return {BadNews("event_title_24"), Text("event_descr_24", texts.ReplaceNumber(CultureGrowth * 100),
                                          texts.ReplaceNumber(PopulationGrowth * 100), TurnsLeft(*this))};
}

// A sign of 1 takes 0.3 from culture's growth and adds 0.2 to population's; -1 reverses both when
// the event ends.
void MinoanEruption::Shift(float sign) const {
  StatSystem& stats = Stats();
  AddFromEvents(stats.Culture(), -sign * CultureGrowth);
  AddFromEvents(stats.Population(), sign * PopulationGrowth);
  stats.CalculateCulture();
  stats.CalculatePopulation();
}

// The age of peace.

EventWindow PeaceAges::ShowEffect() const {
  const std::string growth = Texts().ReplaceNumber(Growth * 100);
  EventWindow window{GoodNews("event_14_title"), Text("event_14_descr")};
  // The array sets the number of cards, so a new stat there also needs its texts and its own
  // reward event.
  for (int row = 1; row <= static_cast<int>(PeaceRewardStats.size()); ++row) {
    window.Cards.push_back(CardOf("14", row, Text("event_14_action_" + std::to_string(row) + "_effect", growth)));
  }
  return window;
}

void PeaceAges::ResolveAction(int index) const {
  // Card 2 runs the event named PeaceAgesReward_2.
  EventSystem().RunEventInQueue("PeaceAgesReward_" + std::to_string(index));
}

// The laws of Lycurgus.

EventWindow LycurgusLaws::ShowEffect() const {
  const std::array<std::pair<float, float>, Laws> shares{
      {{ArmyLimit, PopulationLimit}, {ArmyPower, CultureMod}, {ArmyGrowth, PopulationGrowth}, {ArmyCost, GoldMod}}};
  const std::array<bool, Laws>& passed = Blackboard().LycurgusLaws;
  EventWindow window{GoodNews("event_130_title"), Text("event_130_descr")};
  for (int law = 1; law <= Laws; ++law) {
    const auto [first, second] = shares[law - 1];
    const std::string effect = Text("event_130_action_" + std::to_string(law) + "_effect", first * 100, second * 100);
    window.Cards.push_back(CardOf("130", law, effect, !passed[law - 1]));
  }
  return window;
}

void LycurgusLaws::ResolveAction(int index) const {
  if (index < 1 || index > Laws) return;
  std::array<bool, Laws>& passed = Blackboard().LycurgusLaws;
  // A law already passed is ignored, since Pass would add its modifiers a second time.
  if (passed[index - 1]) return;
  Pass(index);
  passed[index - 1] = true;
  // The flag is set before this search, so the window isn't queued again after the last law.
  if (std::ranges::find(passed, false) != passed.end()) EventSystem().ShowEventInQueue(Id);
}

void LycurgusLaws::Pass(int law) const {
  GameContext& game = Game();
  StatSystem& stats = Stats();
  const auto add = [](ContextProperty<float>& modifier, float amount) { modifier.SetValue(modifier.Value() + amount); };
  switch (law) {
    case 1:
      add(game.ArmyMaxModifier, ArmyLimit);
      add(game.PopulationMaxModifier, -PopulationLimit);
      stats.CalculateArmy();
      stats.CalculatePopulation();
      break;
    case 2:
      add(game.PlayerWarPowerModifier, ArmyPower);
      AddFromEvents(stats.Culture(), -CultureMod);
      stats.CalculateArmy();
      stats.CalculateCulture();
      break;
    case 3:
      AddFromEvents(stats.Army(), ArmyGrowth);
      AddFromEvents(stats.Population(), -PopulationGrowth);
      stats.CalculateArmy();
      stats.CalculatePopulation();
      break;
    // Stands for law 4, as ResolveAction lets through only 1 to 4. Upkeep is scaled, not reduced
    // by a fixed step: a modifier of 1 becomes 0.6, and 0.5 becomes 0.3.
    default:
      game.ArmyUpkeepModifier.SetValue(game.ArmyUpkeepModifier.Value() * (1 - ArmyCost));
      AddFromEvents(stats.Gold(), -GoldMod);
      stats.CalculateGold();
      break;
  }
}

}  // namespace halcyon
