#pragma once

#include "core/Context.h"

namespace halcyon {

class Node;

// The half of a view that watches a context. However many changes arrive, a visible view redraws once a frame;
// one that is itself switched off redraws at once, so that it can decide to show itself.
class IContextView {
 public:
  IContextView(const IContextView&) = delete;
  IContextView& operator=(const IContextView&) = delete;

  void Detach();
  void MarkDirty();

 protected:
  explicit IContextView(Node& node) : _node(node) {}
  virtual ~IContextView();

  void Bind(Context& context);
  Context* Bound() const { return _context; }

  // Just after attaching.
  virtual void Initialize() {}
  virtual void UpdateState() = 0;
  // Just before the context is forgotten.
  virtual void Dispose() {}

 private:
  static void RedrawDirtyViews();
  void SafeCallUpdateState();

  Node& _node;
  Context* _context = nullptr;
  bool _isDirty = false;
};

// class StatView : public Node, public ContextView<StatContext>, constructed with ContextView(this).
template <typename T>
class ContextView : public IContextView {
 public:
  void Attach(T& context) { Bind(context); }
  T* GetContext() const { return static_cast<T*>(Bound()); }

 protected:
  explicit ContextView(Node* node) : IContextView(*node) {}
};

}  // namespace halcyon
