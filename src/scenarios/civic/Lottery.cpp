#include "scenarios/civic/Lottery.h"

#include <algorithm>
#include <array>

#include "economy/LocationSystem.h"
#include "economy/TechSystem.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "state/EventPaintings.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// The turn's lottery.
constexpr float MisfortuneChance = 0.5f;
// The people are spared until the city is established.
constexpr int PopulationLossFromTurn = 50;
constexpr float SmallestProductionLoss = 50;
constexpr float SmallestGoldLoss = 100;
constexpr float SmallestCultureLoss = 50;
constexpr float SmallestArmyLoss = 5;
// A gift of people or soldiers smaller than this is not worth a messenger.
constexpr int SmallestGift = 5;

// The spoils of an invasion and of a raid.
constexpr float GeneralChance = 0.33f;
constexpr float FurtherStepChance = 0.66f;
// A further step never completes a conquest by itself.
constexpr int FurtherStepBelowLevel = 2;
constexpr float SoldiersChance = 0.5f;

// The answers of a city to the envoys.
constexpr float GoldAnswerChance = 0.5f;
constexpr float GoldAnswerTurns = 3;
constexpr float CultureAnswerChance = 0.5f;

// Land bought from the neighbours, as a share of the population limit.
constexpr float LandGain = 0.03f;

// The key stems of an outcome, worded for each kind of city.
struct Stems {
  std::string_view War;
  std::string_view Culture;
  std::string_view Other;
};

std::string_view ForHome(const Stems& stems) {
  switch (Home().CityType) {
    case CityType::War: return stems.War;
    case CityType::Culture: return stems.Culture;
    default: return stems.Other;
  }
}

std::string Number(float value) { return Texts().ReplaceNumber(value); }

template <typename Amount>
EventWindow Fortune(bool good, std::string_view title, std::string_view text, const Amount& amount) {
  return {News(good, title), Text(text, amount)};
}

// The painting that tells each lot's story; lots of one story share one.
struct LotPainting {
  std::string_view Stem;
  std::string_view Painting;
};
constexpr std::array LotPaintings{
    LotPainting{"event_118_1", "theft"},         LotPainting{"event_118_2", "plague"},
    LotPainting{"event_118_16", "plague"},       LotPainting{"event_118_3", "winter"},
    LotPainting{"event_118_4", "fire"},          LotPainting{"event_118_18", "burning_scrolls"},
    LotPainting{"event_118_5", "desertion"},     LotPainting{"event_118_17", "desertion"},
    LotPainting{"event_118_6", "uprising"},      LotPainting{"event_118_7", "exiles"},
    LotPainting{"event_118_8", "exiles"},        LotPainting{"event_118_9", "newcomers"},
    LotPainting{"event_118_10", "newcomers"},    LotPainting{"event_118_19", "newcomers"},
    LotPainting{"event_118_11", "philosophers"}, LotPainting{"event_118_12", "workshops"},
    LotPainting{"event_118_13", "workshops"},    LotPainting{"event_118_20", "workshops"},
    LotPainting{"event_118_14", "recruits"},     LotPainting{"event_118_15", "new_fields"},
};

Sprite PaintingOf(std::string_view stem) {
  const auto* const found = std::ranges::find(LotPaintings, stem, &LotPainting::Stem);
  if (found == LotPaintings.end()) {
    Log::Error("No painting for " + std::string(stem));
    return {};
  }
  return EventPainting(found->Painting);
}

// The lottery's keys are a stem with "_title" and "_descr".
EventWindow Lot(bool good, std::string_view stem, float amount) {
  const std::string key(stem);
  EventWindow window = Fortune(good, key + "_title", key + "_descr", Number(amount));
  window.Painting = PaintingOf(stem);
  return window;
}

// The other outcomes are all good, and number their variant after the suffix: "event_113_title_2".
template <typename Amount>
EventWindow Answer(std::string_view event, int variant, const Amount& amount) {
  const std::string number = std::to_string(variant);
  const std::string key = "event_" + std::string(event);
  return Fortune(true, key + "_title_" + number, key + "_descr_" + number, amount);
}

// The growth of a stat in a district staffed with all the people it can take.
float DistrictGrowth(std::string_view districtId, const StatContext& stat) {
  const LocationContext* district = Locations().FindContext(districtId);
  return district ? district->GetStatGrowthMaxPopl(stat.Model()) : 0;
}

// The city of the diplomacy menu, which the player has just dealt with.
CityContext* DealtWith() {
  CityContext* city = Diplomacy().SelectedCity();
  if (!city) Log::Error("City is missing");
  return city;
}

}  // namespace

// The turn's lottery.

EventWindow RandomEvent::ShowEffect() const {
  GameContext& game = Game();
  const bool misfortune = Random::Rules().Value() <= MisfortuneChance && !game.IsLastEventNegative;
  game.IsLastEventNegative = misfortune;
  return misfortune ? Misfortune() : Windfall();
}

EventWindow RandomEvent::Misfortune() const {
  StatSystem& stats = Stats();
  const auto reward = static_cast<float>(rewardMod);
  const float people = DistrictGrowth(LocationIds::Fields, stats.Population()) * reward;
  const float production =
      Home().CityType == CityType::Trade
          ? DistrictGrowth(LocationIds::Woods, stats.Production()) * reward
          : std::max(SmallestProductionLoss, DistrictGrowth(LocationIds::Quarry, stats.Production()) * reward);
  const float gold = std::max(SmallestGoldLoss, DistrictGrowth(LocationIds::Market, stats.Gold()) * reward);
  const float culture = std::max(SmallestCultureLoss, DistrictGrowth(LocationIds::Temple, stats.Culture()) * reward);
  const float army = std::max(SmallestArmyLoss, DistrictGrowth(LocationIds::Barracks, stats.Army()) * reward);

  const float draw = Random::Rules().Value();
  // A fever's toll is the harvest of fields staffed to the full, which in a city at its limit can be more than all
  // who live there; like the treasury, the city must keep someone, or the lot passes to the next row.
  if (draw < 0.2f && Game().Turn.Value() >= PopulationLossFromTurn &&
      stats.Population().CurValue.Value() - people >= 1) {
    stats.AddPopulation(-people);
    return Lot(false, ForHome({"event_118_3", "event_118_2", "event_118_16"}), people);
  }
  if (gold > 0 && draw < 0.4f && stats.Gold().CurValue.Value() - gold > 0) {
    stats.AddGold(-gold, true);
    return Lot(false, "event_118_1", gold);
  }
  if (production > 0 && draw < 0.6f) {
    stats.AddProduction(-production, true);
    return Lot(false, "event_118_4", production);
  }
  if (army > 0 && draw < 0.8f && stats.Army().CurValue.Value() > 0) {
    stats.AddArmy(-army);
    return Lot(false, ForHome({"event_118_6", "event_118_5", "event_118_17"}), army);
  }
  stats.AddCulture(-culture);
  return Lot(false, ForHome({"event_118_8", "event_118_18", "event_118_7"}), culture);
}

EventWindow RandomEvent::Windfall() const {
  StatSystem& stats = Stats();
  const float people = stats.Population().CurValue.Value();
  const auto room = static_cast<float>(stats.Population().MaxValue.Value());
  const float soldiers = stats.Army().CurValue.Value();
  const auto barracks = static_cast<float>(stats.Army().MaxValue.Value());
  const int newcomers = SafeFloorToInt((room - people) / 3);
  const int goods = std::max(SafeFloorToInt(stats.Production().Growth.Value() * 4), SafeFloorToInt(people * 0.5f));
  const int recruits =
      std::min({SafeFloorToInt(barracks * 0.25f), SafeFloorToInt(barracks - soldiers), SafeFloorToInt(people * 0.3f)});
  const int land = SafeFloorToInt(room * 0.2f);

  const float draw = Random::Rules().Value();
  if (newcomers > SmallestGift && draw < 0.2f) {
    stats.AddPopulation(static_cast<float>(newcomers));
    return Lot(true, ForHome({"event_118_10", "event_118_9", "event_118_19"}), static_cast<float>(newcomers));
  }
  // A city of culture has its learning from its own schools.
  if (draw < 0.4f && Home().CityType != CityType::Culture) {
    const int culture = Techs().CultureReward();
    stats.AddCulture(static_cast<float>(culture));
    return Lot(true, "event_118_11", static_cast<float>(culture));
  }
  if (draw < 0.6f) {
    stats.AddProduction(static_cast<float>(goods), true);
    return Lot(true, ForHome({"event_118_13", "event_118_12", "event_118_20"}), static_cast<float>(goods));
  }
  if (recruits > SmallestGift && draw < 0.8f) {
    stats.AddArmy(static_cast<float>(recruits));
    return Lot(true, "event_118_14", static_cast<float>(recruits));
  }
  Game().PopulationRawMax.Add(land);
  stats.CalculatePopulation();
  return Lot(true, "event_118_15", static_cast<float>(land));
}

// The spoils of an invasion.

EventWindow RandomInvasion::ShowEffect() const {
  CityContext* city = DealtWith();
  if (!city) return {};
  StatSystem& stats = Stats();
  DiplomacySystem& diplomacy = Diplomacy();
  const float draw = Random::Rules().Value();
  EventWindow window;
  if (draw <= GeneralChance) {
    Game().Generals.Add(1);
    window = Answer("135", 1, 1);
  } else if (draw <= FurtherStepChance && city->ConquerLevel.Value() < FurtherStepBelowLevel) {
    diplomacy.ApplyBattleResult(*city, AttackType::Invade, 0, false);
    window = Answer("135", 2, 1);
  } else {
    const auto loot = [&](const ContextProperty<float>& growth) {
      return static_cast<float>(SafeMultiply(SafeFloorToInt(growth.Value()), bonusMod));
    };
    const float production = loot(city->ProductionGrowth);
    const float culture = loot(city->CultureGrowth);
    const float gold = loot(city->GoldGrowth);
    stats.AddProduction(production, true);
    stats.AddCulture(culture);
    stats.AddGold(gold, true);
    window = {GoodNews("event_135_title_3"),
              Text("event_135_descr_3", Number(production), Number(culture), Number(gold))};
  }
  diplomacy.UpdateStatIcons();
  // The beaten city lies at the victor's feet under its own device.
  window.Painting = EventPainting("victory_" + city->Model().Id);
  return window;
}

// The spoils of a raid.

float RandomRaid::GetArmyReward() const {
  return DistrictGrowth(LocationIds::Barracks, Stats().Army()) * static_cast<float>(rewardMod);
}

float RandomRaid::GetGoldReward() const {
  return DistrictGrowth(LocationIds::Market, Stats().Gold()) * static_cast<float>(rewardMod);
}

bool RandomRaid::CanRunEvent() const { return GetArmyReward() > 0 && GetGoldReward() > 0; }

EventWindow RandomRaid::ShowEffect() const {
  const float soldiers = GetArmyReward();
  if (Random::Rules().Value() <= SoldiersChance && soldiers > 1) {
    Stats().AddArmy(soldiers);
    return Answer("113", 1, Number(soldiers));
  }
  const float gold = GetGoldReward();
  Stats().AddGold(gold, true);
  return Answer("113", 2, Number(gold));
}

// The answers to the envoys.

EventWindow RandomSendGifts::ShowEffect() const {
  CityContext* city = DealtWith();
  if (!city) return {};
  const int gold = SafeFloorToInt(city->GoldGrowthTotal() * GoldAnswerTurns);
  const float draw = Random::Rules().Value();
  if (gold > 1 && draw <= GoldAnswerChance) {
    Stats().AddGold(static_cast<float>(gold), true);
    return Answer("115", 1, Number(static_cast<float>(gold)));
  }
  Diplomacy().ImproveRelations(*city, 1);
  return Answer("115", 2, 1);
}

EventWindow RandomChangeCulture::ShowEffect() const {
  if (!DealtWith()) return {};
  const int culture = Techs().CultureReward();
  if (Random::Rules().Value() <= CultureAnswerChance && culture >= 1) {
    Stats().AddCulture(static_cast<float>(culture));
    return Answer("116", 1, Number(static_cast<float>(culture)));
  }
  Game().Scouts.Add(1);
  return Answer("116", 2, Number(1));
}

// Land.

EventWindow RandomBuyLands::ShowEffect() const {
  GameContext& game = Game();
  game.PopulationMaxModifier.SetValue(game.PopulationMaxModifier.Value() + LandGain);
  Stats().CalculatePopulation();
  return Answer("117", 1, Percent(LandGain));
}

}  // namespace halcyon
