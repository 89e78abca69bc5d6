#pragma once

#include <string_view>

#include "core/ContextList.h"
#include "core/GameSystem.h"
#include "platform/Log.h"

namespace halcyon {

// A service that owns one of the game state's lists of contexts.
template <typename T>
class ContextSystem : public GameSystem {
 public:
  using Record = typename T::Record;

  const ContextList<T>& Contexts() const { return _contexts; }

  T* FindContext(const ContextId& id) const {
    return _contexts.Find([&](const T& context) { return context.Id == id; });
  }

  // By the Id of its record.
  T* FindContext(std::string_view key) const {
    return _contexts.Find([&](const T& context) { return context.Model().Id == key; });
  }

  T& CreateContext(const Record& model) { return _contexts.Add(model); }

 protected:
  explicit ContextSystem(ContextList<T>& contexts) : _contexts(contexts) {}

  // Leaves exactly one context for each record: the saved one where there is one, else a new one.
  template <typename Records>
  void BindContexts(const Records& records) {
    for (const Record* record : records) {
      if (T* saved = _contexts.Find([&](const T& context) { return context.ModelId == record->Name; })) {
        saved->RestoreModel(*record);
      } else {
        CreateContext(*record);
      }
    }
    DropUnboundContexts();
  }

  void DropUnboundContexts() {
    _contexts.RemoveIf([](const T& context) {
      if (!context.IsBound()) Log::Warning("Dropped a saved context without a record: " + context.ModelId);
      return !context.IsBound();
    });
  }

  ContextList<T>& _contexts;
};

}  // namespace halcyon
