#include "Steward.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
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
// The people beyond food and soldiers are shared out in this many handfuls.
constexpr int Handfuls = 200;
// Soldiers are raised over this many turns towards what the plan wants.
constexpr float ArmyTurns = 4;
// A purchase may take no more of the gold's growth than this share, what its upkeep asks included.
constexpr float UpkeepShareOfIncome = 0.5f;

// The technologies that open each city's way to the world map, worth saving for.
bool IsGate(std::string_view levelId) { return levelId == "philosopher_stone_1" || levelId == "diarchy_1"; }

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

// The stats that the districts beyond food and soldiers make, and what the city expects each to grow by.
class Prospect {
 public:
  // The growth that would be left without anyone at the centre or in these districts.
  explicit Prospect(const std::vector<Post*>& posts) {
    for (std::size_t i = 0; i < Wealth().size(); ++i) _growth[i] = Wealth()[i]->Growth.Value();
    Add(Locations().Center(), -Locations().Center().CurPopulation.Value());
    for (const Post* post : posts) Add(*post->District, -post->District->CurPopulation.Value());
  }

  // What one more worker there adds: each stat counts by the share of its growth that he makes, so that the city
  // grows evenly, however rich it is in any one of them.
  float Worth(const LocationContext& district) const {
    float worth = 0;
    for (std::size_t i = 0; i < Wealth().size(); ++i) {
      worth += YieldPerWorker(district, *Wealth()[i]) / std::max(_growth[i], 1.0f);
    }
    return worth;
  }

  void Add(const LocationContext& district, int workers) {
    for (std::size_t i = 0; i < Wealth().size(); ++i) {
      _growth[i] += static_cast<float>(workers) * YieldPerWorker(district, *Wealth()[i]);
    }
  }

 private:
  static const std::array<StatContext*, 3>& Wealth() {
    static std::array<StatContext*, 3> stats;
    stats = {&Stats().Production(), &Stats().Culture(), &Stats().Gold()};
    return stats;
  }

  std::array<float, 3> _growth{};
};

template <typename Menu>
std::optional<TreeCell*> CheapestOpen(Menu& menu, float funds, bool (*gate)(std::string_view)) {
  TreeCell* chosen = nullptr;
  for (int i = 0; i < menu.cells()->Count(); ++i) {
    TreeCell& cell = menu.cells()->At(i);
    const TreeLevel& level = cell.Shown();
    if (level.Done || !level.Open) continue;
    if (gate && gate(level.Record->Id)) return &cell;
    if (!chosen || level.Cost < chosen->Shown().Cost) chosen = &cell;
  }
  if (!chosen || chosen->Shown().Cost > funds) return std::nullopt;
  return chosen;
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
  Prospect prospect(rest);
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
  while (const std::optional<TreeCell*> cell = CheapestOpen(menu, Stats().Culture().CurValue.Value(), IsGate)) {
    if (!(*cell)->Shown().Ready) break;
    table.Press(*(*cell)->button());
    if (!table.Press(*menu.action())) break;
  }
}

void Steward::Build(Table& table) {
  GameScene& scene = table.Scene();
  ConstructionMenu& menu = *scene.constructionMenu();
  const OpenMenu open(table, *scene.hud()->showConstructions(), *menu.close());
  if (!open.Shown()) return;
  while (const std::optional<TreeCell*> cell = CheapestOpen(menu, Stats().Production().CurValue.Value(), nullptr)) {
    const TreeLevel& level = (*cell)->Shown();
    const float upkeep = Constructions().GetConstructionUpkeep(*Constructions().FindContext(level.Record->Id));
    const float income = Stats().Gold().Growth.Value();
    if (!level.Ready || upkeep > std::max(income, 0.0f) * UpkeepShareOfIncome) break;
    table.Press(*(*cell)->button());
    if (!table.Press(*menu.action())) break;
  }
}

}  // namespace halcyon::campaign
