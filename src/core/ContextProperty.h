/*
 * Wraps a value of a context so that a write which alters it notifies the subscribers, while an
 * equal write stays silent.
 */
#pragma once

#include <cmath>
#include <concepts>

#include "core/Context.h"
#include "core/Numbers.h"

namespace halcyon {

// A value whose changes mark the views of its context dirty.
template <typename T>
class ContextProperty {
 public:
  explicit ContextProperty(Context* src, T value = {}) : _src(src), _value(value) {}
  ContextProperty(const ContextProperty&) = delete;
  ContextProperty& operator=(const ContextProperty&) = delete;

  T Value() const { return _value; }

  void SetValue(T value) {
    if (Equals(value)) return;
    _value = value;
    // The new value must be in place first, as a view may redraw within this call.
    _src->NotifySubscribers();
  }

  // Stores without notice.
  void SetOrigin(T value) { _value = value; }

  void Add(T amount) {
    if constexpr (std::same_as<T, int>) {
      SetValue(SafeAdd(_value, amount));
    } else {
      SetValue(_value + amount);
    }
  }

 private:
  bool Equals(T value) const {
    // NaN never equals itself, so a repeated NaN would otherwise count as a change.
    if constexpr (std::floating_point<T>) {
      if (std::isnan(value) && std::isnan(_value)) return true;
    }
    return value == _value;
  }

  Context* _src;
  T _value;
};

}  // namespace halcyon
