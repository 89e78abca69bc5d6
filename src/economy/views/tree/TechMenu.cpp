/*
 * Feeds the shared tree menu with technologies, with culture as the purse. The base class asks for
 * levels and texts as it redraws, and hands over selection and purchase, which the tech system
 * carries out. The text for one technology is put together from its gains, its state and what its
 * research still needs.
 */
#include "economy/views/tree/TechMenu.h"

#include <fmt/format.h>

#include "economy/StatSystem.h"
#include "economy/TechSystem.h"
#include "services/LocalizationSystem.h"
#include "services/TooltipSystem.h"

namespace halcyon {
namespace {

// Meant for a list that is not empty; an empty one would leave the label and its colon bare.
std::string ListUnlockedBuildings(const Tech& tech) {
  std::vector<std::string> names;
  for (const Construction* building : tech.UnlockConstructions) {
    names.push_back(Texts().GetConstructionName(building->Id, building->Level));
  }
  return fmt::format("{}: {}", Text("common_unlock_constructions"), fmt::join(names, ", "));
}

}  // namespace

// With the whole line described, a finished line of several levels still shows the level below
// beside its last one. Held input closes the details on each platform, not on mobile alone.
TechMenu::TechMenu(Node* parent)
    : TreeMenu(parent, {.TitleKey = "common_tech_menu_title",
                        .ActionKey = "tech_menu_research",
                        .LastLevelKey = "tech_lastLevel",
                        .DescribesWholeLine = true,
                        .AnyInputHidesDetails = true}) {}

void TechMenu::Show() {
  currentDescr()->SetText(Text("SELECT TECH"));
  TreeMenu::Show();
}

// The gains are gathered first and joined afterwards, so that one that is missing leaves no blank
// line.
std::string TechMenu::GetDescription(const TechContext& src) {
  const Tech& tech = src.Model();
  std::vector<std::string> gains;
  if (const std::string key = "tech_descr_" + tech.Id; Texts().HasText(key))
    gains.push_back("<i>" + Text(key) + "</i>");
  if (!tech.Effects.empty()) gains.push_back(Texts().ConvertEffects(tech.Effects));
  if (!tech.UnlockConstructions.empty()) gains.push_back(ListUnlockedBuildings(tech));

  const bool done = IsDone(src);
  const std::string conditions = GetConditions(src);
  return Heading(Texts().GetTechName(tech.Id, tech.Level), done, done ? "tech_unlocked" : "tech_locked") +
         Colored(TooltipSystem::TextBonusesColor, fmt::format("{}", fmt::join(gains, "\n"))) +
         (conditions.empty() ? "" : "\n" + conditions);
}

// Waiting for the world map is tested first and shuts out the cost line. After that, a finished
// technology has nothing left to ask for and gets an empty text, for which GetDescription adds no
// line break either.
std::string TechMenu::GetConditions(const TechContext& src) {
  const std::string lead = Text("common_conditions") + ": ";
  if (Techs().WaitsForWorldMap(src.Model())) return Colored(ConditionColor(false), lead + Text("event_title_21"));
  if (Techs().MaxLevelReached(src) || IsDone(src)) return {};

  const auto cost = static_cast<float>(Techs().GetResearchCultureCost(src.Model()));
  const std::string costLine = Colored(ConditionColor(Stats().Culture().CurValue.Value() >= cost),
                                       Text("common_req_tech_cost", Texts().ReplaceNumber(cost)));
  return Colored(TooltipSystem::TextDetailsColor, lead + costLine);
}

std::vector<TreeLevel> TechMenu::Levels() const {
  std::vector<TreeLevel> levels;
  for (const TechContext& level : State().Techs) {
    const Tech& tech = level.Model();
    // The slot serves as the cell, so technologies that share a slot make up one card. Open leaves
    // the price aside and Ready counts it: with 80 culture against a cost of 100, and nothing else
    // in the way, a level is Open but not Ready.
    levels.push_back({.Record = &tech,
                      .Cell = tech.Slot,
                      .Name = LineName("tech_title_", tech),
                      .Ground = tech.Background,
                      .Cost = static_cast<float>(Techs().GetResearchCultureCost(tech)),
                      .Done = IsDone(level),
                      .Marked = level.Marked.Value(),
                      .Open = Techs().CanResearch(level, true),
                      .Ready = Techs().CanResearch(level, false)});
  }
  return levels;
}

const StatContext& TechMenu::Purse() const { return Stats().Culture(); }

std::string TechMenu::Describe(const TreeRecord& level) const { return GetDescription(*Techs().FindContext(level.Id)); }

void TechMenu::UpdateInfo() {
  info()->SetText(Text("research_total_culture", Texts().ReplaceNumberTruncated(Purse().CurValue.Value())));
}

// Expects a level from the tree, whose id the tech system can find again.
void TechMenu::Select(const TreeRecord& level) { Techs().SelectTech(*Techs().FindContext(level.Id)); }

void TechMenu::BuySelected() { Techs().ResearchTech(); }

}  // namespace halcyon
