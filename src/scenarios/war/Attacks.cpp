/*
 * Carries out the coalition's march on the player's city and the player's own raid, invasion or
 * ambush on another city. Both events keep their orders on the shared blackboard and look cities
 * up again by id when they need them, because a city can leave the map in between. The base class
 * drives them: opening the window fills in the two sides, and a fight then charges casualties,
 * opens the report and applies what was at stake, in that order. In the player's attack, building
 * the enemy side also records which city is really fought, and the later steps depend on that
 * record.
 */
#include "scenarios/war/Attacks.h"

#include <array>
#include <cmath>

#include "economy/TechSystem.h"
#include "platform/Random.h"
#include "services/SoundSystem.h"
#include "services/TooltipSystem.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// Must stay equal to FightCard in BattleEvent.cpp: ResolveAction tests the index here and then
// hands the same index to the base class.
enum Card { AttackCard = 1 };

// What the coalition means to carry off; the numbers are those of its stored loss kind.
enum class Threat { People = 1, Stores, Learning, Everything };

constexpr float PeopleTaken = 0.5f;
constexpr float UpkeepTurnsTaken = 10;
// Both the starting amount and the floor of the stored loss. Half of 1000 people is 500, but half
// of 8 is 4, which is raised to 5.
constexpr float LeastLoss = 5;

// A battle that the player starts costs this much goodwill with the side it fights.
constexpr float RelationCost = 5;
// An ambush catches so much of the army asleep, whatever the fight gave.
constexpr float AmbushKill = 0.75f;

// The share of the defenders' strength that each order meets.
float Engaged(AttackType type) {
  // Scales power alone; the window still shows the full army. With 1000 soldiers and a modifier of
  // 1.2, an ambush meets 300, a raid 600 and an invasion 1200.
  if (type == AttackType::Ambush) return 0.25f;
  return IsRaid(type) ? 0.5f : 1.0f;
}

// After a defeat a city calls up its men: so many of its people take up arms, and so many stay at home.
struct Levy {
  // Both shares are taken from the same population, and they need not add up to 1: the Arab levy
  // arms twice the people and still leaves all of them at home.
  float ToArms;
  float AtHome;
};
constexpr Levy CommonLevy{0.1f, 0.9f};
constexpr Levy GreatLevy{0.2f, 0.8f};
// The Arabs answer a defeat with twice their people under arms, until their world divides.
constexpr Levy ArabLevy{2, 1};
constexpr std::array<std::string_view, 2> GreatLevyCities{"athens", "pella"};
constexpr float RomanLegions = 1'500'000;

void Call(CityContext& city, Levy levy) {
  // Read once before either write, so that the men called up and the people left are reckoned from
  // the same number.
  const float people = city.Population.Value();
  city.Army.Add(people * levy.ToArms);
  city.Population.SetValue(people * levy.AtHome);
}

Sprite ShieldOf(const CityContext& city) {
  const bool fallen = city.Model().Id == "rome" && Blackboard().IsRomeFailed;
  return fallen ? city.Model().SecondIcon : city.Model().Icon;
}

std::string CityNameId(const CityContext& city) { return "city_name_" + city.Model().Id; }

// The diplomacy menu's open city shows what the battle left of it.
void RefreshAfterBattle() {
  Stats().UpdateTradeBonuses();
  Diplomacy().UpdateArmyPowers();
  if (CityContext* selected = Diplomacy().SelectedCity()) selected->NotifySubscribers();
}

// An invasion that takes the city's last defences makes it a colony.
bool Conquers(const CityContext& target) {
  // The + 1 counts the invasion being reported on top of the level stored so far. If
  // ConqueredLevel were 3, a city at level 2 would pass. ConquerFromOneAttack skips this count.
  return Game().ConquerFromOneAttack || target.ConquerLevel.Value() + 1 >= DiplomacySystem::ConqueredLevel;
}

}  // namespace

// The coalition's attack.

void EnemyAttacksPlayer::RunEffect() const {
  GameContext& game = Game();
  game.EnemyAttackLifetime = SafeAdd(game.EnemyAttackLifetime, Duration);

  // The drawn number has three uses, so the enum values cannot change freely: it is cast to Threat
  // here, cast to LossType in ChargeLosses, and shifted into a text id in Describe.
  const auto threat = static_cast<Threat>(Random::Rules().Range(1, 5));
  float amount = LeastLoss;
  switch (threat) {
    case Threat::People: amount = Stats().Population().CurValue.Value() * PeopleTaken; break;
    case Threat::Stores: amount = game.ConstructionUpkeepTotal.Value() * UpkeepTurnsTaken; break;
    case Threat::Learning: amount = static_cast<float>(Techs().CultureReward()); break;
    // Has no single amount, so the stored reward stays at LeastLoss and the texts for this threat
    // name no number.
    case Threat::Everything: break;
  }

  BlackboardContext& board = Blackboard();
  board.EnemyAttackType = static_cast<int>(threat);
  board.EnemyAttackReward = std::max(LeastLoss, amount);
  // Stored as an id rather than a pointer, so that Leader can notice later that the city is gone.
  // An empty id means that no leader was found.
  const CityContext* leader = Diplomacy().GetStrongestCityAtCoalition();
  board.EnemyAttackFromCityId = leader ? leader->Model().Id : "";
  // Cleared for the new attack; a flag left from an earlier one would keep EndEffect from opening
  // the battle window.
  board.EnemyAttackAborted = false;
}

// A coalition whose leader has left the map breaks up.
void EnemyAttacksPlayer::UpdateEventEffect() const {
  if (!Leader()) EventSystem().AbortEvent(*this);
}

void EnemyAttacksPlayer::EndEffect() const {
  GameContext& game = Game();
  game.EnemyAttackLifetime = SafeAdd(game.EnemyAttackLifetime, Duration);
  if (!Blackboard().EnemyAttackAborted && Leader()) EventSystem().ShowEventInQueue(Id);
}

EventWindow EnemyAttacksPlayer::ShowEffect() const {
  Diplomacy().UpdateCoalitionPower();
  // Without a leader the window gets no cards, and returning here keeps EnemySide, EnemyShield and
  // Describe from dereferencing null.
  if (!Leader()) return {BadNews("event_7_title"), Text("event_7_descr_9")};
  return BattleEvent::ShowEffect();
}

BattleEvent::Enemy EnemyAttacksPlayer::EnemySide() const {
  const GameContext& game = Game();
  // The fields go by position: name, shield index, army, modifier, power. The index stays 0
  // because EnemyShield takes the picture from the leader instead.
  return {CityNameId(*Leader()), 0, game.CoalitionAttackArmy.Value(), game.CoalitionAttackModifier.Value(),
          game.CoalitionAttack.Value()};
}

Sprite EnemyAttacksPlayer::EnemyShield(const Enemy& /*enemy*/) const { return ShieldOf(*Leader()); }

EventText EnemyAttacksPlayer::Describe() const {
  const bool alone = Game().CoalitionCityAmount.Value() < 2;
  // Threats 1 to 4 map to texts 3 to 6, so People gives event_7_descr_3 and Everything gives
  // event_7_descr_6.
  const std::string aim = Text("event_7_descr_" + std::to_string(Blackboard().EnemyAttackType + 2));
  const std::string text = Text(alone ? "event_7_descr_2" : "event_7_descr_1", Text(CityNameId(*Leader())), aim) +
                           "\n" + Text("event_7_descr_7", LossLine());
  return {BadNews("event_7_title"), text};
}

std::string EnemyAttacksPlayer::LossLine() const {
  const BlackboardContext& board = Blackboard();
  const char* icon = "";
  switch (static_cast<Threat>(board.EnemyAttackType)) {
    case Threat::People: icon = " [stat_popl]"; break;
    case Threat::Stores: icon = " [stat_prod]"; break;
    case Threat::Learning: icon = " [stat_cult]"; break;
    case Threat::Everything: return Text("event_7_descr_8");
  }
  return LocalizationSystem::ReplaceTags("-" + Texts().ReplaceNumber(board.EnemyAttackReward) + icon);
}

std::string EnemyAttacksPlayer::YieldEffect() const {
  return WayOutWords(/*costsTheCity=*/true, /*failsTheTrial=*/false);
}

void EnemyAttacksPlayer::ChargeBattle(const BattleResult& result) const {
  Diplomacy().KillCoalitionArmy(SafeFloorToInt(result.EnemyCasualty), BattleType::Attack);
}

void EnemyAttacksPlayer::FollowBattle(const BattleResult& result) const {
  // The stake is charged only after the report has been opened. That works because StatusLines
  // reads the stored reward, not the changed stats.
  if (!result.IsPlayerWin) ChargeLosses();
  RefreshAfterBattle();
}

void EnemyAttacksPlayer::Yield() const {
  GameContext& game = Game();
  game.EnemyAttackLifetime = SafeAdd(game.EnemyAttackLifetime, Duration);
  Sounds().PlayEventSound(EventType::Negative);
  ChargeLosses();
}

void EnemyAttacksPlayer::ChargeLosses() const {
  const BlackboardContext& board = Blackboard();
  Stats().ApplyBattleCasualties(static_cast<LossType>(board.EnemyAttackType), board.EnemyAttackReward);
}

EventText EnemyAttacksPlayer::ShowResult() const {
  const BattleResult& result = _battleResult;
  const std::string& color = result.IsPlayerWin ? TooltipSystem::TextBonusesColor : TooltipSystem::TextRequireColor;
  const std::string outcome = BattleSystem::GetBattleResult(result.PlayerCasualty, result.EnemyCasualty, false,
                                                            result.Attacker.IsPlayer, result.IsPlayerWin);
  return {Colored(color, outcome), BattleEvent::ShowResult().Text};
}

std::vector<std::string> EnemyAttacksPlayer::StatusLines(const BattleResult& result) const {
  if (result.IsPlayerWin) return {Text("battle_result_status_1")};
  const BlackboardContext& board = Blackboard();
  // Shown as what the city lost.
  const std::string loss = Texts().ReplaceNumber(-board.EnemyAttackReward);
  switch (static_cast<Threat>(board.EnemyAttackType)) {
    case Threat::People: return {Text("battle_result_status_2", loss)};
    case Threat::Stores: return {Text("battle_result_status_3", loss)};
    case Threat::Learning: return {Text("battle_result_status_11", loss)};
    case Threat::Everything: break;
  }
  return {Text("battle_result_status_12")};
}

CityContext* EnemyAttacksPlayer::Leader() {
  const std::string& id = Blackboard().EnemyAttackFromCityId;
  return id.empty() ? nullptr : Diplomacy().FindCityContext(id);
}

// The player's attack.

EventWindow PlayerAttacksCity::ShowEffect() const {
  if (!Target()) return {GoodNews("event_9_title"), Text("event_9_descr_8")};
  return BattleEvent::ShowEffect();
}

BattleEvent::Enemy PlayerAttacksCity::EnemySide() const {
  Diplomacy().UpdateCoalitionPower();
  const CityContext& target = *Target();
  const AttackType type = Blackboard().PlayerCityAttackType;
  const float engaged = Engaged(type);
  // Remembered for ChargeBattle, which picks by it whose army bears the casualties.
  _attackedNotCoalition = DiplomacySystem::IsCityNotAtCoalition(target, type);

  const GameContext& game = Game();
  const CityContext* strongest = _attackedNotCoalition ? nullptr : Diplomacy().GetStrongestCityAtCoalition();
  if (!strongest) {
    _attackedCityId = target.Model().Id;
    const CityType cityType = target.Model().CityType;
    // War and trade cities defend with professionals, the others with militia, and the army type
    // decides the bonus. A bonus of 0.2 becomes a modifier of 1.2.
    const ArmyType army = cityType == CityType::War || cityType == CityType::Trade ? ArmyType::Pro : ArmyType::Militia;
    const float modifier = 1 + BattleSystem::GetEnemyPowerModifier(army, BattleType::Defense);
    const float soldiers = target.Army.Value();
    return {CityNameId(target), 0, soldiers, modifier, engaged * modifier * soldiers};
  }
  // The player chose the target, but the coalition's strongest city answers for it: it lends its
  // name and shield and later takes the goodwill cost and the levy, while the battle's result is
  // still applied to the target.
  _attackedCityId = strongest->Model().Id;
  return {CityNameId(*strongest), 0, game.CoalitionDefenseArmy.Value(), game.CoalitionDefenseModifier.Value(),
          engaged * game.CoalitionDefense.Value()};
}

Sprite PlayerAttacksCity::EnemyShield(const Enemy& /*enemy*/) const {
  const CityContext* attacked = Attacked();
  return attacked ? ShieldOf(*attacked) : Sprite{};
}

EventText PlayerAttacksCity::Describe() const {
  const BlackboardContext& board = Blackboard();
  const auto block = [](std::string_view first, const std::string& second) {
    return LocalizationSystem::ReplaceTags(Colored("green", Text(first) + "\n" + second));
  };
  std::string order;
  if (IsRaid(board.PlayerCityAttackType)) {
    order = block("event_9_descr_6", Text("event_9_descr_7", board.PlayerCityAttackRewardText));
  } else if (board.PlayerCityAttackType == AttackType::Invade) {
    order = block("event_9_descr_2", Text("event_9_descr_3"));
  } else if (board.PlayerCityAttackType == AttackType::Ambush) {
    order = block("event_9_descr_4", Text("event_9_descr_5"));
  }
  // _attackedCityId is already set here because the base ShowEffect fills in the sides, through
  // EnemySide, before it asks for the text.
  return {GoodNews("event_9_title"), Text("event_9_descr_1", Texts().GetCityName(_attackedCityId), order)};
}

// Turning back costs nothing, unlike giving way to an enemy at the walls.
std::string PlayerAttacksCity::YieldEffect() const {
  return WayOutWords(/*costsTheCity=*/false, /*failsTheTrial=*/false);
}

void PlayerAttacksCity::ResolveAction(int index) const {
  CityContext* attacked = Attacked();
  if (index == AttackCard && attacked) {
    const AttackType type = Blackboard().PlayerCityAttackType;
    // An invasion or an ambush costs goodwill in any case, a raid only with a city whose flag asks
    // for it. The cost falls before the fight, so a win and a loss cost the same.
    if (!IsRaid(type) || attacked->DecreaseRelationsFromRaid) {
      Diplomacy().AddCityRelationToPlayer(*attacked, -RelationCost);
    }
  }
  BattleEvent::ResolveAction(index);
  Diplomacy().UpdateStatIcons();
}

void PlayerAttacksCity::ChargeBattle(const BattleResult& result) const {
  // One general is spent on the attack, won or lost, even if the target turns out to be gone.
  Game().Generals.Add(-1);
  CityContext* target = Target();
  if (!target) return;
  // Fight passes _battleResult itself as the parameter, so the write below also changes what
  // FollowBattle receives. Of 1001 soldiers 750.75 would fall, which is shown as 750; the count
  // must be taken before the army shrinks.
  if (Blackboard().PlayerCityAttackType == AttackType::Ambush) {
    // The result window shows what the ambush took, not what the fight gave.
    _battleResult.EnemyCasualty = std::floor(target->Army.Value() * AmbushKill);
    Diplomacy().KillCityArmy(*target, AmbushKill);
  } else if (_attackedNotCoalition) {
    // A city without soldiers has none to lose.
    const float soldiers = target->Army.Value();
    // KillCityArmy is given a share here, not a head count: 300 fallen out of 1200 is passed as
    // 0.25.
    Diplomacy().KillCityArmy(*target, soldiers > 0 ? result.EnemyCasualty / soldiers : 0);
  } else {
    Diplomacy().KillCoalitionArmy(SafeFloorToInt(result.EnemyCasualty), BattleType::Defense);
  }
}

void PlayerAttacksCity::FollowBattle(const BattleResult& result) const {
  CityContext* target = Target();
  CityContext* attacked = Attacked();
  if (result.IsPlayerWin && target) {
    const BlackboardContext& board = Blackboard();
    Diplomacy().ApplyBattleResult(*target, board.PlayerCityAttackType, board.PlayerCityAttackReward, true);
    if (attacked) {
      // Comes after the result is applied, so the levy is reckoned from the people that are left.
      // An ambush brings no levy.
      if (board.PlayerCityAttackType != AttackType::Ambush) Reinforce(*attacked, *target);
      if (attacked->Model().Id == board.InsultCityId && EventSystem().IsEventStarted("Revenge")) {
        // Set before the event is ended, so that whatever its ending runs can already see the
        // success.
        Blackboard().PlayerRevengeAttackSucceeded = true;
        EventSystem().EndEvent("Revenge");
      }
    }
  }
  RefreshAfterBattle();
}

// The beaten side fills its ranks again from its people.
void PlayerAttacksCity::Reinforce(CityContext& attacked, CityContext& target) const {
  const bool legions =
      Game().IsWorldOpened() && target.Model().Id == "rome" && EventSystem().IsEventStarted("RiseOfRome");
  if (legions) {
    // The legions replace the levy instead of adding to it: the return skips the calls below, so
    // no population is spent on them.
    target.Army.Add(RomanLegions);
    return;
  }
  Call(attacked, CommonLevy);
  const std::string& id = attacked.Model().Id;
  if (Game().OpenedMapId.Value() == OpenedMap::Greece && std::ranges::count(GreatLevyCities, id) > 0) {
    Call(attacked, GreatLevy);
  }
  if (DiplomacySystem::IsArabicCity(attacked)) {
    // Levies stack, each on the people left by the one before. From 1000 people the common levy
    // takes 100. Before the divide 1800 more soldiers follow and 900 people stay; after it 180
    // follow and 720 stay.
    if (EventSystem().IsEventStarted("ArabicDivide")) {
      Call(attacked, GreatLevy);
    } else {
      Call(attacked, ArabLevy);
    }
  }
}

std::vector<std::string> PlayerAttacksCity::StatusLines(const BattleResult& result) const {
  if (!result.IsPlayerWin) return {Text("battle_result_status_4")};
  const BlackboardContext& board = Blackboard();
  const std::string attacked = Texts().GetCityName(_attackedCityId);
  switch (board.PlayerCityAttackType) {
    case AttackType::RaidPopulation:
    case AttackType::RaidCulture:
    case AttackType::RaidProduction:
    case AttackType::RaidGold: return {Text("battle_result_status_5", board.PlayerCityAttackRewardText)};
    case AttackType::Ambush: return {Text("battle_result_status_30", attacked)};
    case AttackType::Invade: {
      const CityContext* target = Target();
      // A conquest is reported under the target's name, a lesser success under the name of the
      // side fought.
      if (target && Conquers(*target)) return {Text("battle_result_status_6", Texts().GetCityName(target->Model().Id))};
      return {Text("battle_result_status_7", attacked)};
    }
    case AttackType::None: break;
  }
  return {};
}

CityContext* PlayerAttacksCity::Target() { return Diplomacy().FindCityContext(Blackboard().PlayerCityAttackId); }

CityContext* PlayerAttacksCity::Attacked() const {
  return _attackedCityId.empty() ? nullptr : Diplomacy().FindCityContext(_attackedCityId);
}

}  // namespace halcyon
