/*
 * Builds the small economy that the tests in this folder run on. Found starts a game in _city and
 * calls Reopen for new services, then evens out the rates and raises the limits.
 */
#include "BareCityTest.h"

#include "state/Content.h"

namespace halcyon {

BareCityTest::BareCityTest() : _city(*FindById(Records().Homes, "athens")) {
  _region.Landscape = &_landscape;
  // The surroundings must be registered before Found creates services that call them.
  GameSystem::Add<IHud, IScenario, ITutorial, IWorld>(_around);
  _sounds.Initialize();
  Found();
}

BareCityTest::~BareCityTest() { GameState::SetCurrent(nullptr); }

void BareCityTest::Found() {
  constexpr int Roomy = 1'000'000;
  // The profile points at _city, so a test can still change the city's type after this.
  GameState::SetCurrent(std::make_shared<GameState>(PlayerProfile{&_city, _city.Paradigms.front(), "Solon"}));
  Reopen();

  for (StatContext& stat : State().Stats) stat.SetModifier(StatModifierType::FromDefaults, 1);
  Stats().Gold().SetModifier(StatModifierType::FromTaxes, 1);
  Game().OpenedMapId.SetValue(OpenedMap::Greece);
  Stats().AddPopulationMax(Roomy);
  Stats().AddFleetMax(Roomy);
  Stats().AddArmyMax(Roomy);
}

void BareCityTest::Reopen() {
  _around.OnMap.clear();
  // The old services go before new ones register, and all are built before the first is
  // initialized.
  _services.clear();
  _services.push_back(std::make_unique<StatSystem>());
  _services.push_back(std::make_unique<LocationSystem>(_around));
  _services.push_back(std::make_unique<EffectSystem>());
  _services.push_back(std::make_unique<ConstructionSystem>(_constructionMenu, _around));
  _services.push_back(std::make_unique<TechSystem>(_techMenu));
  for (const auto& service : _services) service->Initialize();
}

CityContext& BareCityTest::AddNeighbour(const std::string& id, CityType type) {
  // A deque keeps earlier records in place as it grows, so references to them stay valid.
  City& record = _neighbours.emplace_back();
  record.Name = record.Id = id;
  record.CityType = type;
  record.Region = &_region;

  CityContext& city = State().Cities.Add(record);
  city.Status = CityStatus::Independent;
  city.Unlocked.SetValue(true);
  return city;
}

// A sign of -1 takes the effects back.
void BareCityTest::Apply(std::initializer_list<const char*> effects, int sign) {
  std::vector<Effect> parsed;
  for (const char* text : effects) parsed.push_back(Effect::Parse(text));
  Effects().ApplyEffects(parsed, sign);
}

}  // namespace halcyon
