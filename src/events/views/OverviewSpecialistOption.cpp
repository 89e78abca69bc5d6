/*
 * Lists the specialists with the wait for the next of each kind, and lets the player turn two of
 * one kind into one of another or buy one for gold. The choice rows store only an index; their
 * OnChosen callbacks make the panel rewrite the matching option and switch its button on or off.
 * Retrain and Hire change the counts directly and then call Show, so that counts, price and
 * buttons are all worked out again from the new state.
 */
#include "events/views/OverviewSpecialistOption.h"

#include "economy/StatSystem.h"
#include "economy/TechSystem.h"
#include "services/Colored.h"
#include "services/IconTags.h"
#include "services/SoundSystem.h"
#include "state/Content.h"
#include "world/DiplomacySystem.h"
#include "world/RegionSystem.h"

namespace halcyon {
namespace {

// An index in these views is a place in this array and not a SpecialStat value. KindAt turns the
// one into the other, and throws for an index outside the array.
constexpr std::array ShownKinds{SpecialStat::Settler, SpecialStat::Scout, SpecialStat::Trader, SpecialStat::General,
                                SpecialStat::Envoy};

SpecialStat KindAt(int index) { return ShownKinds.at(index); }

std::string_view IdOf(SpecialStat kind) { return StatIds::Specialists[static_cast<std::size_t>(kind)]; }

// What keeps more of this kind from coming, besides a technology.
std::optional<std::string> Blocker(SpecialStat kind) {
  switch (kind) {
    case SpecialStat::Settler:
      // A settler is held back only when both fail: no colony city yet and no region left to
      // colonize. Either one is enough to lift the condition.
      if (Game().ColonyCities <= 0 && !Regions().HasAnyRegionToColonize()) return Text("stat_turns_explored_colony");
      return std::nullopt;
    case SpecialStat::Scout: return std::nullopt;
    default:
      if (!Diplomacy().HasAnyExploredCity()) return Text("stat_turns_explored_city");
      return std::nullopt;
  }
}

}  // namespace

const Stat& SpecialistShown(int index) { return *Records().Specialists[static_cast<std::size_t>(KindAt(index))]; }

void SpecialistItemView::Setup(const Stat& stat) {
  _icon.Setup(stat);
  // The place of the id in StatIds::Specialists is cast to the enum, so the two must keep the same
  // order. A stat that is not a specialist gets its icon only, and the texts stay as they were.
  const auto* const found = std::ranges::find(StatIds::Specialists, stat.Id);
  if (found == StatIds::Specialists.end()) return;
  const auto kind = static_cast<SpecialStat>(found - StatIds::Specialists.begin());

  const int count = Stats().GetSpecialist(kind).Value();
  _title.SetText(
      LocalizationSystem::ReplaceTags(Text("stat_name_" + stat.Id) + "\n" + Colored("green", std::to_string(count))));
  _descr.SetText(Text("stat_descr_" + stat.Id));

  std::vector<std::string> conditions;
  if (std::optional<std::string> blocker = Blocker(kind)) conditions.push_back(std::move(*blocker));
  if (const auto tech = Techs().HasToResearchTechToUnlockStat(kind)) {
    conditions.push_back(Text("stat_turns_researched_tech", Texts().GetTechName(*tech, 1)));
  }
  if (conditions.empty()) {
    const GameContext& game = Game();
    const int turns = game.GetSpecialStatTurns(kind);
    // With 10 turns for a specialist and 4 already in SpecialStatTurns, the text receives 6 and
    // 10.
    _amount.SetText(Text("overview_turns_until_specialist", SafeSubtract(turns, game.SpecialStatTurns[kind]), turns));
    return;
  }
  std::string text = Text("stat_turns_conditions") + " " + conditions.front();
  for (std::size_t i = 1; i < conditions.size(); ++i) text += ", " + conditions[i];
  _amount.SetText(std::move(text));
}

SpecialistChoiceView::SpecialistChoiceView(Node* parent) : Node(parent) {
  for (int i = 0; i < static_cast<int>(ShownKinds.size()); ++i) {
    StatToggleView& view = _toggles.Add();
    view.Setup(SpecialistShown(i));
    // A tap on the chosen toggle leaves it on.
    view.toggle()->OnValueChanged = [this, i](bool on) {
      // The choice is stored before OnChosen runs, because the listeners read Chosen() to rewrite
      // their option. When a tap switches the chosen toggle off, Choose switches it on again and
      // this call reports nothing.
      Choose(i);
      if (on && OnChosen) OnChosen();
    };
  }
  Choose(0);
}

void SpecialistChoiceView::Choose(int index) {
  _chosen = index;
  for (int i = 0; i < _toggles.Count(); ++i) _toggles.At(i).toggle()->SetOn(i == index);
}

OverviewSpecialistOption::OverviewSpecialistOption(Node* parent) : Node(parent) {
  SetActive(false);
  for (int i = 0; i < static_cast<int>(ShownKinds.size()); ++i) _specialists.Add();
  _retrainOption.button()->OnClick = [this] {
    Sounds().PlaySound(SoundEffect::UIChange);
    Retrain();
  };
  _hireOption.button()->OnClick = [this] {
    Sounds().PlaySound(SoundEffect::UIChange);
    Hire();
  };
  _retrainFromGroup.OnChosen = [this] { UpdateRetrain(); };
  _retrainToGroup.OnChosen = [this] { UpdateRetrain(); };
  _hireGroup.OnChosen = [this] { UpdateHire(); };
}

void OverviewSpecialistOption::Show() {
  // Choosing the stored index again brings the toggles back in step with it before the options are
  // written from it.
  for (SpecialistChoiceView* group : {&_retrainFromGroup, &_retrainToGroup, &_hireGroup})
    group->Choose(group->Chosen());
  _retrainTitle.SetText(Text("diplomacy_train_option_1"));
  _retrainFrom.SetText(Text("diplomacy_train_option_2"));
  _retrainTo.SetText(Text("diplomacy_train_option_3"));
  UpdateRetrain();
  _hireTitle.SetText(Text("diplomacy_train_option_5"));
  _hireSelect.SetText(Text("diplomacy_train_option_6"));
  UpdateHire();
  for (int i = 0; i < _specialists.Count(); ++i) _specialists.At(i).Setup(SpecialistShown(i));
  SetActive(true);
}

void OverviewSpecialistOption::UpdateRetrain() {
  const SpecialStat from = KindAt(_retrainFromGroup.Chosen());
  const std::string fromTag = ToIconTag(IdOf(from));
  const std::string toTag = ToIconTag(IdOf(KindAt(_retrainToGroup.Chosen())));
  // Two are spent, so one is not enough: the button is off at 1, and at 2 it leaves none.
  const bool canRetrain = Stats().GetSpecialist(from).Value() > 1;
  _retrainOption.button()->SetInteractable(canRetrain);
  _retrainOption.Setup("<color=green>" + toTag + " +1,</color> <color=red>" + fromTag + " -2</color>",
                       Colored(ColorWord(canRetrain), fromTag + " -2"), Text("diplomacy_train_option_4"));
}

void OverviewSpecialistOption::Retrain() {
  ContextProperty<int>& from = Stats().GetSpecialist(KindAt(_retrainFromGroup.Chosen()));
  // The count is not checked here; the button state set by UpdateRetrain is what keeps it from
  // going below zero.
  from.SetValue(from.Value() - 2);
  // This count is read after the two are taken, so with the same kind on both sides 5 becomes 3
  // and then 4.
  ContextProperty<int>& to = Stats().GetSpecialist(KindAt(_retrainToGroup.Chosen()));
  to.SetValue(SafeAdd(to.Value(), 1));
  Diplomacy().UpdateStatIcons();
  Show();
}

void OverviewSpecialistOption::UpdateHire() {
  const int cost = Game().HireSpecialistCostWithEventsMod();
  // Gold equal to the price is enough, and hiring then leaves nothing.
  const bool canHire = Stats().Gold().CurValue.Value() >= static_cast<float>(cost);
  _hireOption.button()->SetInteractable(canHire);
  _hireOption.Setup("<color=green>" + ToIconTag(IdOf(KindAt(_hireGroup.Chosen()))) + " +1</color>",
                    Colored(ColorWord(canHire), "[stat_gold] -" + Texts().ReplaceNumber(static_cast<float>(cost))),
                    Text("diplomacy_train_option_7"));
}

void OverviewSpecialistOption::Hire() {
  GameContext& game = Game();
  // The gold is taken before HireSpecialistCost is raised, so the player pays the price the button
  // showed and the rise falls on the next hire.
  Stats().AddGold(-static_cast<float>(game.HireSpecialistCostWithEventsMod()), true);
  // The price only grows, and must not wrap round to a gift.
  game.HireSpecialistCost = SafeMultiply(game.HireSpecialistCost, game.HireSpecialistMod);
  ContextProperty<int>& count = Stats().GetSpecialist(KindAt(_hireGroup.Chosen()));
  count.SetValue(SafeAdd(count.Value(), 1));
  Diplomacy().UpdateStatIcons();
  Show();
}

}  // namespace halcyon
