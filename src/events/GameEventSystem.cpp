#include "events/GameEventSystem.h"

#include <algorithm>

#include "economy/StatSystem.h"
#include "events/EventQuestions.h"
#include "ports/IHud.h"
#include "ports/ITutorial.h"
#include "services/SoundSystem.h"

namespace halcyon {
namespace {

// The Minoan eruption shakes the ground as it starts.
constexpr std::string_view EruptionId = "23";
// The Persian invasion stays started after its countdown, until its battle is fought.
constexpr std::string_view PersianInvasionId = "33";
// The quests that count the cities taken.
constexpr std::string_view ConquestQuests[] = {"FirstPurchases", "BuyingGreece", "GreeceConquest", "GreeceHegemon",
                                               "SourceOfSlaves"};

bool IsOf(const GameEventContext& ctx, const GameEvent& model) {
  return (ctx.IsBound() && &ctx.Model() == &model) || ctx.ModelId == model.Name;
}

}  // namespace

GameEventSystem::GameEventSystem(IEventWindows& windows, const RecordList<GameEvent>& events)
    : ContextSystem(State().Events), _windows(windows), _events(events) {}

void GameEventSystem::Initialize() {
  Add<IScenario>(*this);
  _windows.HideAll();
  _windows.RemoveIcons();
  for (GameEventContext& ctx : _contexts) {
    if (const GameEvent* model = FindByName(_events, ctx.ModelId)) ctx.RestoreModel(*model);
    // The queue is not saved: a result that waited would otherwise wait for ever, and its goal go unheard.
    ctx.QueueMode = EventQueueMode::None;
  }
  // A context whose event is no longer in the game has nothing to run; it would only linger without an icon.
  DropUnboundContexts();
  for (GameEventContext& ctx : _contexts) _windows.AddIcon(ctx, /*slideIn=*/false);
  OrderEventIcons();
  _stats = &Stats();
}

// Running and showing.

GameEventContext* GameEventSystem::RunEventInQueue(std::string_view eventId) {
  const GameEvent* model = FindEventModel(eventId);
  if (!model) return nullptr;
  if (GameEventContext* ctx = FindContext(*model)) {
    ctx->Duration.SetValue(SafeAdd(ctx->Duration.Value(), model->Duration));
    OrderEventIcons();
    return ctx;
  }
  GameEventContext& ctx = CreateContext(*model);
  RunEventInQueue(ctx);
  return &ctx;
}

void GameEventSystem::RunEventInQueue(GameEventContext& ctx) {
  if (EventDialogOpened()) return Enqueue(ctx, EventQueueMode::RunEvent);
  RunEvent(ctx);
}

void GameEventSystem::RunEvent(GameEventContext& ctx) {
  const GameEvent& model = ctx.Model();
  _windows.AddIcon(ctx, /*slideIn=*/true);
  if (model.Id == EruptionId) Hud().ShakeGroundEffect();
  model.RunEffect();
  if (model.ShowEffectOnStart()) {
    ShowEffect(ctx);
  } else {
    ShowEventDialog(ctx);
  }
  OrderEventIcons();
}

void GameEventSystem::ShowEventInQueue(std::string_view eventId) {
  const GameEvent* model = FindEventModel(eventId);
  if (!model) return;
  GameEventContext* shown = FindShownContext(*model);
  if (!shown) {
    const GameEventContext* running = _contexts.Find([&](const GameEventContext& ctx) { return IsOf(ctx, *model); });
    shown = &_nonEffectEvents.Add(*model);
    if (running) shown->Duration.SetOrigin(running->Duration.Value());
  }
  ShowEventInQueue(*shown);
}

void GameEventSystem::ShowEventInQueue(GameEventContext& ctx) {
  if (EventDialogOpened()) return Enqueue(ctx, EventQueueMode::ShowEvent);
  // A crisis that waited while its last way out went has no window to open: the game is lost.
  if (const auto* wayOut = dynamic_cast<const IWayOut*>(&ctx.Model()); wayOut && !wayOut->HasAnyAction()) {
    DestroyEvent(&ctx);
    ShowFinalScreen(FinalResult::Defeat);
    return UpdateEventQueue();
  }
  ShowEffect(ctx);
}

void GameEventSystem::ShowEffect(GameEventContext& ctx) {
  Tutorial().HideAllHints();
  const GameEvent& model = ctx.Model();
  const EventWindow window = model.ShowEffect();
  if (window.Cards.empty()) {
    _windows.ShowDialog(ctx, {window.Title, window.Text, window.Painting});
  } else if (model.IsBattleEvent) {
    _windows.ShowBattle(ctx, window);
  } else {
    _windows.ShowCards(ctx, window);
  }
  Sounds().PlayEventSound(model);
}

void GameEventSystem::ShowEventDialog(GameEventContext& ctx) {
  const std::optional<EventText> dialog = ctx.Model().ShowDialog();
  if (!dialog) return UpdateEventQueue();
  Tutorial().HideAllHints();
  _windows.ShowDialog(ctx, *dialog);
  Sounds().PlayEventSound(ctx.Model());
}

void GameEventSystem::ShowResultInQueue(GameEventContext& ctx) {
  if (ctx.Completed.Value()) return;
  if (EventDialogOpened()) return Enqueue(ctx, EventQueueMode::ShowResult);
  const GameEvent& model = ctx.Model();
  _windows.ShowDialog(ctx, model.ShowResult());
  // The window is open first, so whatever the end starts waits behind it.
  EndEvent(ctx);
  if (model.IsBattleEvent) Sounds().PlayBattleSound();
}

void GameEventSystem::ShowBattleResult(const GameEvent& model, const BattleResult& result) {
  GameEventContext* ctx = FindContext(model);
  if (!ctx) return Log::Error("Missing event context: " + model.Id);
  _windows.ShowBattleResult(*ctx, model.ShowResult(), result);
  Sounds().PlayBattleSound();
}

// The queue.

void GameEventSystem::Enqueue(GameEventContext& ctx, EventQueueMode mode) {
  ctx.QueueMode = mode;
  _eventQueue.emplace_back(ctx);
}

void GameEventSystem::UpdateEventQueue() {
  while (!EventDialogOpened() && !_eventQueue.empty()) {
    GameEventContext* ctx = _eventQueue.front().Get();
    _eventQueue.pop_front();
    // Ended or aborted while it waited: nothing is left to show.
    if (!ctx) continue;
    // Its result has been shown already; pass on as if that window had opened and closed.
    if (ctx->QueueMode == EventQueueMode::ShowResult && ctx->Completed.Value()) {
      DestroyEvent(ctx);
      continue;
    }
    switch (ctx->QueueMode) {
      case EventQueueMode::RunEvent:
        // A running event is saved, and a request once served must not be saved with it.
        ctx->QueueMode = EventQueueMode::None;
        return RunEventInQueue(*ctx);
      case EventQueueMode::ShowEvent: return ShowEventInQueue(*ctx);
      case EventQueueMode::ShowResult: return ShowResultInQueue(*ctx);
      case EventQueueMode::None: Log::Error("Missing event queue mode: " + ctx->Model().Id); return;
    }
  }
}

bool GameEventSystem::EventDialogOpened() const { return _windows.AnyOpen(); }

bool GameEventSystem::HasPendingWindows() const {
  return EventDialogOpened() || _screensWaiting > 0 || HasQueuedRequests();
}

bool GameEventSystem::HasQueuedRequests() const {
  return std::ranges::any_of(_eventQueue, [](const auto& waiting) { return waiting.Get() != nullptr; });
}

// Ending.

void GameEventSystem::TryCompleteEvent(std::string_view eventId, bool forced) {
  const GameEvent* model = FindEventModel(eventId);
  if (!model) return;
  GameEventContext* ctx = FindContext(*model);
  // Waiting for its result already: a goal reached twice ends the event once.
  if (!ctx || ctx->Completed.Value() || ctx->QueueMode == EventQueueMode::ShowResult) return;
  if (forced || model->CanFinish()) ShowResultInQueue(*ctx);
}

void GameEventSystem::EndEvent(GameEventContext& ctx) {
  // An event ends once, however many ways lead to its end.
  if (ctx.Completed.Value()) return;
  const GameEvent& model = ctx.Model();
  model.EndEffect();
  ctx.Completed.SetValue(true);
  ctx.DetachAll();
  if (model.Id == PersianInvasionId) {
    if (std::shared_ptr<GameEventContext> taken = _contexts.Take(ctx)) {
      _nonEffectEvents.Adopt(std::move(taken));
      return;
    }
  }
  _contexts.Remove(ctx);
}

void GameEventSystem::EndEvent(std::string_view eventId) {
  const GameEvent* model = FindEventModel(eventId);
  if (GameEventContext* ctx = model ? FindContext(*model) : nullptr) EndEvent(*ctx);
}

void GameEventSystem::AbortEvent(const GameEvent& model) {
  GameEventContext* ctx = FindContext(model);
  if (!ctx) return;
  if (ctx->Duration.Value() >= 1 && !ctx->Completed.Value()) {
    ctx->Completed.SetValue(true);
    ctx->DetachAll();
    _contexts.Remove(*ctx);
  }
  // Only the context found: a notice of the running event, open or waiting, keeps its own.
  _nonEffectEvents.Remove(*ctx);
}

void GameEventSystem::AbortEvent(std::string_view eventId) {
  if (const GameEvent* model = FindEventModel(eventId)) AbortEvent(*model);
}

void GameEventSystem::DestroyEvent(GameEventContext* ctx) {
  if (!ctx) return;
  // Shown again while its window was open or waiting: that later request still needs the context.
  const bool waits = std::ranges::any_of(_eventQueue, [&](const auto& waiting) { return waiting.Get() == ctx; });
  if (!waits) _nonEffectEvents.Remove(*ctx);
}

void GameEventSystem::CountDown() {
  std::vector<ContextRef<GameEventContext>> open;
  for (GameEventContext& ctx : _contexts) {
    if (!ctx.Completed.Value()) open.emplace_back(ctx);
  }
  for (const ContextRef<GameEventContext>& ref : open) {
    // An earlier event of the pass may have ended this one.
    GameEventContext* ctx = ref.Get();
    if (!ctx || ctx->Completed.Value()) continue;
    if (IsCountdown(ctx->Duration.Value())) {
      ctx->Duration.Add(-1);
      if (ctx->Duration.Value() > 0) {
        ctx->Model().UpdateEventEffect();
      } else {
        EndEvent(*ctx);
      }
    } else if (ctx->QueueMode != EventQueueMode::ShowResult && ctx->Model().CanFinish()) {
      ShowResultInQueue(*ctx);
    }
  }
  _contexts.RemoveIf([](const GameEventContext& ctx) { return ctx.Completed.Value(); });
}

// Looking up.

const GameEvent* GameEventSystem::FindEventModel(std::string_view eventId) const {
  if (const GameEvent* model = FindByName(_events, eventId)) return model;
  if (const GameEvent* model = FindById(_events, eventId)) return model;
  Log::Error("Unsupported event: " + std::string(eventId));
  return nullptr;
}

GameEventContext* GameEventSystem::FindContext(const GameEvent& model) const {
  if (GameEventContext* ctx = _contexts.Find([&](const GameEventContext& ctx) { return IsOf(ctx, model); })) {
    return ctx;
  }
  return FindShownContext(model);
}

GameEventContext* GameEventSystem::FindShownContext(const GameEvent& model) const {
  return _nonEffectEvents.Find([&](const GameEventContext& ctx) { return IsOf(ctx, model); });
}

bool GameEventSystem::IsEventStarted(std::string_view eventId) const {
  const GameEvent* model = FindEventModel(eventId);
  return model && FindContext(*model);
}

int GameEventSystem::GetEventDuration(std::string_view eventId) const {
  const GameEvent* model = FindEventModel(eventId);
  const GameEventContext* ctx = model ? FindContext(*model) : nullptr;
  return ctx ? ctx->Duration.Value() : 0;
}

std::vector<std::string> GameEventSystem::ActiveEvents() const {
  std::vector<std::string> names;
  const auto note = [&](const GameEventContext& ctx) {
    std::string name = ctx.ModelId + " (" + (ctx.IsBound() ? ctx.Model().Id : "") + ")";
    if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
  };
  for (const GameEventContext& ctx : _contexts) {
    if (!ctx.Completed.Value()) note(ctx);
  }
  for (const GameEventContext& ctx : _nonEffectEvents) note(ctx);
  return names;
}

void GameEventSystem::OrderEventIcons() {
  std::vector<const GameEventContext*> order;
  for (const GameEventContext& ctx : _contexts) order.push_back(&ctx);
  // Longest first; of equal ones, the later first.
  std::ranges::stable_sort(order, {}, [](const GameEventContext* ctx) { return ctx->Duration.Value(); });
  std::ranges::reverse(order);
  _windows.OrderIcons(order);
}

// What the rest of the game asks.

void GameEventSystem::OnCityConquered() {
  for (const std::string_view quest : ConquestQuests) TryCompleteEvent(quest, false);
}

int GameEventSystem::GetRomeLegionsArmy() const {
  const auto* legions = dynamic_cast<const ILegions*>(FindEventModel("RomeLegions"));
  return legions ? legions->LegionsArmy() : 0;
}

bool GameEventSystem::CanRunRandomRaid() const {
  const auto* raid = dynamic_cast<const IConditionalEvent*>(FindEventModel("RandomRaid"));
  return raid && raid->CanRunEvent();
}

// The screens.

void GameEventSystem::ShowWelcomeScreen() { _windows.ShowWelcome(); }

void GameEventSystem::ShowFinalScreen(FinalResult result) {
  ++_screensWaiting;
  _screenRoutines.Start(OpenWhenQuiet(result));
}

void GameEventSystem::ShowUnionScreen() {
  ++_screensWaiting;
  _screenRoutines.Start(OpenWhenQuiet());
}

Routine GameEventSystem::OpenWhenQuiet(FinalResult result) {
  co_await Seconds(0.1f);
  while (EventDialogOpened() || HasQueuedRequests()) co_await NextFrame();
  --_screensWaiting;
  _windows.ShowFinal(result);
}

Routine GameEventSystem::OpenWhenQuiet() {
  co_await Seconds(0.1f);
  while (EventDialogOpened() || HasQueuedRequests()) co_await NextFrame();
  --_screensWaiting;
  _windows.ShowUnion();
}

}  // namespace halcyon
