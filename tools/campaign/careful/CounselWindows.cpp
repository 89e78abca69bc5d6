// How the careful player weighs the cards of each window that the scenario opens.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "Counsel.h"
#include "CounselSight.h"
#include "economy/StatSystem.h"
#include "events/BattleSystem.h"
#include "events/views/EventBattleView.h"
#include "events/views/EventBigDialogView.h"
#include "events/views/EventDialogView.h"
#include "events/views/EventUnionView.h"
#include "services/LocalizationSystem.h"
#include "state/GameState.h"
#include "world/DiplomacySystem.h"

namespace halcyon::campaign {
namespace {

// The open window and what of it takes a finger now.
class Window {
 public:
  explicit Window(std::span<Control* const> offered) : _offered(offered) {
    for (QObject* node = offered.front()->parent(); node; node = node->parent()) {
      if (!_union) _union = qobject_cast<EventUnionView*>(node);
      if (auto* view = qobject_cast<EventWindowView*>(node)) {
        _view = view;
        break;
      }
    }
    if (_view && _view->Event()) _name = _view->Event()->Name;
  }

  // The event's class name, or nothing for a window that no event opened.
  const std::string& Name() const { return _name; }
  const GameEvent* Event() const { return _view ? _view->Event() : nullptr; }
  template <typename View>
  View* As() const {
    return qobject_cast<View*>(_view);
  }
  EventUnionView* Union() const { return _union; }

  // The control, if it takes a finger now.
  Control* Offered(Control* control) const {
    return std::ranges::find(_offered, control) != _offered.end() ? control : nullptr;
  }
  // Card n of a window of cards, counted from 1: in a battle window the fight is 1 and the way out 2.
  Control* Card(int n) const {
    if (n < 1) return nullptr;
    const auto index = static_cast<std::size_t>(n - 1);
    if (auto* cards = As<EventBigDialogView>(); cards && index < EventBigDialogView::CardCount) {
      return Offered(cards->Cards()[index]->actionButton());
    }
    if (auto* battle = As<EventBattleView>(); battle && index < EventBattleView::CardCount) {
      return Offered(battle->Cards()[index]->actionButton());
    }
    return nullptr;
  }
  Control* Submit() const {
    auto* dialog = As<EventDialogView>();
    return dialog ? Offered(dialog->actionButton()) : nullptr;
  }
  Control* Close() const { return _view ? Offered(_view->closeButton()) : nullptr; }

  // Whatever lets the game go on: the close button, else the first way forward.
  Control& AnyWayOn() const {
    if (Control* close = Close()) return *close;
    if (Control* submit = Submit()) return *submit;
    for (int n = 1; n <= EventBigDialogView::CardCount; ++n) {
      if (Control* card = Card(n)) return *card;
    }
    return *_offered.front();
  }

 private:
  std::span<Control* const> _offered;
  EventWindowView* _view = nullptr;
  EventUnionView* _union = nullptr;
  std::string _name;
};

// The first of these cards that is offered.
Control* FirstOf(const Window& window, std::initializer_list<int> cards) {
  for (const int n : cards) {
    if (Control* card = window.Card(n)) return card;
  }
  return nullptr;
}

float Gold() { return Stats().Gold().CurValue.Value(); }
float Soldiers() { return Stats().Army().CurValue.Value(); }
float People() { return Stats().Population().CurValue.Value(); }

// Gold that may go on something that no trial has asked for.
float SpareGold(const Plan& plan) { return Gold() - plan.GoldReserve; }

// The figure after the last plus sign of a card's text, read as the player reads it: "+4.5M" is 4,500,000.
float FigureOf(const std::string& text) {
  const std::size_t plus = text.rfind('+');
  if (plus == std::string::npos) return 0;
  std::size_t end = plus + 1;
  while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) ++end;
  const std::string digits = text.substr(plus + 1, end - plus - 1);
  if (digits.empty()) return 0;
  float figure = std::stof(digits);
  const std::string_view rest = std::string_view(text).substr(end);
  for (const auto& [key, unit] :
       {std::pair{"common_billion", 1e9f}, {"common_million", 1e6f}, {"common_thousands", 1e3f}}) {
    const std::string suffix = Texts().Get(key);
    if (!suffix.empty() && rest.starts_with(suffix)) return figure * unit;
  }
  return figure;
}

// A new colony is of the kind whose yield adds most to what the city makes of it already: people, production, gold
// or soldiers, in the order of the cards.
Control* ColonyKind(const Window& window) {
  auto* cards = window.As<EventBigDialogView>();
  if (!cards) return nullptr;
  StatSystem& stats = Stats();
  const std::array<const StatContext*, 4> yielded{&stats.Population(), &stats.Production(), &stats.Gold(),
                                                  &stats.Army()};
  Control* best = nullptr;
  float bestShare = 0;
  for (std::size_t i = 0; i < yielded.size(); ++i) {
    Control* card = window.Card(static_cast<int>(i) + 1);
    if (!card) continue;
    const float share = FigureOf(cards->Cards()[i]->message()->Text()) / std::max(yielded[i]->Growth.Value(), 1.0f);
    if (!best || share > bestShare) {
      best = card;
      bestShare = share;
    }
  }
  return best;
}

// Battles: fight what can be beaten, give way to what cannot, and wait while the countdown still runs.
Control* Battle(const Window& window) {
  const GameEvent* event = window.Event();
  const BattleContext* battle =
      event ? State().EventBattles.Find([&](const BattleContext& b) { return b.EventId == event->Id; }) : nullptr;
  Control* fight = window.Card(1);
  Control* yield = window.Card(2);
  if (!fight) return window.Close() ? window.Close() : yield;
  if (!battle) return fight;
  const BattleSide& ours = battle->Attacker.IsPlayer ? battle->Attacker : battle->Defender;
  const BattleSide& theirs = battle->Attacker.IsPlayer ? battle->Defender : battle->Attacker;
  if (Beats(ours.Power, theirs.Power)) return fight;
  // A lost fight costs what giving way costs, and the army besides.
  return yield ? yield : fight;
}

// The Persians: beside the allies where that is enough, else alone against the few who come, else with the whole of
// Greece, which ruins it and is borne only by a city whose gold still grows; with none of them enough, submission
// costs least.
Control* PersianTactics(const Window& window) {
  const BlackboardContext& board = Blackboard();
  const float persians = board.PersianPower;
  const float own = Soldiers() * Game().PlayerDefenseModifier.Value();
  const float greece = Diplomacy().CalculateGreeceArmy() * Game().PlayerDefenseModifier.Value();
  const float share = Home().CityType == CityType::War ? 0.1f : 0.05f;
  if (Beats(own + greece * 0.75f, persians)) return window.Card(1);
  if (Beats(own, std::floor(share * persians))) return window.Card(3);
  if (Stats().Gold().Growth.Value() > 0 && Beats(own + greece, persians)) return window.Card(2);
  return window.Card(4);
}

// The march eastward: each payment adds to its chance. Soldiers are paid while the army keeps what the plan wants,
// gold while it stays above the reserve, people while the payment is a small share of them.
Control* MarchEastward(const Window& window, const Plan& plan) {
  constexpr float PeopleShare = 0.05f;
  const auto* march = window.As<EventBigDialogView>();
  if (!march) return nullptr;
  const int doubled = Home().CityType == CityType::War ? 2 : 1;
  if (Control* army = window.Card(1); army && Soldiers() - static_cast<float>(50 * doubled) >= plan.ArmyWanted) {
    return army;
  }
  if (Control* gold = window.Card(2); gold && SpareGold(plan) >= static_cast<float>(2000 * doubled)) return gold;
  if (Control* people = window.Card(3); people && static_cast<float>(200 * doubled) <= PeopleShare * People()) {
    return people;
  }
  return window.Close();
}

// Rome: attack when the city's attack beats the legions; pay a tribute when the countdown is about to end and the
// defence would not hold; otherwise wait. Submission is never chosen.
Control* RiseOfRome(const Window& window) {
  constexpr int LastTurns = 2;
  const float rome = RomePower();
  if (Beats(Game().AllianceAttack.Value(), rome)) return window.Card(2);
  const bool holds = Beats(Game().AllianceDefense.Value(), rome * Margin);
  if (!holds && TurnsLeft("RiseOfRome") <= LastTurns) {
    if (Control* tribute = window.Card(1)) return tribute;
  }
  return window.Close();
}

// The Scythians: strike all three when the attack beats them together; else bribe the strongest tribe, so that it
// and its target bleed each other, for as long as the strongest would beat the defence and the gold lasts.
Control* ScythiansInvade(const Window& window) {
  const BlackboardContext& board = Blackboard();
  constexpr std::size_t AttackPower = 3;
  const std::array tribes{board.Ostrogoths[AttackPower], board.Sarmatians[AttackPower], board.Dacians[AttackPower]};
  if (Beats(Game().AllianceAttack.Value(), tribes[0] + tribes[1] + tribes[2])) return window.Card(4);
  const auto* const strongest = std::ranges::max_element(tribes);
  if (!Beats(Game().AllianceDefense.Value(), *strongest * Margin)) {
    if (Control* bribe = window.Card(static_cast<int>(strongest - tribes.begin()) + 1)) return bribe;
  }
  return window.Close();
}

// The Huns: ride out when the attack beats the horde; else send part of it home with gold and raise walls with
// culture or production while the defence behind the walls would not hold.
Control* HunnsInvade(const Window& window) {
  constexpr float BattleCut = 0.25f;
  const BlackboardContext& board = Blackboard();
  const float horde = board.Hunns[0] * (board.Hunns[1] - BattleCut);
  if (Beats(Game().AllianceAttack.Value(), horde)) return window.Card(4);
  if (Beats(Game().AllianceDefense.Value() * HunsWalls(), HunsPower() * Margin)) return window.Close();
  if (Control* bribe = window.Card(1)) return bribe;
  if (Control* walls = FirstOf(window, {3, 2})) return walls;
  return window.Close();
}

// The Arabs: cut their army with culture or gold while the defence would not hold, and buy off the raids with gold
// that no cut needs.
Control* ArabicInvade(const Window& window, const Plan& plan) {
  const BlackboardContext& board = Blackboard();
  if (!Beats(Game().AllianceDefense.Value(), board.ArabicTotal[2] * Margin)) {
    if (Control* cut = FirstOf(window, {2, 4})) return cut;
  }
  if (Control* raids = window.Card(1); raids && SpareGold(plan) > 0) return raids;
  return window.Close();
}

// A tribe that beat the city is paid back when the attack beats it in its camp.
Control* TribeVictory(const Window& window) {
  const GameEvent* event = window.Event();
  const BlackboardContext& board = Blackboard();
  constexpr std::size_t DefencePower = 4;
  float tribe = board.Ostrogoths[DefencePower];
  if (event->Name == "VictorySarmatians") tribe = board.Sarmatians[DefencePower];
  if (event->Name == "VictoryDacians") tribe = board.Dacians[DefencePower];
  if (Control* revenge = window.Submit(); revenge && Beats(Game().AllianceAttack.Value(), tribe * Margin)) {
    return revenge;
  }
  return window.Close();
}

// Bankruptcy: borrow, for the debt is paid back once the gold grows again; else squeeze the elite before the people;
// the fleet and the army, which trade and the trials live on, are sold last.
Control* GoldCollapse(const Window& window) { return FirstOf(window, {1, 3, 2, 4}); }

// A loan to another city comes back with interest; the double one doubles it again. A city whose gold shrinks
// lends nothing, or it is bankrupt before the loan comes back.
Control* RequestCredit(const Window& window, const Plan& plan) {
  if (Stats().Gold().Growth.Value() <= 0) return window.Card(3);
  const std::array<int, 5>& asked = Blackboard().RequestCreditGold;
  if (Control* doubled = window.Card(2); doubled && SpareGold(plan) >= static_cast<float>(asked[2])) return doubled;
  if (Control* loan = window.Card(1); loan && SpareGold(plan) >= static_cast<float>(asked[0])) return loan;
  return window.Card(3);
}

// A window of cards that the careful player has an opinion on; nothing where any way on will do.
Control* Cards(const Window& window, const Plan& plan) {
  const std::string& name = window.Name();
  // Captives double the young city's people, and their work speeds its building.
  if (name == "DorianDefeat") return FirstOf(window, {3, 2, 1, 4});
  if (name == "PersianTactics") return PersianTactics(window);
  if (name == "MarchEastward") return MarchEastward(window, plan);
  if (name == "RiseOfRome") return RiseOfRome(window);
  if (name == "ScythiansInvade") return ScythiansInvade(window);
  if (name == "HunnsInvade") return HunnsInvade(window);
  if (name == "ArabicInvade") return ArabicInvade(window, plan);
  if (name == "GoldCollapse") return GoldCollapse(window);
  // Hunger: bread bought with gold, else a reform, and people let die only when nothing else is left.
  if (name == "HungerRiot") return FirstOf(window, {3, 2, 1});
  // The plague: the city is shut and the trade closed while that lowers it; the sick are not sent away.
  if (name == "Plague") {
    Control* measure = FirstOf(window, {1, 3});
    return measure ? measure : window.Close();
  }
  // Captives for the army when it is short of what a battle wants, else the reward that makes all grow.
  if (name == "SlavesHunt") return Soldiers() < plan.ArmyWanted ? FirstOf(window, {1, 2}) : window.Card(2);
  if (name == "RequestCredit") return RequestCredit(window, plan);
  // The legions march for the city when a battle is near; Rome's word stops a war that is running.
  if (name == "RomeLegions") {
    if (Control* legions = window.Card(1); legions && Soldiers() < plan.ArmyWanted) return legions;
    if (Control* peace = window.Card(2); peace && Runs("EnemyAttacksPlayer")) return peace;
    return window.Close();
  }
  // Rome's legacy: people where the city may take them, for they work and grow.
  if (name == "RomeLegacyMenu") return FirstOf(window, {1, 3, 2, 4});
  if (name == "CreateColony") return ColonyKind(window);
  // World domination is taken whenever a part of it is offered.
  if (name == "ConquerWorld") return FirstOf(window, {1, 2, 3, 4});
  // A marriage brings a dowry and a friend, whichever city it is.
  if (name == "DiplomacyMarriage") return FirstOf(window, {1, 2, 3, 4});
  // The Christians are left to their faith: every policy has a price, and the trial is met by waiting.
  if (name == "RiseOfCristians") return window.Close();
  return nullptr;
}

// A plain window whose button does something: the careful player presses it only where that is worth it.
Control* Dialog(const Window& window, const Plan& plan) {
  const std::string& name = window.Name();
  Control* submit = window.Submit();
  if (!submit) return nullptr;
  if (name == "VictoryOstrogoths" || name == "VictorySarmatians" || name == "VictoryDacians") {
    return TribeVictory(window);
  }
  // No rising while the legions hold the city: Rome's rule lasting opens the world as well.
  if (name == "RomeEmpire") return window.Close();
  // An insult is let pass: revenge asks a war that the city has not planned.
  if (name == "Insult") return window.Close();
  // Gifts that make up a quarrel or return a friend's gold are paid from spare gold.
  if (name == "DiplomacyIncident" || name == "DiplomacyGifts") return SpareGold(plan) > 0 ? submit : window.Close();
  // A debt is paid off only while the gold grows, or the city falls straight into the next one.
  if (name == "Credit" || name == "RobPeople" || name == "RobElite") {
    return Stats().Gold().Growth.Value() > 0 ? submit : window.Close();
  }
  return submit;
}

}  // namespace

Control& Counsel::Answer(std::span<Control* const> controls) {
  const Window window(controls);
  Control* chosen = nullptr;
  if (EventUnionView* choice = window.Union()) {
    // The city founds its own empire: its quest on the world map leads to domination.
    chosen = window.Offered(choice->empire()->actionButton());
    if (!chosen) chosen = window.Offered(choice->bizantia()->actionButton());
  } else if (window.As<EventBattleView>()) {
    chosen = Battle(window);
  } else if (window.As<EventBigDialogView>()) {
    chosen = Cards(window, _plan);
  } else if (window.As<EventDialogView>()) {
    chosen = Dialog(window, _plan);
  }
  return chosen ? *chosen : window.AnyWayOn();
}

}  // namespace halcyon::campaign
