#pragma once

#include "platform/Geometry.h"

namespace halcyon {

enum class Key { Other, Escape, F5, F6, Digit1, Digit2, Digit3, Digit4, Digit5, Backquote };

// Keys and the pointer (a finger or the mouse) as the current frame sees them.
namespace Input {

bool WasReleased(Key key);
bool WasPointerReleased();
// The primary button or a finger is down.
bool IsPointerHeld();
// A finger, mouse button or key is down, or has been since the last frame.
bool IsAnythingHeld();
Point PointerPosition();

// Told by the window, or by whoever plays without one.
void PressKey(Key key);
void ReleaseKey(Key key);
void PressPointer();
void ReleasePointer();
void MovePointer(Point position);
// When the window loses focus it will never hear of the releases.
void DropAll();
void EndFrame();

}  // namespace Input
}  // namespace halcyon
