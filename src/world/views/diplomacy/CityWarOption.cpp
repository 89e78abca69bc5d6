/*
 * Draws the generals' tab for the current city and passes its raid, invade and ambush orders to
 * WarOrders. The raid toggles are added once, in the order of WarOrders::RaidTargets, so the
 * chosen index is also the index of the target. UpdateState restores the aim last chosen for the
 * city and redraws all three orders, while choosing another aim redraws only the raid.
 */
#include "world/views/diplomacy/CityWarOption.h"

#include <fmt/format.h>

#include "services/Colored.h"
#include "world/DiplomacySystem.h"
#include "world/WarOrders.h"
#include "world/views/CityTexts.h"

namespace halcyon {
namespace {

// The share of the defenders, in percent, that a raid meets.
constexpr int RaidedPercent = 50;

}  // namespace

CityWarOption::CityWarOption(Node* parent) : CityTab(parent) {
  for (const RaidTarget& target : WarOrders::RaidTargets) _raidTargets.Add(target.StatId);
  _raidTargets.OnChosen = [this] {
    _selectedRaidOption[City().ModelId] = _raidTargets.Chosen();
    UpdateRaid();
  };
  Wire(_raid, [this] { Raid(); });
  Wire(_invade, [this] { WarOrders(City()).Invade(); });
  Wire(_ambush, [this] { WarOrders(City()).Ambush(); });
}

void CityWarOption::UpdateState() {
  const WarOrders orders(City());
  _raidTargets.SetActive(!orders.IsOutOfReach());
  if (ShowNotice(orders.IsOutOfReach() ? "diplomacy_notification_3" : "")) return;

  // For a city with no choice yet, the map's operator[] inserts a zero, so the first target is
  // chosen.
  _raidTargets.Choose(_selectedRaidOption[City().ModelId]);
  _raidTargets.SetInteractable(City().Explored.Value());
  _raidTargetLabel.SetText(Text("diplomacy_generals_raid_2"));
  UpdateRaid();

  // Both titles share this progress: level 2 of a goal of 5 reads "2/5".
  const std::string progress = fmt::format("{}/{}", City().ConquerLevel.Value(), orders.ConquerGoal());
  _invadeTitle.SetText(Text("diplomacy_generals_invade_3", progress));
  _ambushTitle.SetText(Text("diplomacy_generals_ambush_3", progress));
  Offer(_invade, orders.CanInvade(), Text("diplomacy_generals_invade_2"), Condition(AttackType::Invade),
        "diplomacy_generals_invade_1");
  Offer(_ambush, orders.CanAmbush(), Text("diplomacy_generals_ambush_1", 1), Condition(AttackType::Ambush),
        "diplomacy_generals_ambush_2");
}

void CityWarOption::UpdateRaid() {
  const WarOrders orders(City());
  const RaidTarget& target = WarOrders::RaidTargets[_raidTargets.Chosen()];
  Offer(_raid, orders.CanRaid(),
        Text("diplomacy_generals_raid_3", Number(orders.RaidReward(target)), IconOf(target.StatId), RaidedPercent),
        Condition(target.Attack), "diplomacy_generals_raid_1");
}

void CityWarOption::Raid() {
  WarOrders orders(City());
  const RaidTarget& target = WarOrders::RaidTargets[_raidTargets.Chosen()];
  orders.Raid(target, "+" + Number(orders.RaidReward(target)) + " " + IconOf(target.StatId));
}

// Only an invasion has a wait, and only an invasion is ruled out once the city is taken. For any
// other attack the wait is 0 and the colour of the power needed follows HasPowerFor alone. An
// invasion of a city at ConqueredLevel shows that power as unmet, however strong the army.
std::string CityWarOption::Condition(AttackType attackType) const {
  const WarOrders orders(City());
  const bool invades = attackType == AttackType::Invade;
  const int wait = invades ? City().ConquerLifetime.Value() : 0;
  const bool isTaken = invades && City().ConquerLevel.Value() >= DiplomacySystem::ConqueredLevel;
  return Text("diplomacy_generals_condition_3", ColorWord(Game().Generals.Value() > 0), 1,
              wait > 0 ? Text("diplomacy_generals_condition_2", wait) : "",
              ColorWord(orders.HasPowerFor(attackType) && !isTaken),
              Number(static_cast<float>(orders.PowerNeeded(attackType))));
}

}  // namespace halcyon
