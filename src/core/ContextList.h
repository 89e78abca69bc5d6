#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "core/Context.h"

// Who may hold a context, and for how long:
//  - its list owns it;
//  - a plain reference or pointer is good for the current frame, even if the context is removed meanwhile;
//  - across frames, a view attaches to it, and anything else keeps a ContextRef.
// The six stats, the districts, buildings and technologies are never removed while their game runs.
namespace halcyon {

// Yields nothing once its context has left the game.
template <typename T>
class ContextRef {
 public:
  ContextRef() = default;
  ContextRef(T& context) : _context(std::static_pointer_cast<T>(context.shared_from_this())) {}

  T* Get() const {
    const auto context = _context.lock();
    return context && !context->IsRetired() ? context.get() : nullptr;
  }

 private:
  std::weak_ptr<T> _context;
};

// Contexts in the order of their making.
template <typename T>
class ContextList {
  using Items = std::vector<std::shared_ptr<T>>;

 public:
  // Walks by position, so a loop survives additions and the removal of any context, even the one in hand.
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(const Items& items) : _items(&items), _current(items.empty() ? nullptr : items[0].get()) {}

    T& operator*() const { return *_current; }
    Iterator& operator++() {
      // Removals shift the rest forwards, so go on with the first context that was made after this one.
      const auto serial = _current->_serial;
      _index = std::min(_index + 1, _items->size());
      while (_index > 0 && (*_items)[_index - 1]->_serial > serial) --_index;
      _current = _index < _items->size() ? (*_items)[_index].get() : nullptr;
      return *this;
    }
    Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
    bool operator==(const Iterator&) const = default;
    bool operator==(std::default_sentinel_t) const { return _current == nullptr; }

   private:
    const Items* _items = nullptr;
    T* _current = nullptr;
    std::size_t _index = 0;
  };

  Iterator begin() const { return Iterator(_items); }
  std::default_sentinel_t end() const { return {}; }
  std::size_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }
  T& operator[](std::size_t index) const { return *_items.at(index); }

  template <typename... Args>
  T& Add(Args&&... args) {
    return *_items.emplace_back(std::make_shared<T>(std::forward<Args>(args)...));
  }

  // The first that matches, or nothing.
  template <typename Predicate>
  T* Find(Predicate matches) const {
    for (const auto& item : _items) {
      if (matches(*item)) return item.get();
    }
    return nullptr;
  }

  template <typename Predicate>
  void RemoveIf(Predicate matches) {
    for (const auto& item : Items(_items)) {
      if (!matches(*item)) continue;
      std::erase(_items, item);
      item->Retire();
    }
  }

  void Remove(const T& context) {
    RemoveIf([&](const T& item) { return &item == &context; });
  }

  // Takes a context out without retiring it, for another list to adopt.
  std::shared_ptr<T> Take(const T& context) {
    const auto found = std::ranges::find(_items, &context, &std::shared_ptr<T>::get);
    if (found == _items.end()) return nullptr;
    std::shared_ptr<T> taken = *found;
    _items.erase(found);
    return taken;
  }
  T& Adopt(std::shared_ptr<T> context) { return *_items.emplace_back(std::move(context)); }

  void Clear() {
    RemoveIf([](const T&) { return true; });
  }

 private:
  Items _items;
};

}  // namespace halcyon
