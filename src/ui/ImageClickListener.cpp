/*
 * Times each click against the one before, so three quick clicks make two double clicks.
 */
#include "ui/ImageClickListener.h"

#include "platform/FrameClock.h"

namespace halcyon {

void ImageClickListener::Activate() {
  const double now = FrameClock::Time();
  Call(OnClick);
  if (now - _clickTime < DoubleClickTime) Call(OnDoubleClick);
  _clickTime = now;
}

}  // namespace halcyon
