#pragma once

#include <ranges>
#include <string_view>

#include "core/ContextSystem.h"
#include "ports/IWorld.h"
#include "state/GameState.h"
#include "world/IDiplomacyMenu.h"

namespace halcyon {

// Owns the other cities of the opened map. Each group of operations names the file that holds it.
// What the player can order is in EnvoyOrders, TradeOrders and WarOrders.
class DiplomacySystem final : public ContextSystem<CityContext>, public IMenuSystem, public IWorld {
 public:
  static constexpr float MaxRelation = 10;
  // So many won invasions take a city.
  static constexpr int ConqueredLevel = 3;

  explicit DiplomacySystem(IDiplomacyMenu& menu) : ContextSystem(State().Cities), _menu(menu) {}

  void Initialize() override;
  // A turn in the life of every city.
  void Update() override;

  void ShowMenu() override { _menu.Show(); }
  void HideMenu() override { _menu.Hide(); }
  void UpdateStatIcons() { _menu.UpdateStatIcons(); }
  CityContext* SelectedCity() const { return _menu.SelectedCity(); }
  bool ChatSelected() const { return _menu.IsTabOpen(DiplomacyTab::Chat); }
  bool TradeSelected() const { return _menu.IsTabOpen(DiplomacyTab::Trade); }
  bool WarSelected() const { return _menu.IsTabOpen(DiplomacyTab::War); }
  // Whether the selected city's gift, trade and raid cards can be played.
  bool CanSendGift() const;
  bool CanTrade() const;
  bool CanRaid() const;

  CityContext* FindCityContext(std::string_view modelId) const { return FindContext(modelId); }
  // For a city that the rules name; throws std::logic_error if this map has none.
  CityContext& RequireCity(std::string_view modelId) const;
  static bool IsArabicCity(const CityContext& ctx);
  // Until the Arabic world divides, its cities will not be befriended.
  static bool IsOfUnitedArabs(const CityContext& ctx) { return IsArabicCity(ctx) && !Game().IsArabicDivided; }
  static bool IsHunnicCity(const CityContext& ctx);

  bool HasAnyExploredCity() const override;
  bool HasAnyRegionToColonize() const override;
  bool AnyCityEnabledForDiplomacy() const;
  // These three count only cities with a card, which a founded colony never gets.
  int GetUnlockedCitiesCount() const;
  int GetUnitedCitiesCount() const;
  int GetAllyCities() const;
  // Over the independent cities: their population, or their growth of production or gold. Any other stat gives 0.
  int GetAvgStatFromAllCities(StatCategory stat) const;
  void ApplyPlagueToWorld();

  // Unlocking.cpp
  void CreateCities();
  void UnlockCity(CityContext& ctx, CityStatus status, int population);
  void CreateColonyCity(CityContext& ctx);
  // Returns the people added.
  int UpgradeColony(CityContext& ctx);

  // Schedule.cpp: when each city appears.
  void SetupNewGame();
  void UnlockNewCities();
  // The powers whose turn has passed when the world map opens.
  void UnlockWorldCities();
  void GreeceUnionCheck();

  // Relations.cpp
  // The one rule that turns a relation into war, peace or the end of an alliance.
  void AddCityRelationToPlayer(CityContext& ctx, float value);
  void UpdateCityRelations(CityContext& ctx);
  // These also end an enemy attack that has lost its strength.
  void ImproveRelations(CityContext& ctx, float value);
  void ImproveRelationsToAll(float value) override;
  void SetMinRelationForAllCities(float value);
  void StopAllCityWars();

  // Alliance.cpp: the player's side.
  void SetCityAlliance(CityContext& ctx, bool isAlly);
  void UpdateAlliancePower() override;
  // Both sides, and their texts in the menu.
  void UpdateArmyPowers();
  // The cities that stand against Persia.
  float CalculateGreeceArmy() const;

  // Coalition.cpp: the cities at war with the player.
  void UpdateCoalitionPower();
  static bool CanBeAtCoalition(const CityContext& ctx);
  // The player's attack meets this city alone.
  static bool IsCityNotAtCoalition(const CityContext& city, AttackType attackType);
  CityContext* GetStrongestCityAtCoalition();
  void UpdateCityAttack();
  void AbortEnemyAttackOnPlayer(const CityContext& ctx);

  // Losses.cpp: a percent is a share from 0 to 1.
  // Returns the number killed.
  int KillCityArmy(CityContext& ctx, float percent);
  void KillAllianceArmy(int toKillAmount);
  void KillGreeceArmy(int toKillAmount, float percent);
  void KillCoalitionArmy(int toKillAmount, BattleType battle);

  // Conquest.cpp
  // The outcome of an attack that the player has won.
  void ApplyBattleResult(CityContext& ctx, AttackType attackType, float reward, bool withRandomEvents);
  void TryConquerAsColony(CityContext& ctx);

  // Trade.cpp
  void StartCityTrade(CityContext& ctx);
  void StopCityTrade(CityContext& ctx, bool dontReturnTraders);
  void StopAllTrades();
  static float GetStatTradeCost(const CityContext& ctx, const Stat& stat, TradeType tradeType);
  // What one ship brings home: gold from a sale, goods from a purchase.
  float GetTradeCostPerShip(const CityContext& ctx, const Stat& stat, TradeType tradeType) const override;
  int TradeRoutes() const;
  bool TradeWithAll() const;

 private:
  static constexpr float UnitedArabsRelation = 1;

  template <typename Test>
  auto CitiesWhere(Test test) const {
    return Contexts() | std::views::filter(test);
  }
  template <typename Test>
  int CountCities(Test test) const {
    return static_cast<int>(std::ranges::count_if(Contexts(), test));
  }
  static bool IsAtCoalition(const CityContext& ctx) { return ctx.IsEnemy() && CanBeAtCoalition(ctx); }

  void UpdateCity(CityContext& ctx);
  void ApplyInvasion(CityContext& ctx, bool withRandomEvents);

  IDiplomacyMenu& _menu;
};

inline DiplomacySystem& Diplomacy() { return GameSystem::Require<DiplomacySystem>(); }

}  // namespace halcyon
