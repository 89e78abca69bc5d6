#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace halcyon {

// A listener is called for as long as its subscription is kept.
using Subscription = std::shared_ptr<void>;

template <typename... Args>
class Broadcast {
 public:
  using Listener = std::function<void(Args...)>;

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    auto subscription = std::make_shared<Listener>(std::move(listener));
    if (_listeners.size() == _listeners.capacity()) ForgetDead();
    _listeners.push_back(subscription);
    return subscription;
  }

  void Notify(Args... args) {
    ForgetDead();
    // Over a copy, since a listener may subscribe others.
    for (const auto& entry : std::vector(_listeners)) {
      if (const auto listener = entry.lock()) (*listener)(args...);
    }
  }

 private:
  void ForgetDead() {
    std::erase_if(_listeners, [](const auto& listener) { return listener.expired(); });
  }

  std::vector<std::weak_ptr<Listener>> _listeners;
};

}  // namespace halcyon
