/*
 * Plays out what other cities do to the player. The city concerned is named by an id on the
 * blackboard and looked up afresh at each step; once it has left the map the lookup gives null,
 * and the events show a plain notice, stay idle or abort. ShowEffect does more than build text:
 * for the raid, the shared learning, the gifts and the domination it changes the stores at once,
 * so it must run once per incident. The quarrel, the marriage and the gifts also remember their
 * figures there, so their buttons pay what the window named.
 */
#include "scenarios/civic/DiplomacyIncidents.h"

#include <algorithm>
#include <array>

#include "economy/LocationSystem.h"
#include "economy/TechSystem.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// The least that an incident takes or gives.
constexpr float LeastAmount = 2;
// A raid carries off this share of the stores.
constexpr float RaidShare = 0.3f;
// The least gift that soothes a quarrel.
constexpr int LeastGift = 10;
// A bride from a populous city brings this share of the population limit with her.
constexpr float DowryPeople = 0.1f;
// A warlike house sends twice the barracks' best growth, and at least this many soldiers.
constexpr float DowrySoldiersTurns = 2;
constexpr int LeastSoldiers = 10;
// Gold and production: five turns of the buildings' upkeep.
constexpr float DowryUpkeepTurns = 5;
// The others must be this many times the player's size before their ways rub off on it.
constexpr int DominationShares = 3;
constexpr float DominationPeople = 0.1f;

std::string Number(float value) { return Texts().ReplaceNumber(value); }

// An empty id means that no city was chosen, and gives null without a search. Callers treat it
// just like a city that has left the map.
CityContext* FindCity(std::string_view id) { return id.empty() ? nullptr : Diplomacy().FindCityContext(id); }
// The raid, the quarrel, the shared learning and the gifts all read this one id. Whatever starts
// one of them must set it first, and changing it during a quarrel would turn the gift towards
// another city.
CityContext* IncidentCity() { return FindCity(Blackboard().DiplomacyCultureChangeCityId); }
CityContext* InsultingCity() { return FindCity(Blackboard().InsultCityId); }

std::string CityName(const CityContext& city) { return Texts().GetCityName(city.Model().Id); }

int CultureReward() { return Techs().CultureReward(); }

// Of a district that yields no such stat, nothing.
float GoldGrowthAt(std::string_view district, bool staffed) {
  const LocationContext* location = Locations().FindContext(district);
  const Stat& gold = Stats().Gold().Model();
  if (!location || location->GetStatIndex(gold) < 0) return 0;
  // Staffed asks for the growth at full staffing, otherwise for the growth as it stands now.
  return staffed ? location->GetStatGrowthMaxPopl(gold) : location->GetStatGrowth(gold);
}

float BestGrowthAt(std::string_view district, const StatContext& stat) {
  const LocationContext* location = Locations().FindContext(district);
  return location && location->GetStatIndex(stat.Model()) >= 0 ? location->GetStatGrowthMaxPopl(stat.Model()) : 0;
}

// A city that has left the map takes its quarrel with it.
EventWindow CityGone(std::string_view title) { return {BadNews(title), Text("event_Diplomacy_city_gone")}; }

}  // namespace

// The insult.

EventWindow Insult::ShowEffect() const {
  const CityContext* city = InsultingCity();
  if (!city) return CityGone("event_Insult_title");
  // The insult names the stake of the revenge that it offers.
  const auto* revenge = dynamic_cast<const Revenge*>(EventSystem().FindEventModel("Revenge"));
  // The stake comes from the Revenge model, so the tuned factor applies: a research reward of 50
  // with a factor of 2 names 100. Without such a model the bare reward of 50 is named.
  const int stake = revenge ? revenge->Stake() : CultureReward();
  return {BadNews("event_Insult_title"), Text("event_Insult_descr", CityName(*city), Number(stake))};
}

// No revenge on a city that has left the map.
std::string Insult::SubmitAction() const {
  return InsultingCity() ? Text("event_Insult_action_1_button") : std::string{};
}

void Insult::ResolveAction(int /*index*/) const { EventSystem().RunEventInQueue("Revenge"); }

// The revenge.

int Revenge::Stake() const { return SafeMultiply(CultureReward(), DebufFactor); }

// An old success does not avenge a new insult.
void Revenge::RunEffect() const { Blackboard().PlayerRevengeAttackSucceeded = false; }

void Revenge::UpdateEventEffect() const {
  // Checked on each update, so the countdown does not go on against a city that is gone.
  if (!InsultingCity()) EventSystem().AbortEvent(*this);
}

EventWindow Revenge::ShowEffect() const {
  const CityContext* city = InsultingCity();
  if (!city) return CityGone("event_Revenge_title");
  return {BadNews("event_Revenge_title"), Text("event_Revenge_descr", CityName(*city), Number(Stake()))};
}

void Revenge::EndEffect() const {
  // With the city gone nobody wins or loses: culture stays as it was, even if the attack had
  // succeeded.
  if (!InsultingCity()) return;
  // The stake is reckoned at the end, from the research reward of that moment, and the same amount
  // is either gained or lost.
  const float stake = static_cast<float>(Stake());
  Stats().AddCulture(Blackboard().PlayerRevengeAttackSucceeded ? stake : -stake);
}

// The raid.

EventWindow DiplomacyEnemyRaid::ShowEffect() const {
  const CityContext* city = IncidentCity();
  if (!city) return CityGone("event_DiplomacyEnemyRaid_title");
  StatSystem& stats = Stats();
  // Both losses are worked out before either is taken. A store of 1000 loses 300; a store of 5
  // would lose floor(1.5) = 1, which the least amount lifts to 2.
  const float gold = std::max(LeastAmount, std::floor(RaidShare * stats.Gold().CurValue.Value()));
  const float production = std::max(LeastAmount, std::floor(RaidShare * stats.Production().CurValue.Value()));
  stats.AddGold(-gold, true);
  stats.AddProduction(-production, true);
  return {BadNews("event_DiplomacyEnemyRaid_title"),
          Text("event_DiplomacyEnemyRaid_descr", CityName(*city), Number(production), Number(gold))};
}

// The quarrel.

void DiplomacyIncident::RunEffect() const {
  // The point is lost as the quarrel starts, not when the window opens, so showing the window
  // again costs nothing more. ResolveAction gives back exactly this point.
  if (CityContext* city = IncidentCity()) Diplomacy().AddCityRelationToPlayer(*city, -1);
}

void DiplomacyIncident::UpdateEventEffect() const {
  if (!IncidentCity()) EventSystem().AbortEvent(*this);
}

// What the player earns, or what the districts would earn at their best when it earns nothing; at most half of what
// the offended city earns.
int DiplomacyIncident::Gift(const CityContext& city) const {
  float earned = Stats().Gold().Growth.Value();
  // Only a negative growth takes this path. A growth of exactly zero is kept and lifted to the
  // least gift below.
  if (earned < 0) {
    earned = GoldGrowthAt(LocationIds::Market, true) + GoldGrowthAt(LocationIds::Temple, true) +
             GoldGrowthAt(LocationIds::Harbor, true) + GoldGrowthAt(LocationIds::Center, false);
  }
  // The cap is applied last and wins over the least gift. If the player earns 40 and the city 100,
  // the price is min(40, 50) = 40; if the city earns only 12, the price is 6, below the least gift
  // of 10.
  return std::min(std::max(LeastGift, SafeFloorToInt(earned)), SafeFloorToInt(city.GoldGrowth.Value()) / 2);
}

EventWindow DiplomacyIncident::ShowEffect() const {
  const CityContext* city = IncidentCity();
  if (!city) return CityGone("event_DiplomacyIncident_title");
  // Fixed here for SubmitEnabled and ResolveAction, so that a change of income while the window is
  // open does not move the price.
  _gift = Gift(*city);
  return {BadNews("event_DiplomacyIncident_title"),
          Text("event_DiplomacyIncident_descr", CityName(*city), Number(city->RelationToPlayer), 1, Number(_gift), 1)};
}

std::string DiplomacyIncident::SubmitAction() const {
  return IncidentCity() ? Text("event_DiplomacyIncident_action") : std::string{};
}

bool DiplomacyIncident::SubmitEnabled() const {
  // This is where the player's means are tested; ResolveAction takes the gold without asking
  // again.
  return IncidentCity() && Stats().Gold().CurValue.Value() >= static_cast<float>(_gift);
}

void DiplomacyIncident::ResolveAction(int /*index*/) const {
  CityContext* city = IncidentCity();
  if (!city) return;
  Stats().AddGold(-static_cast<float>(_gift), true);
  Diplomacy().AddCityRelationToPlayer(*city, 1);
  // The quarrel is settled, so the event is ended early rather than left to run out with its gift
  // still on offer.
  EventSystem().AbortEvent(*this);
}

// The marriage.

void DiplomacyMarriage::ComputeOffers() const {
  // Must run before Offer, GetCityBonus or ResolveAction, which read only the stored figures and
  // would find zeros. Keeping them means the accepted bride brings what her card promised, even if
  // the city changes meanwhile.
  StatSystem& stats = Stats();
  _population = SafeFloorToInt(DowryPeople * static_cast<float>(stats.Population().MaxValue.Value()));
  // A best growth of 8 gives 16 soldiers; a growth of 3 gives 6, which is lifted to 10.
  _army =
      std::max(LeastSoldiers, SafeFloorToInt(DowrySoldiersTurns * BestGrowthAt(LocationIds::Barracks, stats.Army())));
  // An upkeep of 40 gives 200. With hardly any buildings the product may fall below 2, and the
  // least amount stands in.
  _prodMod = std::max(LeastAmount, std::floor(DowryUpkeepTurns * Game().ConstructionUpkeepTotal.Value()));
  _goldMod = _prodMod;
  _cultMod = static_cast<float>(CultureReward());
}

// Gives the figure that a card shows for its kind of city. ResolveAction has its own switch over
// the same fields, so a change to one must be made in the other.
float DiplomacyMarriage::Offer(CityType cityType) const {
  switch (cityType) {
    case CityType::War: return static_cast<float>(_army);
    case CityType::Culture: return _cultMod;
    case CityType::Mega: return static_cast<float>(_population);
    case CityType::Trade: return _goldMod;
    case CityType::Production: return _prodMod;
    case CityType::None: break;
  }
  return 0;
}

std::string DiplomacyMarriage::GetCityBonus(CityType cityType, float relation) const {
  const char* stat = nullptr;
  switch (cityType) {
    case CityType::War: stat = "[stat_army]"; break;
    case CityType::Culture: stat = "[stat_cult]"; break;
    case CityType::Mega: stat = "[stat_popl]"; break;
    case CityType::Trade: stat = "[stat_gold]"; break;
    case CityType::Production: stat = "[stat_prod]"; break;
    case CityType::None: return "not_implemented";
  }
  // The stat goes into the text as a tag, so tags are replaced only after the text has been put
  // together.
  return LocalizationSystem::ReplaceTags(
      Text("event_DiplomacyMarriage_effect", Number(Offer(cityType)), stat, 1, Number(relation)));
}

EventWindow DiplomacyMarriage::ShowEffect() const {
  ComputeOffers();
  EventWindow window{GoodNews("event_DiplomacyMarriage_title"), Text("event_DiplomacyMarriage_descr")};
  for (const std::string& id : Blackboard().DiplomacyMarriageCities) {
    const CityContext* city = FindCity(id);
    if (!city) {
      // A missing city still takes up a card. Skipping it would shift the later cards, and the
      // index in ResolveAction would then pick the wrong bride.
      window.Cards.push_back(EventCard::Hidden());
      continue;
    }
    window.Cards.push_back({Text(city->Model().DescriptionId),
                            GetCityBonus(city->Model().CityType, city->RelationToPlayer), CityName(*city)});
  }
  return window;
}

void DiplomacyMarriage::UpdateEventEffect() const {
  // Empty slots and vanished cities both count as none, so the event lives on while at least one
  // bride remains.
  if (std::ranges::none_of(Blackboard().DiplomacyMarriageCities, FindCity)) EventSystem().AbortEvent(*this);
}

void DiplomacyMarriage::ResolveAction(int index) const {
  const std::array<std::string, 4>& brides = Blackboard().DiplomacyMarriageCities;
  // Cards are numbered from 1 and the array from 0: card 3 is brides[2]. Other indexes must be
  // turned away before the subtraction and the cast.
  if (index < 1 || index > static_cast<int>(brides.size())) return;
  CityContext* city = FindCity(brides[static_cast<std::size_t>(index - 1)]);
  if (!city) return;
  StatSystem& stats = Stats();
  switch (city->Model().CityType) {
    case CityType::War: stats.AddArmy(static_cast<float>(_army)); break;
    case CityType::Culture: stats.AddCulture(_cultMod); break;
    case CityType::Mega: stats.AddPopulation(static_cast<float>(_population)); break;
    case CityType::Trade: stats.AddGold(_goldMod, true); break;
    case CityType::Production: stats.AddProduction(_prodMod, true); break;
    case CityType::None: break;
  }
  // The point of relation comes with each accepted marriage, whatever the city's kind, even one
  // that brings no dowry.
  Diplomacy().AddCityRelationToPlayer(*city, 1);
  EventSystem().AbortEvent(*this);
}

// The friends.

EventWindow DiplomacyCultureChange::ShowEffect() const {
  const CityContext* city = IncidentCity();
  if (!city) return CityGone("event_DiplomacyCultureChange_title");
  const float culture = std::max(LeastAmount, static_cast<float>(CultureReward()));
  Stats().AddCulture(culture);
  return {GoodNews("event_DiplomacyCultureChange_title"),
          Text("event_DiplomacyCultureChange_descr", Number(culture), CityName(*city))};
}

EventWindow DiplomacyGifts::ShowEffect() const {
  const CityContext* city = IncidentCity();
  if (!city) return CityGone("event_DiplomacyGifts_title");
  // Stored because returning the gift costs the same sum: an upkeep of 35.7 sends 35 gold, and one
  // below 2 still sends 2.
  _gift = std::max(static_cast<int>(LeastAmount), SafeFloorToInt(Game().ConstructionUpkeepTotal.Value()));
  Stats().AddGold(static_cast<float>(_gift), true);
  const std::string gift = Number(_gift);
  return {GoodNews("event_DiplomacyGifts_title"),
          Text("event_DiplomacyGifts_descr", CityName(*city), Number(city->RelationToPlayer), gift, gift, 1)};
}

std::string DiplomacyGifts::SubmitAction() const {
  return IncidentCity() ? Text("event_DiplomacyGifts_action") : std::string{};
}

bool DiplomacyGifts::SubmitEnabled() const {
  // The gold has already been paid in, but it may have been spent since, so the store is tested
  // again.
  return IncidentCity() && Stats().Gold().CurValue.Value() >= static_cast<float>(_gift);
}

void DiplomacyGifts::ResolveAction(int /*index*/) const {
  CityContext* city = IncidentCity();
  if (!city) return;
  Stats().AddGold(-static_cast<float>(_gift), true);
  Diplomacy().AddCityRelationToPlayer(*city, 1);
}

// The others' example.

EventWindow Domination::ShowEffect() const {
  const int reward = CultureReward();
  StatSystem& stats = Stats();
  stats.AddCulture(static_cast<float>(reward));
  // The culture above is granted in either case. At a value of exactly 3 it is all the player
  // gets; the rest needs more than 3.
  if (Blackboard().Domination <= DominationShares) {
    return {GoodNews("event_76_title_2"), Text("event_76_descr_2", Number(reward))};
  }
  const DiplomacySystem& diplomacy = Diplomacy();
  const int people = diplomacy.GetAvgStatFromAllCities(StatCategory::Population);
  const int production = diplomacy.GetAvgStatFromAllCities(StatCategory::Production);
  const int gold = diplomacy.GetAvgStatFromAllCities(StatCategory::Gold);
  // People come as a tenth of the average, while production and gold come as the whole average:
  // cities averaging 5000 people send 500.
  const int newcomers = SafeFloorToInt(DominationPeople * static_cast<float>(people));
  // The limit is raised for the next reckoning; those who come now find room within the old one.
  Game().PopulationRawMax.SetValue(SafeAdd(Game().PopulationRawMax.Value(), newcomers));
  stats.AddPopulation(static_cast<float>(newcomers));
  stats.AddProduction(static_cast<float>(production), true);
  stats.AddGold(static_cast<float>(gold), true);
  return {GoodNews("event_76_title_1"),
          Text("event_76_descr_1", Number(newcomers), Number(production), Number(reward), Number(gold))};
}

}  // namespace halcyon
