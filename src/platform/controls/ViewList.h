#pragma once

#include <QAbstractListModel>

#include <memory>
#include <ranges>
#include <vector>

#include "platform/controls/Node.h"

// Gives a view the list `_name` of child views. A Repeater over `name` hands each delegate its `view`.
#define HALCYON_LIST(Type, name)                                \
 public:                                                        \
  halcyon::ViewList<halcyon::Type>* name() { return &_##name; } \
                                                                \
 private:                                                       \
  Q_PROPERTY(halcyon::ViewListModel* name READ name CONSTANT)   \
  halcyon::ViewList<halcyon::Type> _##name { this }

namespace halcyon {

class ViewListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")

 public:
  explicit ViewListModel(Node* owner) : QAbstractListModel(owner), _owner(owner) {}

  int Count() const { return static_cast<int>(_views.size()); }
  // The views leave the list at once but live to the next frame: one of them may be handling the click that did this.
  void DestroyChildren();

  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 protected:
  using Views = std::vector<std::unique_ptr<Node>>;

  void Append(std::unique_ptr<Node> view);

  Node* _owner;
  Views _views;

 private:
  RoutineHost _funerals;
};

template <typename View>
class ViewList : public ViewListModel {
 public:
  using ViewListModel::ViewListModel;

  // Makes a View(owner, args...).
  template <typename... Args>
  View& Add(Args&&... args) {
    auto view = std::make_unique<View>(_owner, std::forward<Args>(args)...);
    View& added = *view;
    Append(std::move(view));
    return added;
  }

  View& At(int index) const { return static_cast<View&>(*_views.at(index)); }
  auto All() const {
    return _views | std::views::transform([](const auto& view) -> View& { return static_cast<View&>(*view); });
  }
};

}  // namespace halcyon
