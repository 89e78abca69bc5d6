#include <algorithm>
#include <array>
#include <vector>

#include "core/ListExtensions.h"
#include "economy/StatSystem.h"
#include "events/GameEventSystem.h"

namespace halcyon {
namespace {

// Relations below this are hostile, and from the second on friendly.
constexpr float HostileBelow = 3;
constexpr float FriendlyFrom = 7;
// One draw out of two chooses between the two incidents of a band.
constexpr float EvenChance = 0.5f;

using Cities = std::vector<CityContext*>;

CityContext& AnyOf(const Cities& cities) { return *ListExtensions::GetRandom(cities).value(); }

// Up to four brides, each from another city, while fewer are drawn than are left to draw from.
void ChooseMarriageCities(Cities candidates) {
  std::array<std::string, 4>& brides = Blackboard().DiplomacyMarriageCities;
  brides = {};
  for (std::size_t drawn = 0; drawn < brides.size() && drawn < candidates.size(); ++drawn) {
    CityContext* chosen = &AnyOf(candidates);
    std::erase(candidates, chosen);
    brides[drawn] = chosen->Model().Id;
  }
}

}  // namespace

void GameEventSystem::ValidateDiplomacyEvents() {
  GameContext& game = Game();
  BlackboardContext& board = Blackboard();
  ++game.DiplomacyEventTurns;

  Cities hostile;
  Cities neutral;
  Cities friendly;
  for (CityContext& city : State().Cities) {
    if (!city.IsActiveIndependent() || !city.Explored.Value()) continue;
    if (city.RelationToPlayer < HostileBelow) {
      hostile.push_back(&city);
    } else if (city.RelationToPlayer < FriendlyFrom) {
      neutral.push_back(&city);
    } else {
      friendly.push_back(&city);
    }
  }
  const std::size_t count = hostile.size() + neutral.size() + friendly.size();
  if (count == 0 || game.DiplomacyEventTurns < GameState::DiplomacyEventDelay) return;
  game.DiplomacyEventTurns = 0;

  Random& random = Random::Rules();
  const auto share = [count](std::size_t part) { return static_cast<float>(part) / static_cast<float>(count); };
  const float draw = random.Value();
  if (draw < share(hostile.size())) {
    const std::string& id = AnyOf(hostile).Model().Id;
    if (random.Value() <= EvenChance) {
      board.InsultCityId = id;
      ShowEventInQueue("Insult");
    } else {
      board.DiplomacyCultureChangeCityId = id;
      ShowEventInQueue("DiplomacyEnemyRaid");
    }
  } else if (draw < share(hostile.size() + neutral.size())) {
    if (random.Value() <= EvenChance) {
      board.DiplomacyCultureChangeCityId = AnyOf(neutral).Model().Id;
      RunEventInQueue("DiplomacyIncident");
      return;
    }
    // A polis without soldiers has nothing to offer a warlike house.
    if (_stats->Army().MaxValue.Value() == 0) {
      std::erase_if(neutral, [](const CityContext* city) { return city->Model().CityType == CityType::War; });
    }
    ChooseMarriageCities(neutral);
    if (!board.DiplomacyMarriageCities.front().empty()) RunEventInQueue("DiplomacyMarriage");
  } else if (!friendly.empty()) {
    board.DiplomacyCultureChangeCityId = AnyOf(friendly).Model().Id;
    ShowEventInQueue(random.Value() <= EvenChance ? "DiplomacyCultureChange" : "DiplomacyGifts");
  }
}

}  // namespace halcyon
