/*
 * Runs the economy and world systems on a real game state, with one stub in place of the screens.
 * Begin makes a state for the chosen home, installs it through Play, founds the village and then
 * sets up diplomacy and regions; SaveAndLoad sends the state through its written form and installs
 * the result the same way. The current state is global, so Play drops the old services first,
 * swaps the state, and only then builds new ones on it.
 */
#include "world/WorldTest.h"

#include "economy/ConstructionSystem.h"
#include "economy/EffectSystem.h"
#include "economy/LocationSystem.h"
#include "economy/TechSystem.h"
#include "ports/IHud.h"
#include "ports/ITutorial.h"
#include "services/SoundSystem.h"
#include "state/Content.h"
#include "state/SaveData.h"

namespace halcyon {
namespace {

struct NoScreen final : GameSystem, IHud, ITutorial, ICityMap, ITreeMenu, IDiplomacyMenu, IRegionMenu {
  void Initialize() override { GameSystem::Add<IHud, ITutorial>(*this); }
  void Update() override {}

  void UpdateMenuButtonText() override {}
  void ShowRegions() override {}
  void ShakeGroundEffect() override {}
  bool AnyDialogOpened() const override { return false; }

  bool HasObject(std::string_view) const override { return true; }
  void ShowObject(std::string_view) override {}
  void RaiseObject(std::string_view) override {}
  void HideObject(std::string_view) override {}
  void SetWorkers(std::string_view, int) override {}
  void UpdateLocationWorkers() override {}

  void Show() override { Shown = true; }
  void Hide() override { Shown = false; }
  bool IsShown() const override { return Shown; }
  void OnSelectionChanged() override {}
  void OnPurchase() override {}
  void RebuildCards() override {}
  CityContext* SelectedCity() const override { return nullptr; }
  bool IsTabOpen(DiplomacyTab) const override { return false; }
  void UpdateStatIcons() override {}
  void UpdatePowerTexts() override {}
  void RebuildRegions() override {}
  void AttachInfo(RegionContext&) override {}
  void DetachInfo() override {}

  // One flag serves every interface with Show and Hide, so showing one menu makes the others
  // report themselves shown too.
  bool Shown = false;
};

void FoundVillage() {
  constexpr int Villagers = 8;
  GameContext& game = Game();
  // A home of the Culture type starts at turn 1, a home of another type at 25.
  game.Turn.SetValue(Home().CityType == CityType::Culture ? 1 : 25);
  game.OpenedMapId.SetValue(OpenedMap::Greece);
  game.ExploringCapitalBonus.SetValue(5);
  game.ExploringColonyBonus.SetValue(20);
  game.ExploringCapitalPenaltyFromColony.SetValue(0.66f);
  game.PopulationRawMax.SetValue(12);
  game.FleetRawMax.SetValue(1000);
  game.Traders.SetValue(1);

  for (StatContext& stat : State().Stats) stat.SetModifier(StatModifierType::FromDefaults, 1);
  for (StatContext* stat : {&Stats().Production(), &Stats().Culture(), &Stats().Gold()})
    stat->MaxValue.SetValue(MaxInt);
  Stats().Population().CurValue.SetValue(Villagers);
  Stats().Fleet().CurValue.SetValue(1);
  Locations().UnlockLocation(LocationIds::Center);
  Locations().SetPopulation(LocationIds::Center, Villagers);
  // Comes last, so that the calculation sees the modifiers, maxima and population set above.
  Stats().CalculateAllStats();
}

}  // namespace

// Members are constructed in the order declared and destroyed in reverse, so Screen, which others
// take in their constructors, must stay first to outlive them. Initialize runs only when all of
// them exist.
struct WorldTest::Services {
  Services() {
    for (GameSystem* service : std::initializer_list<GameSystem*>{
             &Screen, &Sounds, &Scenario, &Stats, &Locations, &Effects, &Constructions, &Techs, &Diplomacy, &Regions}) {
      service->Initialize();
    }
  }

  NoScreen Screen;
  SoundSystem Sounds;
  ScriptedScenario Scenario;
  StatSystem Stats;
  LocationSystem Locations{Screen};
  EffectSystem Effects;
  ConstructionSystem Constructions{Screen, Screen};
  TechSystem Techs{Screen};
  DiplomacySystem Diplomacy{Screen};
  RegionSystem Regions{Screen};
};

WorldTest::WorldTest() = default;

WorldTest::~WorldTest() {
  // The services go while their state is still the current one; the next test then finds no state
  // left over.
  _services.reset();
  GameState::SetCurrent(nullptr);
}

void WorldTest::Begin(std::string_view home, DifficultyLevel difficulty) {
  // The id must belong to a known home with at least one paradigm, as the pointer is dereferenced
  // and front() needs an element.
  const GameModel* city = FindById(Records().Homes, home);
  Play(std::make_shared<GameState>(PlayerProfile{city, city->Paradigms.front(), "Solon", false, difficulty}));
  FoundVillage();
  Diplomacy().SetupNewGame();
  Regions().SetupNewGame();
}

void WorldTest::SaveAndLoad() {
  SaveData save{.Entry = {}, .GameState = GameState::Current()};
  save.Entry.CityId = Home().Id;
  save.Entry.ParadigmId = Game().SelectedParadigm->Id;
  // Cities and regions fetched before the load belong to the replaced state, so a test must look
  // them up again.
  Play(ReadSave(WriteSave(save), Records()).value().GameState);
}

void WorldTest::Play(std::shared_ptr<GameState> state) {
  _services.reset();
  GameState::SetCurrent(std::move(state));
  _services = std::make_unique<Services>();
}

void WorldTest::PassTurns(int turns) {
  for (int turn = 0; turn < turns; ++turn) {
    // The turn moves on before the update, so diplomacy works with the new number.
    Game().Turn.Add(1);
    Diplomacy().Update();
  }
}

CityContext& WorldTest::Meet(std::string_view id, int population) {
  CityContext& city = Town(id);
  Diplomacy().UnlockCity(city, CityStatus::Independent, population);
  city.Explored.SetValue(true);
  return city;
}

}  // namespace halcyon
