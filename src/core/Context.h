#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ContextId.h"

namespace halcyon {

class IContextView;

// A saved record of the game's state, which tells its views when it changes.
// A context and a view may die in either order: each lets go of the other.
class Context : public std::enable_shared_from_this<Context> {
 public:
  Context() = default;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  virtual ~Context() { DetachAll(); }

  ContextId Id;

  // Properties do this themselves; whoever changes a plain field that a view shows does it afterwards.
  void NotifySubscribers();
  void DetachAll();

  // Taken out of the game. It lingers only for those who still hold it.
  bool IsRetired() const { return _retired; }

 private:
  friend class IContextView;
  template <typename>
  friend class ContextList;

  void AttachView(IContextView& view);
  void DetachView(IContextView& view);
  void Retire();

  std::vector<IContextView*> _subscribers;
  bool _retired = false;
  static inline std::uint64_t _made = 0;
  const std::uint64_t _serial = ++_made;
};

// A context bound to a definition record. One read from a save is unbound until its service restores the model.
template <typename T>
class ModelContext : public Context {
 public:
  using Record = T;

  ModelContext() = default;
  explicit ModelContext(const T& model) { RestoreModel(model); }

  // The asset name of the record.
  std::string ModelId;

  bool IsBound() const { return _model != nullptr; }
  const T& Model() const { return *_model; }
  void RestoreModel(const T& model) {
    _model = &model;
    ModelId = model.Name;
  }

 private:
  const T* _model = nullptr;
};

}  // namespace halcyon
