#pragma once

#include <string>

#include "platform/Geometry.h"

namespace halcyon {

// Where a hint is shown: the central window, or a reminder's cloud beside the control that it speaks of.
class IHintView {
 public:
  virtual ~IHintView() = default;

  // At a place given in shares of the room between the bars: (0, 0) is its top left corner, (1, 1) its bottom right.
  virtual void Show(const std::string& msg, Point pos) = 0;
  virtual void Show(const std::string& msg) = 0;
  // Closing a hint by its button hides it too, and no more.
  virtual void Hide() = 0;
  virtual bool Visible() const = 0;
};

// What the tutorial asks of its views.
class ITutorialScreen {
 public:
  virtual ~ITutorialScreen() = default;

  virtual IHintView& NormalHint() = 0;
  // The cloud of a reminder, or nothing for a hint that is only ever shown in the central window.
  virtual IHintView* Cloud(int hint) = 0;
};

}  // namespace halcyon
