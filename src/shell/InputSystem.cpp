/*
 * F5 leaves a wish that outlasts the frame: the quick save waits until no scenario window is
 * pending. F6 loads at once.
 */
#include "shell/InputSystem.h"

#include "platform/Input.h"
#include "ports/IScenario.h"
#include "shell/SaveLoadSystem.h"

namespace halcyon {

void InputSystem::Update() {
  if (Input::WasReleased(Key::F5)) _quickSaveWanted = true;
  if (_quickSaveWanted && !Scenario().HasPendingWindows()) {
    _quickSaveWanted = false;
    Saves().QuickSaveGame();
  }
  if (Input::WasReleased(Key::F6)) Saves().QuickLoadGame();
}

}  // namespace halcyon
