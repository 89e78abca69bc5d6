/*
 * Drives Rome's legions, its division, its fall and its restoration. The legions event puts its
 * remaining uses on the blackboard when it starts, its cards spend them, and it ends itself once
 * both counts reach zero. Building a window is not always passive: the division calls off quests
 * and the legacy menu shrinks Rome while their windows are being made. The legacy and restoration
 * windows quote the same fields and reward methods that are later paid out, so changing one of
 * those changes both text and payment. The restoration raises army growth at its start and takes
 * the same amount back at its end.
 */
#include "scenarios/war/RomeLegacy.h"

#include <array>
#include <span>
#include <string_view>

#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// The values match the positions of the cards in the window, counted from 1, and are what
// ResolveAction compares its index with. Reordering the cards means renumbering here.
enum LegionsCard { ArmyCard = 1, DiplomacyCard = 2 };
// Also numbers the text keys of the cards. These enums are unscoped and share a namespace, so a
// second ArmyCard here would not compile.
enum LegacyCard { PeopleCard = 1, CultureCard = 2, GoldCard = 3, ArmyLegacyCard = 4 };

// What is left of Rome after its fall, and how it stands to the city.
constexpr float RomeSurvivors = 0.3f;
constexpr float RomeRelationAfterFall = 4.9f;

// The quests in Greece that the division calls off, by the city's type, in order.
constexpr std::array<std::string_view, 5> CultureQuests{"UnionAttika", "DiplomacyAge", "TradeRace", "ClassicAge",
                                                        "UnionGreece"};
constexpr std::array<std::string_view, 4> WarQuests{"SourceOfSlaves", "GreeceHegemon", "SpartaReforms",
                                                    "GreeceConquest"};
// A merchant city's chain begins with its useful connections, which go the same way.
constexpr std::array<std::string_view, 5> TradeQuests{"UsefulConnections", "FirstPurchases", "CommercialFleet",
                                                      "LuxuryLife", "BuyingGreece"};

// The spans point into the constant arrays above, so they stay valid after the return. Any other
// city type gets an empty span, and the division then aborts no quests.
std::span<const std::string_view> QuestsInGreece(CityType type) {
  switch (type) {
    case CityType::Culture: return CultureQuests;
    case CityType::War: return WarQuests;
    case CityType::Trade: return TradeQuests;
    default: return {};
  }
}

bool IsWarCity() { return Home().CityType == CityType::War; }

StatContext& ArmyStat() { return Stats().Army(); }

// Adds to what the slot already holds instead of overwriting it, so the shares of other events
// survive. A negative amount takes a share back: 0.1 plus 2.0 gives 2.1, and adding -2.0 later
// returns to 0.1.
void AddToArmyGrowth(float amount) {
  StatContext& army = ArmyStat();
  Stats().SetStatModifier(army.Model(), StatModifierType::FromEvents, army[StatModifierType::FromEvents] + amount);
}

}  // namespace

// The legions.

void RomeLegions::RunEffect() const {
  BlackboardContext& board = Blackboard();
  // Uses left, not flags: two marches and one embassy. ResolveAction counts them down.
  board.RomeLegionsArmyHelp = 2;
  board.RomeLegionsDiplomacy = 1;
}

void RomeLegions::EndEffect() const { Diplomacy().UpdateAlliancePower(); }

EventWindow RomeLegions::ShowEffect() const {
  const BlackboardContext& board = Blackboard();
  const int armyHelps = board.RomeLegionsArmyHelp;
  const int diplomacyHelps = board.RomeLegionsDiplomacy;
  // Zero is read as no legions in the field. With 3 turns left, the army card shows that 3 instead
  // of the uses left, and its button stays off even if a use remains, so two marches cannot
  // overlap.
  const int marching = EventSystem().GetEventDuration("RomeLegionsArmy");
  const std::string armyEffect =
      marching == 0 ? Text("event_86_action_1_effect", armyHelps, Texts().ReplaceNumber(static_cast<float>(Army)))
                    : Text("event_86_action_1_effect_1", marching);
  return {
      GoodNews("event_86_title"),
      Text("event_86_descr"),
      {{Text("event_86_action_1_title"), armyEffect, Text("event_86_action_1_button"), armyHelps > 0 && marching == 0},
       {Text("event_86_action_2_title"), Text("event_86_action_2_effect", diplomacyHelps),
        Text("event_86_action_2_button"), diplomacyHelps > 0},
       EventCard::Hidden(),
       EventCard::Hidden()}};
}

// The counts are lowered without a check here; the disabled cards in ShowEffect are what keep them
// from going below zero.
void RomeLegions::ResolveAction(int index) const {
  BlackboardContext& board = Blackboard();
  GameEventSystem& events = EventSystem();
  if (index == ArmyCard) {
    --board.RomeLegionsArmyHelp;
    events.RunEventInQueue("RomeLegionsArmy");
  } else if (index == DiplomacyCard) {
    --board.RomeLegionsDiplomacy;
    // The wars stop at the moment of choice; the window queued next only reports it.
    Diplomacy().StopAllCityWars();
    events.ShowEventInQueue("RomeLegionsDiplomacy");
  }
  // Tested after either card, so the order of use does not matter: army, diplomacy, army ends the
  // event on the third choice.
  if (board.RomeLegionsArmyHelp == 0 && board.RomeLegionsDiplomacy == 0) {
    if (GameEventContext* ctx = events.FindContext(*this)) events.EndEvent(*ctx);
  }
}

// The legions in the field: the alliance counts them while their countdown runs.

void RomeLegionsArmy::RunEffect() const { Diplomacy().UpdateAlliancePower(); }

void RomeLegionsArmy::EndEffect() const { Diplomacy().UpdateAlliancePower(); }

EventWindow RomeLegionsArmy::ShowEffect() const {
  // The size of the army belongs to the RomeLegions model, reached through the ILegions interface.
  // If the model is not found or does not implement it, the cast gives null and the window shows
  // 0.
  const auto* legions = dynamic_cast<const ILegions*>(EventSystem().FindEventModel("RomeLegions"));
  const float army = legions ? static_cast<float>(legions->LegionsArmy()) : 0;
  // Without a running context there is no countdown to read, so the text falls back to the event's
  // own Duration.
  const GameEventContext* ctx = EventSystem().FindContext(*this);
  return {GoodNews("event_87_title"),
          Text("event_87_descr", Texts().ReplaceNumber(army), ctx ? ctx->Duration.Value() : Duration)};
}

EventWindow RomeLegionsDiplomacy::ShowEffect() const {
  return {GoodNews("event_88_title"), Text("event_88_descr", Bonus)};
}

// The division.

EventWindow RomeDivide::ShowEffect() const {
  Game().IsRomeDivided = true;
  GameEventSystem& events = EventSystem();
  for (const std::string_view quest : QuestsInGreece(Home().CityType)) events.AbortEvent(quest);
  events.AbortEvent("RomeLegions");
  events.AbortEvent("EnemyAttacksPlayer");
  if (events.IsEventStarted("RomeLegionsArmy")) events.EndEvent("RomeLegionsArmy");
  return {GoodNews("event_107_title"), Text("event_107_descr")};
}

// The fall.

EventWindow RomeLegacy::ShowEffect() const { return {BadNews("event_97_title"), Text("event_97_descr")}; }

EventWindow RomeLegacyMenu::ShowEffect() const {
  // What the fall takes from the city, where Rome stands on the map.
  std::string text = Text("event_59_descr");
  // Rome is cut down here, as the text is put together, and the sentence about it is added only if
  // there was a city to cut.
  if (HumbleRome()) text += " " + Text("event_59_rome_humbled", Percent(RomeSurvivors));
  const LocalizationSystem& texts = Texts();
  // Builds the keys from the card's number, so card 3 reads event_59_action_3_title and
  // event_59_action_3_button. The effect text comes in ready-made because the first card has two
  // variants.
  const auto card = [](int row, std::string effect, bool enabled) {
    const std::string prefix = "event_59_action_" + std::to_string(row);
    return EventCard{Text(prefix + "_title"), std::move(effect), Text(prefix + "_button"), enabled};
  };
  // A war city cannot take the people: its first card gets a different text and a disabled button.
  const bool warCity = IsWarCity();
  const std::string peopleKey = warCity ? "event_59_action_1_effect_1" : "event_59_action_1_effect_2";
  return {
      GoodNews("event_59_title"),
      text,
      {card(PeopleCard, Text(peopleKey, texts.ReplaceNumber(static_cast<float>(Population))), !warCity),
       card(CultureCard, Text("event_59_action_2_effect", texts.ReplaceNumber(static_cast<float>(Culture))), true),
       card(GoldCard, Text("event_59_action_3_effect", texts.ReplaceNumber(static_cast<float>(Gold))), true),
       card(ArmyLegacyCard, Text("event_59_action_4_effect", texts.ReplaceNumber(static_cast<float>(Army))), true)}};
}

// Only the world holds a city of Rome that can fall.
bool RomeLegacyMenu::HumbleRome() {
  if (Game().OpenedMapId.Value() != OpenedMap::World) return false;
  DiplomacySystem& diplomacy = Diplomacy();
  CityContext* rome = diplomacy.FindCityContext("rome");
  if (!rome) return false;
  // Keeps three tenths of the people: 1,000,000 become 300,000.
  rome->Population.SetValue(rome->Population.Value() * RomeSurvivors);
  rome->RelationToPlayer = RomeRelationAfterFall;
  if (rome->TradeType != TradeType::None) diplomacy.StopCityTrade(*rome, false);
  diplomacy.SetCityAlliance(*rome, false);
  return true;
}

// Pays exactly one of the four gifts, from the same fields the cards quoted. An index outside 1 to
// 4 gives nothing.
void RomeLegacyMenu::ResolveAction(int index) const {
  StatSystem& stats = Stats();
  switch (index) {
    case PeopleCard: stats.AddPopulation(static_cast<float>(Population)); break;
    case CultureCard: stats.AddCulture(static_cast<float>(Culture)); break;
    case GoldCard: stats.AddGold(static_cast<float>(Gold), true); break;
    case ArmyLegacyCard: stats.AddArmy(static_cast<float>(Army)); break;
    default: break;
  }
}

// The restoration.

// A city that is not made for war gains far more from Rome's name.
float RestoreOfRome::ArmyBonus() const { return IsWarCity() ? 0.2f : 2.0f; }
// Soldiers paid at the end. EndEffect uses the number twice, for the room and for the men.
int RestoreOfRome::ArmyReward() const { return IsWarCity() ? 500'000 : 100'000; }
int RestoreOfRome::GoldReward() const { return IsWarCity() ? 100'000'000 : 20'000'000; }

// EndEffect asks ArmyBonus again instead of storing this amount, so the two cancel out only while
// the city's type stays the same.
void RestoreOfRome::RunEffect() const {
  AddToArmyGrowth(ArmyBonus());
  Stats().AddArmyMax(static_cast<float>(ArmyLimit));
  Stats().CalculateArmy();
}

// Starts from the texts for the remaining city types and replaces them for war and culture. The
// bonus is shown in percent, so 2.0 reads as 200.
EventWindow RestoreOfRome::ShowEffect() const {
  const char* title = "event_98_title_3";
  const char* text = "event_98_descr_5";
  if (Home().CityType == CityType::War) {
    title = "event_98_title_2";
    text = "event_98_descr_2";
  } else if (Home().CityType == CityType::Culture) {
    title = "event_98_title_1";
    text = "event_98_descr_1";
  }
  const LocalizationSystem& texts = Texts();
  return {GoodNews(title), Text(text, ArmyBonus() * 100, texts.ReplaceNumber(static_cast<float>(ArmyLimit)),
                                texts.ReplaceNumber(static_cast<float>(ArmyReward())),
                                texts.ReplaceNumber(static_cast<float>(GoldReward())),
                                texts.ReplaceNumber(static_cast<float>(FleetLimit)))};
}

// The city of Rome is no longer free, whoever holds it.
bool RestoreOfRome::CanFinish() const {
  // On a map without Rome the lookup gives null and the quest cannot be finished.
  const CityContext* rome = Diplomacy().FindCityContext("rome");
  return rome && rome->Status != CityStatus::Independent;
}

EventText RestoreOfRome::ShowResult() const {
  const char* text = Home().CityType == CityType::War       ? "event_98_descr_4"
                     : Home().CityType == CityType::Culture ? "event_98_descr_3"
                                                            : "event_98_descr_6";
  const LocalizationSystem& texts = Texts();
  return {GoodNews("common_quest_completed"), Text(text, texts.ReplaceNumber(static_cast<float>(ArmyReward())),
                                                   texts.ReplaceNumber(static_cast<float>(GoldReward())),
                                                   texts.ReplaceNumber(static_cast<float>(FleetLimit)))};
}

// The room for soldiers given at the start stays.
void RestoreOfRome::EndEffect() const {
  Blackboard().RomeRestored = true;
  // Takes back the growth that RunEffect added; the bonus lasts only as long as the quest.
  AddToArmyGrowth(-ArmyBonus());
  StatSystem& stats = Stats();
  // Room grows by as much as the soldiers who arrive next. With the 100,000 from the start, a war
  // city ends with 600,000 more room and others with 200,000, at the default ArmyLimit.
  stats.AddArmyMax(static_cast<float>(ArmyReward()));
  stats.AddArmy(static_cast<float>(ArmyReward()));
  stats.CalculateArmy();
  stats.AddGold(static_cast<float>(GoldReward()), true);
  stats.AddFleetMax(FleetLimit);
}

}  // namespace halcyon
