#include "Hands.h"
#include "Statesman.h"
#include "economy/StatSystem.h"
#include "events/views/OverviewMenu.h"
#include "shell/views/HudView.h"
#include "world/RegionSystem.h"

namespace halcyon::campaign {
namespace {

// A hire may cost no more than this many turns of the gold's growth, nor more than this share of the gold to spare.
constexpr float HireTurnsOfIncome = 4;
constexpr float HireShareOfSpare = 0.25f;
// Generals kept by a city that doesn't make war, against the day it must.
constexpr int GeneralsKeptInPeace = 1;

// The specialist that carries the city's manner.
SpecialStat MainKind(Manner way) {
  switch (way) {
    case Manner::Conquering: return SpecialStat::General;
    case Manner::Buying: return SpecialStat::Trader;
    case Manner::Courting: break;
  }
  return SpecialStat::Envoy;
}

int Count(SpecialStat kind) { return Stats().GetSpecialist(kind).Value(); }

// The place of the kind in the overview's rows of toggles.
int Place(SpecialStat kind) {
  const std::string_view id = StatIds::Specialists[static_cast<std::size_t>(kind)];
  for (int i = 0;; ++i) {
    if (SpecialistShown(i).Id == id) return i;
  }
}

// Those of a kind that have nothing left to do, two of which make one of another kind.
bool IsIdle(SpecialStat kind, Manner way) {
  const int count = Count(kind);
  if (count < 2 || kind == MainKind(way)) return false;
  switch (kind) {
    // The map shows no region left for a scout, and none opens but by exploring.
    case SpecialStat::Scout: return !Regions().CanExploreRegionAny();
    case SpecialStat::General: return way != Manner::Conquering && count >= GeneralsKeptInPeace + 2;
    default: return false;
  }
}

bool Choose(Table& table, SpecialistChoiceView& group, SpecialStat kind) {
  const int place = Place(kind);
  if (group.Chosen() == place) return true;
  return table.Press(*group.toggles()->At(place).toggle()) && group.Chosen() == place;
}

}  // namespace

void Statesman::Hire(Table& table) {
  const SpecialStat wanted = MainKind(_plan.Way);
  const auto idle = [this](SpecialStat kind) { return IsIdle(kind, _plan.Way); };
  const bool retrains = std::ranges::any_of(AllOf<SpecialStat>(), idle);
  const auto cost = static_cast<float>(Game().HireSpecialistCostWithEventsMod());
  const float income = std::max(0.0f, Stats().Gold().Growth.Value());
  const bool hires = Count(wanted) == 0 && cost <= income * HireTurnsOfIncome && cost <= SpareGold() * HireShareOfSpare;
  if (!retrains && !hires) return;

  GameScene& scene = table.Scene();
  OverviewMenu& menu = *scene.overviewMenu();
  const OpenMenu open(table, *scene.hud()->showOverview(), *menu.close());
  if (!open.Shown() || !table.Press(*menu.specialistsButton()->button())) return;
  OverviewSpecialistOption& tab = *menu.specialists();

  for (const SpecialStat kind : AllOf<SpecialStat>()) {
    while (idle(kind) && Choose(table, *tab.retrainFromGroup(), kind) && Choose(table, *tab.retrainToGroup(), wanted)) {
      if (!table.Press(*tab.retrainOption()->button())) break;
    }
  }
  if (hires && Choose(table, *tab.hireGroup(), wanted)) table.Press(*tab.hireOption()->button());
}

}  // namespace halcyon::campaign
