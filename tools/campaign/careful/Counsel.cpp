#include "Counsel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "CounselSight.h"
#include "Hands.h"
#include "economy/StatSystem.h"
#include "events/views/EventScreens.h"
#include "events/views/OverviewMenu.h"
#include "shell/views/HudView.h"
#include "state/GameState.h"
#include "world/DiplomacySystem.h"

namespace halcyon::campaign {
namespace {

// In peace the city keeps soldiers enough to see off its neighbours' coalition, and never fewer than this share of
// what the barracks can hold: a raid gives a few turns' warning, which is not enough to raise a whole army.
constexpr float StandingShare = 0.25f;
// The pay that makes a soldier fight harder, in per cent of the usual, while a battle is near.
constexpr float BattlePay = 50;
// A battle is near when its countdown shows this many turns or fewer.
constexpr int NearTurns = 3;
// The Persians: a city alone meets a share of them; beside its allies it brings three quarters of the Greek army.
constexpr float AloneShareOfPersians = 0.05f;
constexpr float WarCityShareOfPersians = 0.1f;
constexpr float AlliesShareOfGreece = 0.75f;

// The trials whose windows take payments while they run, and the union of the world, whose cards are taken one by one
// as the city can afford them: the player goes back to each every turn.
constexpr std::array<std::string_view, 6> PaidTrials{"MarchEastward", "ScythiansInvade", "HunnsInvade",
                                                     "ArabicInvade",  "RiseOfRome",      "ConquerWorld"};
// The tribes that may be paid back for their victory.
constexpr std::array<std::string_view, 3> TribeVictories{"VictoryOstrogoths", "VictorySarmatians", "VictoryDacians"};
// The battles that a higher pay may help to win.
constexpr std::array<std::string_view, 8> Battles{"DorianInvasion",     "PersianInvasion", "RiseOfRome",
                                                  "ScythiansInvade",    "HunnsInvade",     "ArabicInvade",
                                                  "EnemyAttacksPlayer", "RomeBattle"};

float PersiansToHold() {
  const BlackboardContext& board = Blackboard();
  const float share = Home().CityType == CityType::War ? WarCityShareOfPersians : AloneShareOfPersians;
  const float alone = share * board.PersianPower * Margin / DefencePerSoldier();
  const float greece = Diplomacy().CalculateGreeceArmy() * AlliesShareOfGreece;
  const float beside = std::max(board.PersianPower * Margin / DefencePerSoldier() - greece, 0.0f);
  return std::min(alone, beside);
}

}  // namespace

void Counsel::Foresee(Table& table) {
  Reckon();
  Revisit(table);
  if (table.Over()) return;
  // What was paid may have changed what is still asked.
  Reckon();
  SetPay(table);
}

float Counsel::RomeGrowth() {
  const float now = RomePower();
  const int turn = Game().Turn.Value();
  // Until two turns are seen, the content's pace: a twentieth more each turn.
  float growth = now * 0.05f;
  if (_romeSeenTurn > 0 && turn > _romeSeenTurn) growth = (now - _romeSeen) / static_cast<float>(turn - _romeSeenTurn);
  _romeSeen = now;
  _romeSeenTurn = turn;
  return std::max(growth, 0.0f);
}

void Counsel::Reckon() {
  StatSystem& stats = Stats();
  const auto limit = static_cast<float>(stats.Army().MaxValue.Value());
  float soldiers = std::max(SoldiersToHold(Game().CoalitionAttack.Value()), StandingShare * limit);
  float gold = 0;
  const auto need = [&soldiers](float wanted) { soldiers = std::max(soldiers, wanted); };

  if (Runs("DorianInvasion")) need(SoldiersToHold(Blackboard().DorianPower));
  if (Runs("PersianInvasion")) need(PersiansToHold());
  if (Runs("RiseOfRome")) {
    const float growth = RomeGrowth();
    const float atTheEnd = RomePower() + growth * static_cast<float>(TurnsLeft("RiseOfRome"));
    const float wanted = SoldiersToHold(atTheEnd);
    need(wanted);
    // A tribute buys turns for an army that will not be ready in time.
    if (wanted > stats.Army().CurValue.Value()) gold = std::max(gold, RomeTribute());
  }
  if (Runs("ScythiansInvade")) {
    const float wanted = SoldiersToHold(StrongestTribe());
    need(wanted);
    if (wanted > limit) gold = std::max(gold, Blackboard().ScythiansBribe);
  }
  if (Runs("HunnsInvade")) {
    const float wanted = SoldiersToHold(HunsPower() / HunsWalls());
    need(wanted);
    if (wanted > limit) gold = std::max(gold, HunsBribe());
  }
  if (Runs("ArabicInvade")) need(SoldiersToHold(Blackboard().ArabicTotal[2]));

  _plan.ArmyWanted = soldiers;
  _plan.GoldReserve = gold;
  _plan.CultureReserve = 0;
  if (Runs("ConquerWorld")) SaveForTheWorld();
}

// The union of the world takes two of its three prices: the city saves for the two that its growth reaches first.
// Its window's cards are the cities' union, then the prices in gold, culture and soldiers.
void Counsel::SaveForTheWorld() {
  constexpr int GoldCard = 2;
  constexpr int CultureCard = 3;
  constexpr int ArmyCard = 4;
  constexpr int PricesTaken = 2;
  const BlackboardContext& board = Blackboard();
  StatSystem& stats = Stats();
  struct Price {
    int Card;
    float Amount;
    StatContext* Stat;
  };
  std::array<Price, 3> prices{{{GoldCard, static_cast<float>(board.ConquerWorldCost[0]), &stats.Gold()},
                               {CultureCard, static_cast<float>(board.ConquerWorldCost[1]), &stats.Culture()},
                               {ArmyCard, static_cast<float>(board.ConquerWorldCost[2]), &stats.Army()}}};
  const auto turnsTo = [](const Price& price) {
    const float missing = price.Amount - price.Stat->CurValue.Value();
    return missing <= 0 ? 0 : missing / std::max(price.Stat->Growth.Value(), 1.0f);
  };
  std::ranges::sort(prices, {}, turnsTo);
  int paid = 0;
  for (const Price& price : prices) paid += board.WorldBonuses[price.Card - 1] ? 1 : 0;
  for (const Price& price : prices) {
    if (paid >= PricesTaken) break;
    if (board.WorldBonuses[price.Card - 1]) continue;
    ++paid;
    if (price.Stat == &stats.Gold()) _plan.GoldReserve = std::max(_plan.GoldReserve, price.Amount);
    if (price.Stat == &stats.Culture()) _plan.CultureReserve = price.Amount;
    if (price.Stat == &stats.Army()) _plan.ArmyWanted = std::max(_plan.ArmyWanted, price.Amount);
  }
}

void Counsel::Revisit(Table& table) {
  ViewList<EventIconView>& icons = *table.Scene().eventScreens()->icons();
  // Pressing an icon may reorder the column, so the events are picked first.
  std::vector<std::string> events;
  for (int i = 0; i < icons.Count(); ++i) {
    const GameEventContext* event = icons.At(i).GetContext();
    if (!event || icons.At(i).IsFree()) continue;
    const std::string& name = event->Model().Name;
    const bool paid = std::ranges::find(PaidTrials, name) != PaidTrials.end();
    const bool beaten = std::ranges::find(TribeVictories, name) != TribeVictories.end();
    if (paid || beaten) events.push_back(name);
  }
  for (const std::string& name : events) {
    for (int i = 0; i < icons.Count(); ++i) {
      EventIconView& icon = icons.At(i);
      const GameEventContext* event = icon.GetContext();
      if (icon.IsFree() || !event || event->Model().Name != name) continue;
      table.Press(*icon.button());
      if (table.Over()) return;
      break;
    }
  }
}

void Counsel::SetPay(Table& table) {
  GameContext& game = Game();
  bool near = false;
  for (const std::string_view battle : Battles) {
    if (Runs(battle) && TurnsLeft(battle) <= NearTurns) near = true;
  }
  // What the higher pay costs each turn must come out of the gold's growth.
  const float soldiers = Stats().Army().CurValue.Value();
  const float extra = soldiers * game.ArmyUpkeepModifier.Value() * BattlePay / 100;
  const float level = near && Stats().Gold().Growth.Value() > extra ? BattlePay : 0;
  if (SafeRoundToInt((game.ArmyUpkeepCostMod - 1) * 100) == SafeRoundToInt(level)) return;

  GameScene& scene = table.Scene();
  OverviewMenu& menu = *scene.overviewMenu();
  const OpenMenu open(table, *scene.hud()->showOverview(), *menu.close());
  if (!open.Shown() || !table.Press(*menu.armyButton()->button())) return;
  OverviewArmyOption& army = *menu.army();
  if (table.Pull(*army.upkeepSlider(), level)) table.Press(*army.upkeepButton());
}

}  // namespace halcyon::campaign
