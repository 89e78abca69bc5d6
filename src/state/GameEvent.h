#pragma once

#include "platform/Sprite.h"
#include "state/Enums.h"
#include "state/Record.h"

namespace halcyon {

// The record of a scenario event. Its Name is that of its class, and its Id is its number.
class GameEvent : public RecordBase {
 public:
  virtual ~GameEvent() = default;

  Sprite Icon;
  Sprite Background;
  // 1 to 999 turns count down; any other number is open-ended.
  int Duration = 0;
  bool IsBattleEvent = false;
  // Chooses the sound of its window, which the completion sound follows if EventComplete is set.
  halcyon::EventType EventType = halcyon::EventType::Neutral;
  bool EventComplete = false;
};

}  // namespace halcyon
