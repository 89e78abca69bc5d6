/*
 * Runs the quests of a war city, four of them as a chain: each EndEffect starts the next by name,
 * from SourceOfSlaves through GreeceHegemon and SpartaReforms to GreeceConquest, which hands over
 * to UnionGreeceBizantia. RunEffect in these four grants a help for the time the quest is open,
 * and EndEffect takes back the same amount before it starts the next, so the two must run as a
 * pair. RaidForSlaves stands outside the chain and only pays a reward.
 */
#include "scenarios/civic/WarQuests.h"

#include "world/DiplomacySystem.h"

namespace halcyon {

// SourceOfSlaves

void SourceOfSlaves::RunEffect() const { AddBonus(Stats().Army(), ArmyBonus); }

bool SourceOfSlaves::CanFinish() const {
  // The lookup may give null, which leaves the quest open. Any status but Independent will do, as
  // long as the city is also unlocked and explored.
  const CityContext* messene = Diplomacy().FindCityContext("messina");
  return messene && messene->Unlocked.Value() && messene->Explored.Value() &&
         messene->Status != CityStatus::Independent;
}

// The helots fill more room than they take at once.
void SourceOfSlaves::EndEffect() const {
  AddBonus(Stats().Army(), -ArmyBonus);
  // The limit grows by 400 before the 200 people arrive, so they are added against the new limit.
  Stats().AddPopulationMax(Population);
  Stats().AddPopulation(static_cast<float>(Slaves));
  Start("GreeceHegemon");
}

std::string SourceOfSlaves::Describe() const {
  return Text("event_131_descr", ArmyBonus * 100, Number(static_cast<float>(Population)),
              Number(static_cast<float>(Slaves)));
}

std::string SourceOfSlaves::Result() const {
  return Text("event_131_result", Number(static_cast<float>(Population)), Number(static_cast<float>(Slaves)));
}

// GreeceHegemon

// The alliance's strength takes the new factor at its next update.
void GreeceHegemon::RunEffect() const { Game().PlayerWarPowerModifier.Add(ArmyBonus); }

bool GreeceHegemon::CanFinish() const { return United() >= Targets; }

void GreeceHegemon::EndEffect() const {
  Game().PlayerWarPowerModifier.Add(-ArmyBonus);
  PayPopulationBeyondLimit(Population);
  Start("SpartaReforms");
}

std::string GreeceHegemon::Describe() const {
  // The relation rate is only reported here; it belongs to GameState and does not follow this
  // quest's tuning.
  return Text("event_132_descr", ArmyBonus * 100, Targets, Number(static_cast<float>(Population)),
              GameState::RelationRateFromGreeceHegemon * 100);
}

std::string GreeceHegemon::Result() const {
  return Text("event_132_result", Targets, Number(static_cast<float>(Population)));
}

// SpartaReforms

void SpartaReforms::RunEffect() const { Game().RaidTotal += RaidBonus; }

// Research done before the quest opened counts too, so the condition may hold from the start.
bool SpartaReforms::CanFinish() const { return IsResearched("diarchy_1"); }

void SpartaReforms::EndEffect() const {
  Game().RaidTotal -= RaidBonus;
  // The limit comes first here as well, so that the 5000 soldiers are added against the raised
  // one.
  Stats().AddArmyMax(static_cast<float>(Army));
  Stats().AddArmy(static_cast<float>(Army));
  Start("GreeceConquest");
}

std::string SpartaReforms::Describe() const {
  return Text("event_133_descr", RaidBonus * 100, Number(static_cast<float>(Army)));
}

std::string SpartaReforms::Result() const { return Text("event_133_result", Number(static_cast<float>(Army))); }

// GreeceConquest

void GreeceConquest::RunEffect() const { Game().ConquerFromOneAttack = true; }

bool GreeceConquest::CanFinish() const {
  // All four conditions must hold at once: ten united cities among ten unlocked ones still leave
  // the quest open until the Scythians are decided.
  return OnTheMapOfGreece() && United() >= Targets && Diplomacy().GetUnlockedCitiesCount() >= Targets &&
         ScythiansDecided();
}

void GreeceConquest::EndEffect() const {
  // This is a plain flag and not a counter, so ending the quest clears it whoever else may have
  // set it.
  Game().ConquerFromOneAttack = false;
  Start("UnionGreeceBizantia");
}

std::string GreeceConquest::Describe() const {
  return Lines(Text("event_134_descr_1"), Text("event_134_descr_3", United(), Targets));
}

std::string GreeceConquest::Result() const { return Lines(Text("event_134_result_1"), Text("event_134_result_3")); }

// RaidForSlaves

bool RaidForSlaves::CanFinish() const {
  return Stats().Population().CurValue.Value() >= static_cast<float>(TargetPopulation);
}

void RaidForSlaves::EndEffect() const {
  // The reward is lasting growth and not people at once: 50000 joins the raw bonus, and the
  // recalculation then brings it into the population figures.
  Game().PopulationGrowthRawBonus.Add(static_cast<float>(RewardPopulation));
  Stats().CalculatePopulation();
}

std::string RaidForSlaves::Describe() const {
  return Text("event_136_descr", Number(GameState::GrowthFromSlaveRaid), Number(static_cast<float>(TargetPopulation)),
              Number(static_cast<float>(RewardPopulation)));
}

std::string RaidForSlaves::Result() const {
  return Text("event_136_result", Number(static_cast<float>(TargetPopulation)),
              Number(static_cast<float>(RewardPopulation)));
}

}  // namespace halcyon
