/*
 * Decides which technologies can be researched, prices them in culture and carries out the
 * research. What a technology needs is not stored with it: each one lists those it unlocks, so the
 * checks search all the others for an unfinished one that points to it. Research marks the
 * technology, charges for it and applies its effects before stats, scenario and interface are
 * brought up to date.
 */
#include "economy/TechSystem.h"

#include <algorithm>
#include <string>

#include "economy/EffectSystem.h"
#include "economy/StatSystem.h"
#include "ports/IHud.h"
#include "ports/IScenario.h"
#include "ports/ITutorial.h"
#include "ports/IWorld.h"
#include "services/SoundSystem.h"

namespace halcyon {
namespace {

constexpr int WorldMapTechLevel = 40;
constexpr int TopLevel = 3;
constexpr int SmallestCultureReward = 2;

}  // namespace

void TechSystem::Initialize() {
  GameSystem::Add(*this);
  BindTree(Home().Techs);
}

bool TechSystem::IsResearched(std::string_view techId) const {
  const TechContext* tech = FindContext(techId);
  return tech && IsDone(*tech);
}

// Having exactly the cost is enough. Each technology that unlocks this one must be done, not just
// one of them. Records are matched by address, so src has to be a context of this tree.
bool TechSystem::CanResearch(const TechContext& src, bool ignoreCost) const {
  const Tech& tech = src.Model();
  if (!ignoreCost && Stats().Culture().CurValue.Value() < static_cast<float>(GetResearchCultureCost(tech)))
    return false;

  const auto holdsItBack = [&](const TechContext& other) {
    return !IsDone(other) && std::ranges::count(other.Model().UnlockTeches, &tech) > 0;
  };
  return IsNextInLine(src) && !_contexts.Find(holdsItBack) && !WaitsForWorldMap(tech);
}

// Each technology is checked against the whole stock of culture by itself. With 100 culture and
// two available at 80, the count is 2, though only one can be bought.
int TechSystem::CanResearchCount() const {
  return static_cast<int>(
      std::ranges::count_if(_contexts, [&](const TechContext& tech) { return CanResearch(tech, false); }));
}

int TechSystem::GetResearchCultureCost(const Tech& tech) const {
  // Fractions are dropped: a cost of 50 at a modifier of 0.75 comes to 37.
  return SafeFloorToInt(Game().ResearchCostModifier.Value() * static_cast<float>(tech.Cost));
}

bool TechSystem::WaitsForWorldMap(const Tech& tech) const {
  return tech.RequiredTechLevel >= WorldMapTechLevel && Game().OpenedMapId.Value() == OpenedMap::Greece;
}

bool TechSystem::MaxLevelReached(const TechContext& ctx) const { return ctx.Model().Level == TopLevel; }

int TechSystem::CultureReward() const {
  int reward = SmallestCultureReward;
  for (const TechContext& tech : _contexts) {
    // Priced at the current modifier, so the reward shifts with it even when no research is added.
    if (IsDone(tech)) reward = std::max(reward, GetResearchCultureCost(tech.Model()));
  }
  return reward;
}

std::optional<std::string_view> TechSystem::HasToResearchTechToUnlockStat(SpecialStat stat) const {
  if (stat != SpecialStat::Trader && stat != SpecialStat::General) return std::nullopt;
  const std::string_view techId = stat == SpecialStat::Trader ? "seamanship_1" : "training_1";
  // An empty result covers both a finished technology and a kind that waits for none. The returned
  // view points to a string literal, so it stays valid.
  return IsResearched(techId) ? std::nullopt : std::optional(techId);
}

const TechContext* TechSystem::NextStepTowards(std::string_view techId) const {
  const TechContext* step = FindContext(techId);
  // Walks back one unfinished requirement at a time. If A unlocks B and B unlocks C, with none
  // done, C leads to B and then A; once A is done, it stops at B. The loop ends only if unfinished
  // technologies don't unlock each other in a circle.
  while (step) {
    const Tech* needed = &step->Model();
    const TechContext* missing = _contexts.Find([&](const TechContext& other) {
      return !IsDone(other) && std::ranges::count(other.Model().UnlockTeches, needed) > 0;
    });
    if (!missing) break;
    step = missing;
  }
  return step;
}

void TechSystem::SelectTech(TechContext& src) {
  Select(&src);
  Tutorial().EnableTechMenuHints();
}

void TechSystem::ResearchTech() {
  if (!Selected()) return;
  Sounds().PlaySound(SoundEffect::UITech);
  ResearchTech(*Selected(), true);
}

void TechSystem::ResearchTech(std::string_view techId, bool forCost) {
  if (TechContext* tech = FindContext(techId)) return ResearchTech(*tech, forCost);
  Log::Error("Unknown tech: " + std::string(techId));
}

// There is no check for earlier research, and a second call would count the technology and apply
// its effects again, so pass one that isn't done.
void TechSystem::ResearchTech(TechContext& src, bool forCost) {
  src.Researched.SetValue(true);
  // Charged before the effects are applied, so they can't alter the price of the technology that
  // brings them.
  if (forCost) Stats().AddCulture(-static_cast<float>(GetResearchCultureCost(src.Model())));
  Game().CompletedResearches.Add(1);
  Effects().ApplyEffects(src.Model().Effects, +1);

  Stats().UpdateAllStatViews();
  Stats().UpdateSpecialsStatsCount();
  World().UpdateAlliancePower();
  RaiseResearchLevel();
  Scenario().TryCompleteEvent("ClassicAge", false);
  Scenario().TryCompleteEvent("SpartaReforms", false);
  Hud().UpdateMenuButtonText();

  // Research granted while the menu is closed leaves the hints and the selection alone.
  if (!IsMenuShown()) return;
  Tutorial().DisableTechMenuHints();
  _menu.OnPurchase();
  Select(nullptr);
}

void TechSystem::RaiseResearchLevel() {
  int& level = Game().ResearchMinLevel;
  // Rises by at most one level per research, however far MinLevel is ahead, and doesn't fall. From
  // 0 with MinLevel at 2, the first call reaches 1 and queues the event, and the next reaches 2
  // without it.
  if (level >= MinLevel()) return;
  if (++level == 1) Scenario().ShowEventInQueue("NewLevelResearch");
}

}  // namespace halcyon
