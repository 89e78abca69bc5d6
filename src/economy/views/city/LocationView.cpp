/*
 * Shows one district: its plaque with title, workers and yields, its slider, and its graphics on
 * the map. Initialize lays out the yields once; UpdateState then brings texts, slider and graphics
 * in line with the context and tells Locations how many worker figures to show. The graphics are
 * visible only while the district is unlocked and no building has taken their place.
 */
#include "economy/views/city/LocationView.h"

#include "economy/ConstructionSystem.h"
#include "economy/LocationSystem.h"
#include "economy/StatSystem.h"
#include "platform/Tween.h"
#include "services/LocalizationSystem.h"

namespace halcyon {
namespace {

constexpr float FadeTime = 0.6f;
// One figure stands for each quarter of the full number, so a full district has four.
constexpr float SharePerFigure = 0.25f;

// Whether a building now stands where the district's own graphics did.
bool IsBuiltOver(std::string_view locationId) {
  if (locationId == LocationIds::Temple) return Constructions().IsConstructionBuilded("library_1");
  if (locationId == LocationIds::Barracks) return Constructions().IsConstructionBuilded("drill_field_1");
  return locationId == LocationIds::Fields && Constructions().IsConstructionBuilded("farm_1");
}

// The middle of the first graphic, or the district's own position if it has no graphics.
QPointF SiteOf(const Location& district) {
  // NOLINTNEXTLINE(modernize-return-braced-init-list): braces would narrow the ints
  if (district.Graphics.empty()) return QPointF(district.X, district.Y);
  const Point site = district.Graphics.front().Bounds.Center();
  return {site.X, site.Y};
}

}  // namespace

LocationView::LocationView(Node* parent, LocationContext& location, MapObjectViews graphics)
    : Node(parent),
      ContextView(this),
      _center(location.Model().X, location.Model().Y),
      _site(SiteOf(location.Model())),
      _workers(_slider, location),
      _graphics(std::move(graphics)) {
  SetActive(false);
  Attach(location);
}

void LocationView::Initialize() {
  const LocationContext& location = *GetContext();
  const RecordList<Stat>& stats = location.Model().Stats;
  // A single district has one yield with the emblems of all its stats, the others have one yield
  // for each stat. In both cases yield i takes its number from Stats[i], so a single one shows the
  // growth of the first stat.
  if (location.Single()) {
    _yields.Add(stats);
  } else {
    for (const Stat* stat : stats) _yields.Add(RecordList<Stat>{stat});
  }
  _plaque.SetActive(_workers.IsMagniteSlider());
  _plaque.OnClick = [this] { _workers.MoveToZeroGrowth(); };
  // A district that is already open here shows its graphics without a fade.
  _graphicsVisible = location.Unlocked.Value();
}

void LocationView::UpdateState() {
  UpdateTexts();
  _workers.UpdateSliderValue();
  Locations().SetLocationWorkers(GetContext()->Model().Id, CountFigures());
  // Has to come before UpdateGraphics, which reads IsActive to decide whether the graphics are
  // shown.
  SetActive(GetContext()->Unlocked.Value());
  UpdateGraphics();
}

void LocationView::UpdateTexts() {
  const LocationContext& location = *GetContext();
  const auto number = [](int amount) { return Texts().ReplaceNumber(static_cast<float>(amount)); };
  const std::string workers = number(location.CurPopulation.Value());
  _title.SetText(Text("location_title_" + location.Model().Id));
  _population.SetText(location.Editable() ? workers + "/" + number(location.PopulationLimit()) : workers);
  for (int i = 0; i < _yields.Count(); ++i) {
    _yields.At(i).value()->SetText(Texts().ToModifier(location.GetStatGrowth(*location.Model().Stats[i])));
  }
}

void LocationView::UpdateGraphics() {
  const bool shown = IsActive() && !IsBuiltOver(GetContext()->Model().Id);
  for (MapObjectView* graphic : _graphics) graphic->SetActive(shown);
  // The exchange runs only when the graphics are shown, so the flag stays false until they first
  // appear, and the fade plays once at most.
  if (shown && !std::exchange(_graphicsVisible, true)) StartRoutine(ShowGraphics(FadeTime));
}

// Counts quarters of the full number, rounded up: 30 workers of 100 give 30 / 25 = 1.2, so 2
// figures, and even one worker gives 1. Where the player can't move workers there is no limit to
// measure by, and the population stat takes its place.
int LocationView::CountFigures() const {
  const LocationContext& location = *GetContext();
  const float full =
      location.Editable() ? static_cast<float>(location.PopulationLimit()) : Stats().Population().CurValue.Value();
  // Also keeps the division below from a zero divisor.
  if (full <= 0) return 0;
  return SafeCeilToInt(static_cast<float>(location.CurPopulation.Value()) / (full * SharePerFigure));
}

Routine LocationView::ShowGraphics(float duration) {
  return Tween(0, 1, duration, Ease::Linear, [this](float alpha) {
    for (MapObjectView* graphic : _graphics) graphic->image()->SetAlpha(alpha);
  });
}

}  // namespace halcyon
