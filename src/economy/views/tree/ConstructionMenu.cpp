/*
 * Feeds the shared tree menu with buildings, with production as the purse. The base class asks for
 * levels, labels and descriptions as it redraws, and hands over selection and purchase, which go
 * on to the construction system. Levels takes a fresh snapshot on each call, so the cards show the
 * state as of the last redraw.
 */
#include "economy/views/tree/ConstructionMenu.h"

#include "economy/ConstructionSystem.h"
#include "economy/StatSystem.h"
#include "services/LocalizationSystem.h"
#include "services/TooltipSystem.h"

namespace halcyon {
namespace {

// Army and defence share one ground, and a group without a case gets the civic one.
Sprite GroundOf(ConstructionGroup group) {
  switch (group) {
    case ConstructionGroup::Food: return {"grounds/food"};
    case ConstructionGroup::Sea: return {"grounds/sea"};
    case ConstructionGroup::Production: return {"grounds/craft"};
    case ConstructionGroup::Culture: return {"grounds/culture"};
    case ConstructionGroup::Gold: return {"grounds/gold"};
    case ConstructionGroup::Army:
    case ConstructionGroup::Defense: return {"grounds/war"};
    default: return {"grounds/civic"};
  }
}

}  // namespace

// With these traits a finished line of several levels is described by its top level alone, and
// away from mobile held input leaves the details open.
ConstructionMenu::ConstructionMenu(Node* parent)
    : TreeMenu(parent, {.TitleKey = "common_construction_menu_title",
                        .ActionKey = "construction_menu_build",
                        .LastLevelKey = "construction_lastLevel",
                        .DescribesWholeLine = false,
                        .AnyInputHidesDetails = false}) {}

// A finished building drops the cost and the conditions but keeps its upkeep line.
std::string ConstructionMenu::GetDescription(const ConstructionContext& src) {
  const Construction& building = src.Model();
  const bool done = IsDone(src);
  std::string text = Heading(Texts().GetConstructionName(building.Id, building.Level), done,
                             done ? "construction_unlocked" : "construction_locked") +
                     Colored(TooltipSystem::TextBonusesColor, Texts().ConvertEffects(building.Effects));
  if (!done) {
    const float cost = Constructions().GetConstructionCost(building);
    // Having exactly enough counts as met: a cost of 50 with 50 production gets the colour of a
    // met condition.
    text += "\n" + Colored(ConditionColor(Stats().Production().CurValue.Value() >= cost),
                           Text("construction_cost", Texts().ReplaceNumber(cost)));
  }
  const auto upkeep = static_cast<float>(Constructions().GetConstructionUpkeep(src));
  text += "\n" + Colored(TooltipSystem::TextRequireColor, Text("construction_upkeep", Texts().ReplaceNumber(upkeep)));
  return done ? text : text + GetConditions(src);
}

// Empty when no technology unlocks the building, so that no bare lead is printed. The condition
// carries its own colour inside the outer one, so it can show as met while the lead keeps the
// colour of a requirement.
std::string ConstructionMenu::GetConditions(const ConstructionContext& src) {
  const TechContext* tech = Constructions().FindUnlockingTech(src.Model());
  if (!tech) return {};
  const std::string name = Texts().GetTechName(tech->Model().Id, tech->Model().Level);
  const std::string condition = Colored(ConditionColor(IsDone(*tech)), Text("construction_condition_tech", name));
  return "\n" + Colored(TooltipSystem::TextRequireColor, Text("common_conditions") + ": " + condition);
}

std::vector<TreeLevel> ConstructionMenu::Levels() const {
  std::vector<TreeLevel> levels;
  for (const ConstructionContext& level : State().Constructions) {
    const Construction& building = level.Model();
    // CanBuild is asked twice. With true it leaves the price aside and fills Open; with false it
    // counts the price and fills Ready. A building that lacks nothing but production is therefore
    // Open and not Ready.
    levels.push_back({.Record = &building,
                      .Cell = building.Cell,
                      .Name = LineName("construction_title_", building),
                      .Ground = GroundOf(building.Group),
                      .Cost = Constructions().GetConstructionCost(building),
                      .Done = IsDone(level),
                      .Marked = level.Marked.Value(),
                      .Open = Constructions().CanBuild(level, true),
                      .Ready = Constructions().CanBuild(level, false)});
  }
  return levels;
}

const StatContext& ConstructionMenu::Purse() const { return Stats().Production(); }

// Expects a level that came from Levels, whose id leads back to a context.
std::string ConstructionMenu::Describe(const TreeRecord& level) const {
  return GetDescription(*Constructions().FindContext(level.Id));
}

// The base class runs this on each refresh, before it fills the cards.
void ConstructionMenu::UpdateInfo() {
  info()->SetText(Text("construction_menu_production", Texts().ReplaceNumberTruncated(Purse().CurValue.Value())));
  _upkeep.SetText(Text("construction_menu_upkeep", Texts().ReplaceNumber(Game().ConstructionUpkeep.Value())));
}

void ConstructionMenu::Select(const TreeRecord& level) {
  Constructions().SelectConstruction(*Constructions().FindContext(level.Id));
}

void ConstructionMenu::BuySelected() { Constructions().BuildConstruction(true); }

}  // namespace halcyon
