/*
 * Builds the text that explains a stat: name, description, amount, limit, growth, the sources of
 * that growth, and the state of its specialist. AccountsOf picks the sources as entries, and Word
 * turns an entry into a line by having the stat system calculate that single term. These
 * single-term calls disturb the growth kept for the stat, so GenerateTooltip calculates it in full
 * before reading the figures and again once the entries are done.
 */
#include "economy/views/stats/StatTooltip.h"

#include <fmt/format.h>

#include "economy/StatSystem.h"
#include "economy/views/stats/SpecialistTexts.h"
#include "services/Colored.h"
#include "services/LocalizationSystem.h"

namespace halcyon {
namespace {

using enum StatModifierType;
using Lines = std::vector<std::string>;

// The consumption that is printed as 100 percent; 0.14 would be printed as 200.
constexpr float UsualConsumption = 0.07f;

// The last three are settled per line: by the sign of the line's own value, by the event modifier
// or by the research factor. The latter two ignore the value that is printed.
enum class Tone { Green, Red, BySign, ByEvents, ByDefaults };

// One line of the accounts: a term of the recalculation, and the factor that is printed beside it.
struct Entry {
  // The text behind it is given a colour word, the value and the percentage, in that order.
  std::string_view Key;
  StatTerm Term;
  Tone Color;
  // Already multiplied by a hundred; Word rounds it down.
  float Percent = 0;
  // At -1 it turns a cost round, so that a term of 12 goes to print as -12.
  float Sign = 1;
};

float Percent(float factor) { return factor * 100; }

Entry Districts(std::string_view key, Tone tone) {
  return {key, StatTerm::Locations, tone, Percent(Stats().Gold()[FromTaxes])};
}

Entry Colonies(Tone tone) { return {"stat_tooltip_from_colony", StatTerm::Colony, tone}; }

Entry Trade() {
  return {"stat_tooltip_from_trade", StatTerm::Trade, Tone::BySign, Percent(Game().GoldFromTradeModifier.Value())};
}

// The modifier is an offset from one, so 0.25 is printed as 125 percent.
Entry Events(const StatContext& stat, Tone tone = Tone::ByEvents) {
  return {"stat_tooltip_from_events", StatTerm::Events, tone, Percent(stat[FromEvents] + 1)};
}

// Here the factor is whole and needs no one added: 1.5 gives 150.
Entry Research(const StatContext& stat, Tone tone, float hundred = 100) {
  return {"stat_tooltip_from_techs", StatTerm::Defaults, tone, stat[FromDefaults] * hundred};
}

Entry Exploring(const StatContext& stat) {
  return {"stat_tooltip_from_exploring", StatTerm::Exploring, Tone::Green, Percent(stat[FromExploring] + 1)};
}

Entry Cost(std::string_view key, StatTerm term, float factor) { return {key, term, Tone::Red, Percent(factor), -1}; }

// The order of the entries is the order of the printed lines. An id that matches none of the five
// tested falls through to the gold accounts at the end.
std::vector<Entry> AccountsOf(const StatContext& stat) {
  using enum Tone;
  // A hair over a hundred, so that 1.05 reads 105.
  constexpr float GenerousHundred = 100.001f;
  const GameContext& game = Game();
  const std::string& id = stat.Model().Id;

  if (id == StatIds::Population) {
    return {Districts("stat_tooltip_from_locations", BySign),
            Colonies(BySign),
            Trade(),
            Events(stat),
            Research(stat, ByDefaults),
            Exploring(stat),
            Cost("stat_tooltip_from_consumption", StatTerm::Consumption, game.Consumption() / UsualConsumption)};
  }
  if (id == StatIds::Production) {
    return {Districts("stat_tooltip_from_locations", BySign),
            Colonies(BySign),
            Trade(),
            Events(stat),
            Research(stat, Green),
            Exploring(stat)};
  }
  if (id == StatIds::Culture) {
    return {Districts("stat_tooltip_from_locations_culture", BySign),
            Colonies(BySign),
            Trade(),
            Events(stat),
            Research(stat, ByDefaults, GenerousHundred),
            Exploring(stat)};
  }
  if (id == StatIds::Fleet) {
    return {Districts("stat_tooltip_from_locations_fleet", Green),
            Events(stat),
            Research(stat, Green),
            {"stat_tooltip_from_fleet_consumption", StatTerm::Consumption, Red}};
  }
  if (id == StatIds::Army) {
    return {Districts("stat_tooltip_from_locations_army", Green),
            Colonies(Green),
            Trade(),
            Events(stat),
            Research(stat, Green),
            Exploring(stat)};
  }
  return {Districts("stat_tooltip_from_locations_gold", Green),
          Colonies(Green),
          Trade(),
          Events(stat, BySign),
          Research(stat, Green),
          Exploring(stat),
          Cost("stat_tooltip_from_army_upkeep", StatTerm::ArmyUpkeep,
               game.ArmyUpkeepModifier.Value() * game.ArmyUpkeepCostMod),
          Cost("stat_tooltip_from_fleet_upkeep", StatTerm::FleetUpkeep, game.FleetUpkeepModifier.Value()),
          Cost("stat_tooltip_from_construction_upkeep", StatTerm::ConstructionUpkeep,
               game.ConstructionUpkeepModifier.Value())};
}

// Zero is good where the sign decides, and a research factor is good from exactly 1 upward.
bool IsGood(Tone tone, float value, const StatContext& stat) {
  switch (tone) {
    case Tone::BySign: return value >= 0;
    case Tone::ByEvents: return stat[FromEvents] >= 0;
    case Tone::ByDefaults: return stat[FromDefaults] >= 1;
    default: return tone == Tone::Green;
  }
}

std::string Word(const Entry& entry, const StatContext& stat) {
  float value = entry.Sign * Stats().Calculate(stat.Model(), entry.Term);
  // The trade cost comes off before the colour is chosen: a term of 5 with a cost of 8 goes out as
  // -3 and counts as bad.
  if (entry.Term == StatTerm::Trade) value -= stat[FromTradeCost];
  return Text(entry.Key, ColorWord(IsGood(entry.Color, value, stat)), Texts().ToModifier(value),
              SafeFloorToInt(entry.Percent));
}

// The context's address tells which stat it is. Population, fleet and army get a limit line, with
// a modifier of 1.5 printed as 150; the other stats add nothing here.
void AddLimits(Lines& lines, const StatContext& stat) {
  const auto add = [&](const auto& limit, const ContextProperty<float>& modifier) {
    lines.push_back(Text("stat_tooltip_max", limit, SafeFloorToInt(Percent(modifier.Value()))));
  };
  const int limit = stat.MaxValue.Value();
  if (&stat == &Stats().Population()) {
    add(Texts().ReplaceNumberTruncated(static_cast<float>(limit)), Game().PopulationMaxModifier);
  } else if (&stat == &Stats().Fleet()) {
    add(limit, Game().FleetMaxModifier);
  } else if (&stat == &Stats().Army()) {
    add(limit, Game().ArmyMaxModifier);
    lines.push_back(Text("stat_tooltip_max_colony", SafeFloorToInt(Game().ArmyMaxBonusFromColony.Value())));
  }
}

void AddSpecialist(Lines& lines, SpecialStat kind) {
  const std::string id = SpecialistId(kind);
  lines.push_back(IntroduceSpecialist(kind));
  lines.push_back(Text("stat_tooltip_" + id + "_cur", ColorWord(true), Stats().GetSpecialist(kind).Value()));
  // Conditions, when there are any to report, take the place of the turns that are left.
  lines.push_back(SpecialistConditions(kind).value_or(Text("stat_turns_until_" + id, TurnsUntilSpecialist(kind))));
}

}  // namespace

std::string GenerateTooltip(const Stat& stat) {
  // Matched by address, so a copy of a stat's record finds no context and gets an empty text.
  const StatContext* context = State().Stats.Find([&](const StatContext& other) { return &other.Model() == &stat; });
  if (!context) return {};

  // Must run before the growth is read below, and the growth must be read before Word asks for
  // single terms.
  Stats().Calculate(stat);
  const float amount = context->CurValue.Value();
  const float growth = context->Growth.Value();
  Lines lines{"<b>" + Texts().GetStatName(stat.Id) + "</b>", Text("stat_descr_" + stat.Id),
              Text("stat_tooltip_" + stat.Id + "_cur", ColorWord(amount >= 0), Texts().ReplaceNumberTruncated(amount))};
  AddLimits(lines, *context);
  lines.push_back(Text("stat_tooltip_growth", ColorWord(growth >= 0), Texts().ToModifier(growth)));
  for (const Entry& entry : AccountsOf(*context)) lines.push_back(Word(entry, *context));
  // Asking for terms has left the growth half summed.
  Stats().Calculate(stat);

  if (const auto kind = SpecialistOf(stat)) AddSpecialist(lines, *kind);
  return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace halcyon
