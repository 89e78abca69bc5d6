/*
 * Holds the events by which a city gains colonies, finds, bought cities and migrants. Founding
 * works in two steps: the window tries each colony type on the site and puts it back, and the
 * chosen card then sets the type and founds the colony. Both steps find the site through the
 * blackboard, as investment and migration find their figures. Several other events apply their
 * effect while building their window, so showing one again would apply it again.
 */
#include "scenarios/civic/Colonies.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "economy/TechSystem.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "services/IconTags.h"
#include "world/DiplomacySystem.h"
#include "world/RegionSystem.h"

namespace halcyon {
namespace {

// A colony's type, card by card, and what it sends home.
struct ColonyKind {
  // Update recomputes one growth of a city, and GrowthTotal reads the result. Growth is the
  // property that ColonyYields saves and puts back around the trial.
  CityType Type;
  void (StatSystem::*Update)(CityContext&);
  float (CityContext::*GrowthTotal)() const;
  ContextProperty<float> CityContext::*Growth;
};
// The order is that of the cards: entry 0 is card 1 and takes the texts of event_110_action_1.
// Moving an entry without its texts would found another type than the card names.
constexpr std::array<ColonyKind, 4> ColonyKinds{{
    {CityType::Mega, &StatSystem::UpdateCityPopulation, &CityContext::PopulationGrowthTotal,
     &CityContext::PopulationGrowth},
    {CityType::Production, &StatSystem::UpdateCityProduction, &CityContext::ProductionGrowthTotal,
     &CityContext::ProductionGrowth},
    {CityType::Trade, &StatSystem::UpdateCityGold, &CityContext::GoldGrowthTotal, &CityContext::GoldGrowth},
    {CityType::War, &StatSystem::UpdateCityArmy, &CityContext::ArmyGrowthTotal, &CityContext::ArmyGrowth},
}};

// What the site would send home as a colony of each type, with so many settlers. The site is left as it was, so
// that a window closed without a choice founds nothing.
std::array<float, ColonyKinds.size()> ColonyYields(CityContext& site, int settlers) {
  // Everything the trial below overwrites is saved first: status, type, population and the four
  // growths.
  const CityStatus status = site.Status;
  const CityType type = site.ColonyType;
  const float population = site.Population.Value();
  std::array<float, ColonyKinds.size()> growths{};
  for (std::size_t i = 0; i < ColonyKinds.size(); ++i) growths[i] = (site.*ColonyKinds[i].Growth).Value();

  // The status and the settlers are set before the updates, so that each type is reckoned as a
  // colony of the size it would start with.
  site.Status = CityStatus::Colony;
  site.Population.SetOrigin(static_cast<float>(settlers));
  std::array<float, ColonyKinds.size()> yields{};
  for (std::size_t i = 0; i < ColonyKinds.size(); ++i) {
    const ColonyKind& kind = ColonyKinds[i];
    site.ColonyType = kind.Type;
    (Stats().*kind.Update)(site);
    yields[i] = (site.*kind.GrowthTotal)() * Game().ColonyBonus;
  }

  // The growths are put back by value and not by another update, which would reckon them anew
  // instead of returning the old figures.
  site.Status = status;
  site.ColonyType = type;
  site.Population.SetOrigin(population);
  for (std::size_t i = 0; i < ColonyKinds.size(); ++i) (site.*ColonyKinds[i].Growth).SetValue(growths[i]);
  return yields;
}

// "[stat_popl] [stat_prod] +5%": what a colony of the region makes more of, and by how much.
std::string ColonyBonusText(const Region& region) {
  std::string tags;
  for (const Stat* stat : region.Landscape->ColonyBonus) tags += (tags.empty() ? "" : " ") + ToIconTag(stat->Id);
  return fmt::format("{} +{}%", tags, Game().ExploringColonyBonus.Value());
}

void AddToModifier(ContextProperty<float>& modifier, float amount) { modifier.SetValue(modifier.Value() + amount); }

void AddFromDefaults(StatContext& stat, float amount) {
  stat.SetModifier(StatModifierType::FromDefaults, stat[StatModifierType::FromDefaults] + amount);
}

}  // namespace

// Founding.

CityContext* CreateColony::Site() { return Diplomacy().FindCityContext(Blackboard().CreateColonyCityId); }

// Without a site or its region an empty window is returned, before anything on the site is
// touched.
EventWindow CreateColony::ShowEffect() const {
  const BlackboardContext& board = Blackboard();
  CityContext* site = Site();
  const RegionContext* region = Regions().FindContext(board.CreateColonyRegionId);
  if (!site || !region) {
    Log::Error("Colony site is missing: " + board.CreateColonyCityId);
    return {};
  }

  const LocalizationSystem& texts = Texts();
  const std::string name = texts.GetCityName(site->Model().Id);
  const int settlers = Stats().GetNewCityPopulation();
  const std::array yields = ColonyYields(*site, settlers);
  EventWindow window{GoodNews("event_title_110"), Text("event_descr_110", name, texts.GetRegionName(region->Model().Id),
                                                       ColonyBonusText(region->Model()), settlers)};
  for (std::size_t i = 0; i < ColonyKinds.size(); ++i) {
    const std::string prefix = "event_110_action_" + std::to_string(i + 1);
    window.Cards.push_back(EventCard{Text(prefix + "_title"),
                                     Text(prefix + "_effect", name, texts.ReplaceNumber(yields[i])),
                                     Text(prefix + "_button")});
  }
  return window;
}

// The site is looked up again, as nothing is kept from the window. An index outside 1 to 4 leaves
// the type as it is, yet the colony is still founded.
void CreateColony::ResolveAction(int index) const {
  CityContext* site = Site();
  if (!site) return;
  if (index >= 1 && index <= static_cast<int>(ColonyKinds.size())) site->ColonyType = ColonyKinds[index - 1].Type;
  Regions().CreateColony(*site);
}

EventWindow ColonyInvestment::ShowEffect() const {
  const BlackboardContext& board = Blackboard();
  const auto settlers = static_cast<float>(board.InvsetmentColonyPopulation);
  // The settlers join when the window is shown. If the colony can't be found, nobody is added but
  // the window still names their number.
  if (CityContext* colony = Diplomacy().FindCityContext(board.InvestmentColonyId)) colony->Population.Add(settlers);
  return {GoodNews("event_114_title"), Text("event_114_descr", Texts().ReplaceNumber(settlers))};
}

EventWindow Metropolis::ShowEffect() const {
  // The modifier comes first, because the recount of the population must see it.
  AddToModifier(Game().PopulationMaxModifier, Bonus);
  Stats().CalculatePopulation();
  return {GoodNews("event_71_title"), Text("event_71_descr", Bonus * 100)};
}

// Exploring.

EventWindow ExploreEventBonus::ShowEffect() const {
  StatSystem& stats = Stats();
  AddFromDefaults(stats.Culture(), Bonus);
  AddFromDefaults(stats.Gold(), Bonus);
  stats.CalculateCulture();
  stats.CalculateGold();
  return {GoodNews("event_72_title"), Text("event_72_descr", Bonus * 100)};
}

// One draw picks the find, through rising limits: up to 0.01 a relic, 0.02 lore, 0.09 settlers,
// 0.16 mercenaries, 0.23 treasure, and stories above that. A find that fails its own condition
// falls through to a later one, so the order of the checks matters. All amounts but the treasure
// are worked out beforehand, from the stats as they stood before the reward.
EventWindow ExploringRandom::ShowEffect() const {
  StatSystem& stats = Stats();
  const float people = stats.Population().CurValue.Value();
  const auto peopleRoom = static_cast<float>(stats.Population().MaxValue.Value());
  const float army = stats.Army().CurValue.Value();
  const auto armyRoom = static_cast<float>(stats.Army().MaxValue.Value());

  constexpr float SettlerShare = 0.3f;
  float arrivals = SettlerShare * people;
  // Arrivals are held to the free room: 1000 people with room for 1200 would draw 300 but get 200.
  // In an overfull city the number turns negative, which the checks below reject.
  if (people + arrivals > peopleRoom) arrivals = peopleRoom - people;
  const float settlers = std::floor(arrivals);
  const auto lore = static_cast<float>(Techs().CultureReward());
  // A third of the free places in the army: 400 soldiers with room for 1000 bring 200.
  const float mercenaries = std::floor((armyRoom - army) / 3);
  const float stories = std::floor(std::max(lore, 2 * people));

  const float draw = Random::Rules().Value();
  const auto report = [](std::string_view title, std::string_view text, float amount) {
    return EventWindow{GoodNews(title), Text(text, Texts().ReplaceNumber(amount))};
  };
  // A lucky draw whose settlers are too few to count tells stories instead.
  const bool fewSettlers = draw <= 0.09f && settlers <= 1;
  if (draw <= 0.01f) {
    AddToModifier(Game().PlayerWarPowerModifier, RelicPower);
    return report("event_112_title_2", "event_112_descr_1", RelicPower * 100);
  }
  if (draw <= 0.02f) {
    stats.AddCulture(lore);
    return report("event_112_title_2", "event_112_descr_2", lore);
  }
  // The settlers must be more than a tenth of the people. With 1000 people, 200 settlers come, but
  // 50 don't, and the draw passes on to the mercenaries.
  if (draw <= 0.09f && people * 0.1f < settlers) {
    stats.AddPopulation(settlers);
    return report("event_112_title_1", "event_112_descr_3", settlers);
  }
  // With room for fewer than six more soldiers there is at most one mercenary, and the draw goes
  // on to the treasure.
  if (mercenaries > 1 && draw <= 0.16f && !fewSettlers) {
    stats.AddArmy(mercenaries);
    return report("event_112_title_1", "event_112_descr_5", mercenaries);
  }
  if (draw <= 0.23f && !fewSettlers) {
    constexpr float TreasureShare = 3;
    const float treasure =
        std::floor(TreasureShare * static_cast<float>(Diplomacy().GetAvgStatFromAllCities(StatCategory::Gold)));
    // Three times the average gold of all cities, so the find follows the wealth of the world and
    // not that of the player.
    stats.AddGold(treasure, true);
    return report("event_112_title_1", "event_112_descr_6", treasure);
  }
  stats.AddCulture(stories);
  return report("event_112_title_1", "event_112_descr_4", stories);
}

// Buying and migrants.

EventWindow BoughtPolis::ShowEffect() const {
  DiplomacySystem& diplomacy = Diplomacy();
  const CityContext* city = diplomacy.SelectedCity();
  if (!city) {
    Log::Error("City is missing");
    return {};
  }
  EventWindow window{GoodNews("event_BoughtPolis_title"),
                     Text("event_BoughtPolis_descr", Texts().GetCityName(city->Model().Id))};
  diplomacy.UpdateStatIcons();
  return window;
}

// The cut and its length are read from the Assimilation event itself, so the text follows its
// tuning; if that event isn't found, both read as 0. Nobody is added yet.
EventWindow Migration::ShowEffect() const {
  const auto* assimilation = dynamic_cast<const Assimilation*>(EventSystem().FindEventModel("Assimilation"));
  const float debuff = assimilation ? assimilation->Debuff : 0;
  const int turns = assimilation ? assimilation->Duration : 0;
  return {GoodNews("event_70_title"),
          Text("event_70_descr", Texts().ReplaceNumber(static_cast<float>(Blackboard().MigrationSize)), debuff * 100,
               turns)};
}

// Only index 0 lets the migrants in, and then Assimilation is queued with them; any other index
// changes nothing.
void Migration::ResolveAction(int index) const {
  if (index != 0) return;
  Stats().AddPopulation(static_cast<float>(Blackboard().MigrationSize));
  EventSystem().RunEventInQueue("Assimilation");
}

}  // namespace halcyon
