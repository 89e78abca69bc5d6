#include "Steward.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "Hands.h"
#include "economy/ConstructionSystem.h"
#include "economy/LocationSystem.h"
#include "economy/Multiplier.h"
#include "economy/StatSystem.h"
#include "economy/TechSystem.h"
#include "economy/views/city/CityView.h"
#include "economy/views/city/LocationView.h"
#include "economy/views/tree/ConstructionMenu.h"
#include "economy/views/tree/TechMenu.h"
#include "shell/views/HudView.h"
#include "state/GameState.h"

namespace halcyon::campaign {
namespace {

// What the city should grow by in a turn while it has room: a tenth of its people.
constexpr float WantedGrowthShare = 0.1f;
// How much more a stat counts while the next purchase waits for it: the culture of the next research, the production
// of the next building, or the gold to keep that building up.
constexpr float ShortNeed = 3;
// A stat whose stock would last this many turns of its growth, and that no reserve holds, is piling up unspent: it
// counts a tenth as much.
constexpr float PilingTurns = 20;
constexpr float PilingNeed = 0.1f;
// The people beyond food and soldiers are shared out in this many handfuls.
constexpr int Handfuls = 200;
// Soldiers are raised over this many turns towards what the plan wants.
constexpr float ArmyTurns = 4;
// A building's upkeep may take this share of the treasury's growth, and beyond that what the gold laid up above the
// plan's reserve would pay for so many turns, while the income grows into it.
constexpr float UpkeepShareOfIncome = 0.5f;
constexpr float UpkeepTurnsOfSavings = 40;

// A purchase worth saving for is one that the income of so many turns pays.
constexpr float SavingTurns = 12;

// What opens the city's way to the world map.
std::string_view WayToTheMap(std::string_view cityId) {
  if (cityId == "athens") return "philosopher_stone_1";
  if (cityId == "sparta") return "diarchy_1";
  return "dicterion_1";
}

// The level, and every level of either tree that must come before it, as the details of its card list them.
std::set<const TreeRecord*> AndWhatLeadsTo(std::string_view levelId) {
  std::set<const TreeRecord*> wanted;
  std::vector<const TreeRecord*> open;
  const auto want = [&](const TreeRecord* level) {
    if (wanted.insert(level).second) open.push_back(level);
  };
  if (const TechContext* tech = Techs().FindContext(levelId)) want(&tech->Model());
  if (const ConstructionContext* building = Constructions().FindContext(levelId)) want(&building->Model());
  while (!open.empty()) {
    const TreeRecord* level = open.back();
    open.pop_back();
    for (const TechContext& tech : State().Techs) {
      const Tech& record = tech.Model();
      if (std::ranges::count(record.UnlockTeches, level) || std::ranges::count(record.UnlockConstructions, level))
        want(&record);
    }
    for (const ConstructionContext& building : State().Constructions) {
      if (std::ranges::count(building.Model().UnlockConstructions, level)) want(&building.Model());
    }
  }
  return wanted;
}

// A district that the player staffs, and how many it is given.
struct Post {
  LocationView* View;
  LocationContext* District;
  int Limit;
  int Workers = 0;
};

std::vector<Post> Posts(Table& table) {
  std::vector<Post> posts;
  const auto people = SafeFloorToInt(Stats().Population().CurValue.Value());
  ViewList<LocationView>& views = *table.Scene().city()->locations();
  for (int i = 0; i < views.Count(); ++i) {
    LocationView& view = views.At(i);
    LocationContext* district = view.GetContext();
    if (!district || !district->Unlocked.Value() || !district->Editable()) continue;
    posts.push_back({&view, district, std::clamp(district->PopulationLimit(), 0, std::max(people, 0))});
  }
  return posts;
}

Post* Find(std::vector<Post>& posts, std::string_view id) {
  const auto found = std::ranges::find(posts, id, [](const Post& post) { return post.District->Model().Id; });
  return found == posts.end() ? nullptr : &*found;
}

// What one worker of the district adds to the stat's growth, after the stat's multiplier.
float YieldPerWorker(const LocationContext& district, const StatContext& stat) {
  if (district.GetStatIndex(stat.Model()) < 0) return 0;
  return Multiplier(stat).Scale(district.GetStatGrowth(stat.Model(), 1));
}

int WorkersFor(float amount, float perWorker, int limit) {
  if (amount <= 0 || perWorker <= 0) return 0;
  return std::min(limit, SafeCeilToInt(amount / perWorker));
}

// The food that the fields and the harbour must bring for the people to grow by this much.
float FoodFor(float growth) {
  const float withoutFood = Stats().CalculatePopulationGrowth(0);
  const float multiplier = Multiplier(Stats().Population()).Value();
  if (growth <= withoutFood || multiplier <= 0) return 0;
  return (growth - withoutFood) / multiplier;
}

float WantedPopulationGrowth() {
  const StatContext& population = Stats().Population();
  const float room = static_cast<float>(population.MaxValue.Value()) - population.CurValue.Value();
  return std::clamp(population.CurValue.Value() * WantedGrowthShare, 1.0f, std::max(room, 0.0f));
}

// The stats that the districts beyond food and soldiers make, in the order of the steward's needs.
const PerNeed<StatContext*>& Wealth() {
  static PerNeed<StatContext*> stats;
  stats = {&Stats().Production(), &Stats().Culture(), &Stats().Gold()};
  return stats;
}

// What the city expects each of those stats to grow by as the workers are placed.
class Prospect {
 public:
  // The growth that would be left without anyone at the centre or in these districts. A worker's yield in each stat
  // counts by its need.
  Prospect(const std::vector<Post*>& posts, const PerNeed<float>& needs) : _needs(needs) {
    for (std::size_t i = 0; i < Wealth().size(); ++i) _growth[i] = Wealth()[i]->Growth.Value();
    Add(Locations().Center(), -Locations().Center().CurPopulation.Value());
    for (const Post* post : posts) Add(*post->District, -post->District->CurPopulation.Value());
  }

  // What one more worker there adds: each stat counts by the share of its growth that he makes, so that the city
  // grows evenly, however rich it is in any one of them.
  float Worth(const LocationContext& district) const {
    float worth = 0;
    for (std::size_t i = 0; i < Wealth().size(); ++i) {
      worth += _needs[i] * YieldPerWorker(district, *Wealth()[i]) / std::max(_growth[i], 1.0f);
    }
    return worth;
  }

  void Add(const LocationContext& district, int workers) {
    for (std::size_t i = 0; i < Wealth().size(); ++i) {
      _growth[i] += static_cast<float>(workers) * YieldPerWorker(district, *Wealth()[i]);
    }
  }

 private:
  PerNeed<float> _needs;
  PerNeed<float> _growth{};
};

struct Purchase {
  // What to buy now, if anything.
  TreeCell* Cell = nullptr;
  // The card that the city would buy waits for the funds.
  bool Short = false;
};

// The card to buy next: the cheapest that is open, unless a step on the way to the world map is open and the income
// of a few turns pays for it, in which case that one is saved for. Nothing while the funds fall short.
template <typename Menu>
Purchase NextPurchase(Menu& menu, const StatContext& funds, float reserve, const std::set<const TreeRecord*>& wanted) {
  TreeCell* cheapest = nullptr;
  TreeCell* onTheWay = nullptr;
  for (int i = 0; i < menu.cells()->Count(); ++i) {
    TreeCell& cell = menu.cells()->At(i);
    const TreeLevel& level = cell.Shown();
    if (level.Done || !level.Open) continue;
    if (!cheapest || level.Cost < cheapest->Shown().Cost) cheapest = &cell;
    if (wanted.contains(level.Record) && (!onTheWay || level.Cost < onTheWay->Shown().Cost)) onTheWay = &cell;
  }
  const float spare = funds.CurValue.Value() - reserve;
  const float reach = spare + SavingTurns * std::max(funds.Growth.Value(), 0.0f);
  TreeCell* chosen = onTheWay && onTheWay->Shown().Cost <= reach ? onTheWay : cheapest;
  if (!chosen || !chosen->Shown().Ready) return {};
  if (chosen->Shown().Cost > spare) return {nullptr, true};
  return {chosen, false};
}

// Buys from an open menu, one card after another, while the funds and the check allow; whether the purchase that
// stopped it waited for the funds.
template <typename Menu, typename Allows>
bool BuyWhileAffordable(Table& table, Menu& menu, const StatContext& funds, float reserve, Allows allows) {
  const std::set<const TreeRecord*> wanted = AndWhatLeadsTo(WayToTheMap(Home().Id));
  for (;;) {
    const Purchase next = NextPurchase(menu, funds, reserve, wanted);
    if (!next.Cell) return next.Short;
    if (!allows(*next.Cell)) return false;
    table.Press(*next.Cell->button());
    if (!table.Press(*menu.action())) return false;
  }
}

bool PilesUp(const StatContext& stat, float reserve) {
  return reserve <= 0 && stat.CurValue.Value() > PilingTurns * std::max(stat.Growth.Value(), 1.0f);
}

}  // namespace

void Steward::Manage(Table& table) {
  Staff(table);
  Research(table);
  Build(table);
}

void Steward::Staff(Table& table) {
  StatSystem& stats = Stats();
  std::vector<Post> posts = Posts(table);
  int free = SafeFloorToInt(stats.Population().CurValue.Value());
  const auto give = [&free](Post* post, int workers) {
    if (!post) return 0;
    post->Workers = std::clamp(workers, 0, std::min(post->Limit, free));
    free -= post->Workers;
    return post->Workers;
  };

  // Ships first where trade lives on them, else only while the fleet has room.
  Post* harbor = Find(posts, LocationIds::Harbor);
  if (harbor && stats.Fleet().CurValue.Value() < static_cast<float>(stats.Fleet().MaxValue.Value())) {
    give(harbor, harbor->Limit);
  }
  // Then bread: the harbour's catch counts, and the fields make up the rest.
  const StatContext& population = stats.Population();
  float food = FoodFor(WantedPopulationGrowth());
  if (harbor) food -= static_cast<float>(harbor->Workers) * harbor->District->GetStatGrowth(population.Model(), 1);
  if (Post* fields = Find(posts, LocationIds::Fields)) {
    const float perWorker = fields->District->GetStatGrowth(population.Model(), 1);
    food -= static_cast<float>(give(fields, WorkersFor(food, perWorker, fields->Limit))) * perWorker;
  }
  if (harbor && harbor->Workers == 0 && food > 0) {
    give(harbor, WorkersFor(food, harbor->District->GetStatGrowth(population.Model(), 1), harbor->Limit));
  }

  // Then soldiers, as many as the coming battles ask for and the barracks can raise in a few turns.
  if (Post* barracks = Find(posts, LocationIds::Barracks)) {
    const StatContext& army = stats.Army();
    const float wanted = std::min(_plan.ArmyWanted, static_cast<float>(army.MaxValue.Value()));
    give(barracks, WorkersFor((wanted - army.CurValue.Value()) / ArmyTurns, YieldPerWorker(*barracks->District, army),
                              barracks->Limit));
  }

  // The rest a few at a time where they are worth most, the centre taking all whom no district wants more.
  std::vector<Post*> rest;
  for (Post& post : posts) {
    const std::string& id = post.District->Model().Id;
    if (id != LocationIds::Fields && id != LocationIds::Harbor && id != LocationIds::Barracks) rest.push_back(&post);
  }
  PerNeed<float> needs{};
  const PerNeed<float> reserves{0, _plan.CultureReserve, _plan.GoldReserve};
  for (std::size_t i = 0; i < needs.size(); ++i) {
    needs[i] = _short[i] ? ShortNeed : PilesUp(*Wealth()[i], reserves[i]) ? PilingNeed : 1;
  }
  Prospect prospect(rest, needs);
  const LocationContext& center = Locations().Center();
  const int handful = std::max(1, free / Handfuls);
  while (free > 0) {
    Post* best = nullptr;
    for (Post* post : rest) {
      if (post->Workers < post->Limit && (!best || prospect.Worth(*post->District) > prospect.Worth(*best->District)))
        best = post;
    }
    const bool toCenter = !best || prospect.Worth(center) >= prospect.Worth(*best->District);
    const int workers = toCenter ? std::min(handful, free) : std::min({handful, free, best->Limit - best->Workers});
    prospect.Add(toCenter ? center : *best->District, workers);
    if (!toCenter) best->Workers += workers;
    free -= workers;
  }

  // Those who leave a district first, so that the others find hands free.
  std::ranges::sort(posts, {}, [](const Post& post) { return post.Workers - post.District->CurPopulation.Value(); });
  for (const Post& post : posts) SetWorkers(table, *post.View->slider(), *post.District, post.Workers);
}

void Steward::Research(Table& table) {
  GameScene& scene = table.Scene();
  TechMenu& menu = *scene.techMenu();
  const OpenMenu open(table, *scene.hud()->showTechs(), *menu.close());
  if (!open.Shown()) return;
  _short[CultureNeed] =
      BuyWhileAffordable(table, menu, Stats().Culture(), _plan.CultureReserve, [](const TreeCell&) { return true; });
}

void Steward::Build(Table& table) {
  GameScene& scene = table.Scene();
  ConstructionMenu& menu = *scene.constructionMenu();
  const OpenMenu open(table, *scene.hud()->showConstructions(), *menu.close());
  if (!open.Shown()) return;
  _short[GoldNeed] = false;
  // A building is bought only while its upkeep can be borne.
  const auto keepsUp = [this](const TreeCell& cell) {
    const float upkeep = Constructions().GetConstructionUpkeep(*Constructions().FindContext(cell.Shown().Record->Id));
    const StatContext& gold = Stats().Gold();
    const float savings = std::max(gold.CurValue.Value() - _plan.GoldReserve, 0.0f);
    _short[GoldNeed] =
        upkeep > std::max(gold.Growth.Value(), 0.0f) * UpkeepShareOfIncome + savings / UpkeepTurnsOfSavings;
    return !_short[GoldNeed];
  };
  _short[ProductionNeed] = BuyWhileAffordable(table, menu, Stats().Production(), 0, keepsUp);
}

}  // namespace halcyon::campaign
