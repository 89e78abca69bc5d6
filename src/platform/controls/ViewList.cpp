#include "platform/controls/ViewList.h"

namespace halcyon {
namespace {

// Two frames, so that the layouts of these views are gone before the views are.
Routine Bury(std::vector<std::unique_ptr<Node>> views) {
  co_await NextFrame();
  co_await NextFrame();
  views.clear();
}

}  // namespace

void ViewListModel::DestroyChildren() {
  if (_views.empty()) return;
  for (const auto& view : _views) view->SetActive(false);
  // A reset, since a hidden ListView keeps the layouts of removed rows until it is next drawn.
  beginResetModel();
  _funerals.Start(Bury(std::exchange(_views, {})));
  endResetModel();
}

void ViewListModel::Append(std::unique_ptr<Node> view) {
  beginInsertRows({}, Count(), Count());
  _views.push_back(std::move(view));
  endInsertRows();
}

int ViewListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant ViewListModel::data(const QModelIndex& index, int /*role*/) const {
  return QVariant::fromValue<QObject*>(_views.at(index.row()).get());
}

QHash<int, QByteArray> ViewListModel::roleNames() const { return {{Qt::UserRole, "view"}}; }

}  // namespace halcyon
