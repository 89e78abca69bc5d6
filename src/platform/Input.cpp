/*
 * Turns press, release and move events into state that a frame can ask about. What is down lasts
 * across frames in one record, while releases and presses of this frame sit in another that
 * EndFrame empties.
 */
#include "platform/Input.h"

#include <set>

namespace halcyon::Input {
namespace {

struct Held {
  std::set<Key> Keys;
  bool Pointer = false;
};

struct ThisFrame {
  std::set<Key> ReleasedKeys;
  bool PointerReleased = false;
  bool AnythingPressed = false;
};

Held held;
ThisFrame frame;
Point pointer;

}  // namespace

bool WasReleased(Key key) { return frame.ReleasedKeys.contains(key); }
bool WasPointerReleased() { return frame.PointerReleased; }
bool IsPointerHeld() { return held.Pointer; }
// The last term catches a press that was released again before the frame looked.
bool IsAnythingHeld() { return held.Pointer || !held.Keys.empty() || frame.AnythingPressed; }
Point PointerPosition() { return pointer; }

void PressKey(Key key) {
  held.Keys.insert(key);
  frame.AnythingPressed = true;
}

void ReleaseKey(Key key) {
  // A release counts only for a key known to be down, so one that arrives after DropAll reports
  // nothing.
  if (held.Keys.erase(key) > 0) frame.ReleasedKeys.insert(key);
}

void PressPointer() { held.Pointer = frame.AnythingPressed = true; }

void ReleasePointer() {
  held.Pointer = false;
  frame.PointerReleased = true;
}

void MovePointer(Point position) { pointer = position; }

// The pointer's position is kept; what was held is not reported as released.
void DropAll() {
  held = {};
  frame = {};
}

void EndFrame() { frame = {}; }

}  // namespace halcyon::Input
