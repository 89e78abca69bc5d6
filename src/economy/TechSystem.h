#pragma once

#include <optional>
#include <string_view>

#include "economy/TreeSystem.h"
#include "state/GameState.h"

namespace halcyon {

// Owns the technologies, which are bought with culture.
class TechSystem final : public TreeSystem<TechContext> {
 public:
  explicit TechSystem(ITreeMenu& menu) : TreeSystem(State().Techs, menu) {}

  void Initialize() override;

  // False for an id that this city lacks.
  bool IsResearched(std::string_view techId) const;
  bool CanResearch(const TechContext& src, bool ignoreCost) const;
  int CanResearchCount() const;
  bool CanResearchAny() const { return CanResearchCount() > 0; }
  int GetResearchCultureCost(const Tech& tech) const;
  bool WaitsForWorldMap(const Tech& tech) const;
  bool MaxLevelReached(const TechContext& ctx) const;
  // The measure by which events give and take culture: the dearest technology so far.
  int CultureReward() const;
  // The technology that this kind of specialist still waits for.
  std::optional<std::string_view> HasToResearchTechToUnlockStat(SpecialStat stat) const;
  // The first level not yet researched on the way to this one through what each needs: itself once all of that is
  // known, and nothing for an id that this city lacks.
  const TechContext* NextStepTowards(std::string_view techId) const;

  void SelectTech(TechContext& src);
  bool CanResearchSelectedTech() const { return Selected() && CanResearch(*Selected(), false); }

  // None of these asks CanResearch. The first is the menu's button: it buys the selected technology.
  void ResearchTech();
  void ResearchTech(TechContext& src, bool forCost);
  void ResearchTech(std::string_view techId, bool forCost);

 private:
  void RaiseResearchLevel();
};

inline TechSystem& Techs() { return GameSystem::Require<TechSystem>(); }

}  // namespace halcyon
