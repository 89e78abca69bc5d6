/*
 * Shows the army's figures beside those of the coalition and of Rome, and lets the player pay for
 * a new upkeep level or dismiss soldiers for gold. Show rebuilds the whole view from the game
 * state. Moving a slider only refreshes the text that tells its effect; the state changes when
 * Upkeep or Dismiss runs, and both end in Show so that rows, prices and slider ranges follow.
 * Sliders are set without notification while the view is filled, and their texts are then
 * refreshed by hand.
 */
#include "events/views/OverviewArmyOption.h"

#include <fmt/format.h>

#include "economy/LocationSystem.h"
#include "economy/StatSystem.h"
#include "events/BattleSystem.h"
#include "ports/IScenario.h"
#include "services/Colored.h"
#include "services/LocalizationSystem.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

constexpr std::string_view Unknown = "???";
constexpr std::string_view Dash = "-";
// Beyond so many soldiers the dismiss slider counts per cent of the army.
constexpr float MostCounted = 100;

std::string N(float value) { return Texts().ReplaceNumber(value); }
std::string M(float value) { return Texts().ToModifier(value); }
// Turns a factor into its distance from 1 in per cent: 1.25 gives 25 and 0.9 gives -10.
std::string Percent(float factor) { return M(factor * 100 - 100); }

// The defaults stand for as long as nothing is known of Rome. DescribeRome fills the fields by
// position, so their order here must match its list.
struct RomeTexts {
  std::string Total{Unknown};
  std::string Defending{Unknown};
  std::string AttackModifier{Unknown};
  std::string DefenseModifier{Unknown};
  std::string AttackPower{Unknown};
  std::string DefensePower{Unknown};
};

RomeTexts DescribeRome() {
  // Before the event has started the empty braces keep each field at its default, and Rome's army
  // is not calculated at all.
  if (!Scenario().IsEventStarted("RiseOfRome")) return {};
  const auto [attack, defense] = BattleSystem::CalculateRomeArmy();
  return {N(attack.Army + defense.Army),         N(defense.Army), M((attack.Modifier - 1) * 100) + "%",
          M((defense.Modifier - 1) * 100) + "%", N(attack.Power), N(defense.Power)};
}

// The result ends a text key, such as stat_army_info_type_pro, so these words must match the keys
// and are not shown themselves.
std::string ArmyTypeName(ArmyType type) {
  switch (type) {
    case ArmyType::Militia: return "militia";
    case ArmyType::Pro: return "pro";
    default: return "none";
  }
}

}  // namespace

OverviewArmyOption::OverviewArmyOption(Node* parent) : Node(parent) {
  SetActive(false);
  // The rows are made once, and Show then writes to them by index, so there must be RowCount of
  // them before it first runs.
  for (int i = 0; i < RowCount; ++i) _items.Add();
  _upkeepSlider.SetRange(LowestUpkeep, HighestUpkeep, /*wholeNumbers=*/true);
  _upkeepSlider.OnValueChanged = [this](float value) { UpdateUpkeepSlider(value); };
  _upkeepButton.OnClick = [this] { Upkeep(); };
  _dismissSlider.OnValueChanged = [this](float) { UpdateDismiss(); };
  _dismissButton.OnClick = [this] { Dismiss(); };
}

void OverviewArmyOption::Show() {
  const GameContext& game = Game();
  const StatContext& army = Stats().Army();
  const float soldiers = army.CurValue.Value();
  const RomeTexts rome = DescribeRome();
  const std::string dash(Dash);
  const char* color = ColorWord(game.PlayerWarPowerModifier.Value() >= 1);

  // The figures in a row run from the player's side over the coalition to Rome, with a dash where
  // a column has none. The position in this array is also the position on screen.
  const std::string rows[RowCount] = {
      Text("overview_army_item_0"),
      Text("overview_army_item_1", N(game.AllianceAttackArmy.Value()), N(game.CoalitionAttackArmy.Value()), rome.Total),
      Text("overview_army_item_2", N(soldiers), dash, rome.Defending),
      Text("overview_army_item_3", N(static_cast<float>(army.MaxValue.Value())), dash, dash),
      Text("overview_army_item_4", N(Stats().CalculateArmy(StatTerm::Colony)), dash, dash),
      Text("overview_army_item_5", N(game.AllianceAttackArmy.Value() - soldiers), dash, dash),
      Text("overview_army_item_6", game.AllianceCityAmount.Value(), game.CoalitionCityAmount.Value(), dash),
      Text("overview_army_item_7", color, Percent(game.PlayerWarPowerModifier.Value()), dash, rome.AttackModifier),
      Text("overview_army_item_8", color, Percent(game.PlayerAttackModifier.Value()),
           Percent(game.CoalitionAttackModifier.Value()), rome.AttackModifier),
      Text("overview_army_item_9", color, Percent(game.PlayerDefenseModifier.Value()),
           Percent(game.CoalitionDefenseModifier.Value()), rome.DefenseModifier),
      Text("overview_army_item_10", N(game.AllianceAttack.Value()), N(game.CoalitionAttack.Value()), rome.AttackPower),
      // An invasion is fought with the power of attack.
      Text("overview_army_item_11", N(game.AllianceAttack.Value()), N(game.CoalitionAttack.Value()), rome.AttackPower),
      Text("overview_army_item_12", N(game.AllianceDefense.Value()), N(game.CoalitionDefense.Value()),
           rome.DefensePower),
  };
  for (int i = 0; i < RowCount; ++i) _items.At(i).SetText(LocalizationSystem::ReplaceTags(rows[i]));

  const std::string type = ArmyTypeName(game.ArmyType);
  _infoTitle.SetText(LocalizationSystem::ReplaceTags(Text(
      "stat_army_info_descr", ColorWord(game.ArmyType == ArmyType::Pro), Text("stat_army_info_type_" + type),
      Text(game.ArmyType == ArmyType::Pro ? "stat_army_info_type_pro_descr" : "stat_army_info_type_militia_descr"))));

  _upkeepTitle.SetText(Text("overview_army_upkeep_title"));
  _upkeepAction.SetText(Text("overview_army_upkeep_button"));
  UpdateUpkeep();

  _dismissTitle.SetText(Text("overview_army_dismiss_title"));
  _dismissAction.SetText(Text("overview_army_dismiss_button"));
  // An army of 40.7 gives a slider from 0 to 40, one step a soldier, while 250 soldiers give 0 to
  // 100, one step a per cent. Below one soldier the range is empty, which UpdateDismiss checks
  // for.
  const float most = std::min(std::floor(soldiers), MostCounted);
  _dismissSlider.SetRange(0, std::max(most, 0.0f), /*wholeNumbers=*/true);
  // Starts in the middle of the range. No callback follows from this, hence the call of
  // UpdateDismiss.
  _dismissSlider.SetValueWithoutNotify(_dismissSlider.Maximum() * 0.5f);
  UpdateDismiss();

  // The query of the colonies' part left the army's growth half summed.
  Stats().CalculateArmy();
  SetActive(true);
}

void OverviewArmyOption::UpdateUpkeep() {
  const GameContext& game = Game();
  _upkeepButton.SetInteractable(Stats().Gold().CurValue.Value() >= game.ArmyUpkeepCost);
  // Brings the stored factor back to slider steps: 1.15 becomes 15. Rounding is needed because the
  // float difference may come out slightly below the whole number.
  _upkeepSlider.SetValueWithoutNotify(static_cast<float>(SafeRoundToInt((game.ArmyUpkeepCostMod - 1) * 100)));
  // The silent set above does not refresh the text, so it is done here with the value the slider
  // really took.
  UpdateUpkeepSlider(_upkeepSlider.Value());
}

void OverviewArmyOption::UpdateUpkeepSlider(float value) {
  _upkeepEffect.SetText(LocalizationSystem::ReplaceTags(
      fmt::format("-{} [stat_gold]\t<color={}>{}{}%</color>", N(Game().ArmyUpkeepCost), ColorWord(value >= 0),
                  value >= 0 ? "+" : "", FormatArgument(value).ToString())));
}

void OverviewArmyOption::Upkeep() {
  GameContext& game = Game();
  const float level = _upkeepSlider.Value();
  // The war power modifier holds the upkeep's share as a sum with others, so the old share is
  // taken out before the new one goes in. With a modifier of 1.3, an old factor of 1.1 and a level
  // of 20 it goes to 1.2 and then to 1.4. This must happen before ArmyUpkeepCostMod is
  // overwritten, or the old share is lost.
  game.PlayerWarPowerModifier.SetValue(game.PlayerWarPowerModifier.Value() - (game.ArmyUpkeepCostMod - 1));
  game.ArmyUpkeepCostMod = 1 + level * 0.01f;
  game.PlayerWarPowerModifier.SetValue(game.PlayerWarPowerModifier.Value() + level * 0.01f);
  // The present price is paid first and raised afterwards: at a cost of 100 and an increase of 20,
  // this change takes 100 and the next one 120.
  Stats().AddGold(-game.ArmyUpkeepCost, true);
  game.ArmyUpkeepCost += game.ArmyUpkeepCostInc;
  // The army and the alliance's power are brought up to date before Show reads them for the rows.
  Stats().CalculateArmy();
  Diplomacy().UpdateAlliancePower();
  Show();
}

// Prices a soldier by what the two buildings yield: if the market's gold growth is 30 and the
// barracks' army growth is 10, a soldier brings 3 gold. Without either building the price is 0,
// and soldiers can still be dismissed but bring nothing.
float OverviewArmyOption::GetDismissPrice() {
  const LocationContext* market = Locations().FindContext(LocationIds::Market);
  const LocationContext* barracks = Locations().FindContext(LocationIds::Barracks);
  if (!market || !barracks) return 0;
  const float soldiers = barracks->GetStatGrowthMaxPopl(Stats().Army().Model());
  // Barracks that train no one leave nothing to pay for.
  if (soldiers <= 0) return 0;
  return market->GetStatGrowthMaxPopl(Stats().Gold().Model()) / soldiers;
}

int OverviewArmyOption::DismissedCount() const {
  const float most = _dismissSlider.Maximum();
  // Keeps the division below from an empty range, which is what an army of less than one soldier
  // has.
  if (most <= 0.01f) return 0;
  // Scales the slider to the whole army: with 250 soldiers and a range of 100, a value of 50 gives
  // 125. With 40.7 soldiers and a range of 40, the full slider gives 40, as the fraction is
  // dropped.
  return SafeFloorToInt(Stats().Army().CurValue.Value() / most * _dismissSlider.Value());
}

void OverviewArmyOption::UpdateDismiss() {
  // Nobody can be dismissed, so a text of its own replaces the figures and the button is switched
  // off.
  if (_dismissSlider.Maximum() <= 0.01f) {
    _dismissEffect.SetText(Text("overview_army_dismiss_zero"));
    _dismissButton.SetInteractable(false);
    return;
  }
  const int count = DismissedCount();
  _dismissButton.SetInteractable(count > 0);
  _dismissEffect.SetText(LocalizationSystem::ReplaceTags(
      "<color=red>-" + N(static_cast<float>(count)) + "</color> [stat_army]\t<color=green>+" +
      N(static_cast<float>(count) * GetDismissPrice()) + " [stat_gold]</color>"));
}

void OverviewArmyOption::Dismiss() {
  // Taken before the army shrinks, because the count is worked out from the current number of
  // soldiers and would come out lower afterwards.
  const int count = DismissedCount();
  if (count <= 0) return;
  const float price = GetDismissPrice();
  Stats().AddArmy(-static_cast<float>(count));
  Stats().AddGold(price * static_cast<float>(count), true);
  Show();
}

}  // namespace halcyon
