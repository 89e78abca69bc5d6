#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include <optional>

#include "platform/Routine.h"

// Gives a view the child `_name`, and its layout (and whoever plays without one) the property `name`.
#define HALCYON_CONTROL(Type, name)                  \
 public:                                             \
  halcyon::Type* name() { return &_##name; }         \
                                                     \
 private:                                            \
  Q_PROPERTY(halcyon::Type* name READ name CONSTANT) \
  halcyon::Type _##name { this }

namespace halcyon {

// From back to front. Layouts stack by it, and a modal node shuts out every layer behind its own.
enum class Layer { Scene, Menu, Hud, EventWindow, GameMenu, Tooltip, Lock, Loading, Notice };

// A member of the tree of views and controls. It holds what is shown and needs no window.
class Node : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(bool visible READ IsVisible NOTIFY changed)
  Q_PROPERTY(int depth READ Depth CONSTANT)

 public:
  explicit Node(Node* parent = nullptr);
  ~Node() override;

  // A node is visible when it and all its ancestors are active.
  void SetActive(bool active);
  bool IsActive() const { return _active; }
  bool IsVisible() const { return _visible; }

  // Descendants lie in their ancestor's layer unless they are given their own.
  void SetLayer(Layer layer) { _layer = layer; }
  void MakeModal(Layer layer);
  // Visible and not behind a visible modal node.
  bool IsReachable() const;

  void StartRoutine(Routine routine) { _routines.Start(std::move(routine)); }

 signals:
  void changed();

 protected:
  // Stores one of the node's own properties, telling the layout only of a real change.
  template <typename T>
  void Assign(T& property, T value) {
    if (property == value) return;
    property = std::move(value);
    emit changed();
  }

  virtual void OnVisibleChanged() {}

 private:
  int Depth() const;
  void RefreshVisible();

  Node* _parent;
  std::optional<Layer> _layer;
  bool _active = true;
  bool _visible;
  RoutineHost _routines;
};

}  // namespace halcyon
