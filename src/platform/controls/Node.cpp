/*
 * Caches each node's visibility and decides whether input can reach it. A change passes down the
 * tree and stops at nodes whose visibility stays the same.
 */
#include "platform/controls/Node.h"

#include <algorithm>

namespace halcyon {
namespace {

std::vector<const Node*> modals;

}  // namespace

Node::Node(Node* parent) : QObject(parent), _parent(parent), _visible(!parent || parent->_visible) {}

// The list holds plain pointers, so a node must leave it before it is gone.
Node::~Node() { std::erase(modals, this); }

void Node::SetActive(bool active) {
  _active = active;
  RefreshVisible();
}

void Node::MakeModal(Layer layer) {
  SetLayer(layer);
  modals.push_back(this);
}

bool Node::IsReachable() const {
  // Strictly deeper, so a modal node covers neither itself nor others in its own layer.
  const auto covers = [depth = Depth()](const Node* modal) { return modal->_visible && modal->Depth() > depth; };
  return _visible && std::ranges::none_of(modals, covers);
}

int Node::Depth() const {
  if (_layer) return static_cast<int>(*_layer);
  return _parent ? _parent->Depth() : static_cast<int>(Layer::Scene);
}

void Node::RefreshVisible() {
  const bool visible = _active && (!_parent || _parent->_visible);
  if (visible == _visible) return;
  Assign(_visible, visible);
  for (QObject* child : children()) {
    if (auto* node = qobject_cast<Node*>(child)) node->RefreshVisible();
  }
  OnVisibleChanged();
}

}  // namespace halcyon
