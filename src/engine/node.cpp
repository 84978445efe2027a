/*
 * Keeps the scene tree: ownership runs down through `children_`, while world transforms, active
 * state and the engine are worked out by walking up `parent_`. SetActive and Destroy pass a change
 * of active state down through NotifyActive. Destroy marks and queues a node without unlinking it,
 * so Find and NotifyActive skip destroyed children still in the list.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/step.h"

namespace cardfort::engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  *alive_ = false;
  children_.clear();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  Node& ref = *child;
  children_.push_back(std::move(child));
  return ref;
}

// Only direct children are searched; for any other node the result is null and the tree is
// unchanged.
std::unique_ptr<Node> Node::Release(Node& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  auto owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void Node::Destroy() {
  if (destroyed_) return;
  // Read before `destroyed_` is set, since ActiveInHierarchy is false from then on and OnDisable
  // would be skipped.
  bool wasActive = ActiveInHierarchy();
  destroyed_ = true;
  *alive_ = false;
  if (wasActive) NotifyActive(false);
  if (Engine* engine = GetEngine()) engine->QueueDestroy(this);
}

void Node::DestroyChildren() {
  for (auto& child : children_) child->Destroy();
}

// Direct children are tried before deeper ones: with children a (holding b) and b, "b" gives the
// direct child. In "a/b", a must be a direct child, but b may lie at any depth below it; if one a
// lacks it, the next sibling named a is tried.
Node* Node::Find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& child : children_) {
    if (child->destroyed_) continue;
    if (child->name_ == head) {
      if (slash == std::string_view::npos) return child.get();
      if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
  }
  if (slash != std::string_view::npos) return nullptr;
  for (auto& child : children_) {
    if (child->destroyed_) continue;
    if (Node* found = child->Find(path)) return found;
  }
  return nullptr;
}

void Node::SetActive(bool active) {
  if (active == active_) return;
  // Below an inactive parent only the flag changes, as the effective state stays inactive and no
  // hook is due.
  bool parentActive = parent_ == nullptr || parent_->ActiveInHierarchy();
  active_ = active;
  if (parentActive && !destroyed_) NotifyActive(active);
}

void Node::NotifyActive(bool nowActive) {
  if (nowActive) {
    OnEnable();
  } else {
    // A step ends as its owner goes inactive, even if the owner comes back within the same frame.
    if (Engine* engine = GetEngine()) engine->Steps().StopOwnedBy(*this);
    OnDisable();
  }
  for (auto& child : children_) {
    // A child that is switched off itself was already inactive, so neither it nor its subtree sees
    // a change.
    if (child->active_ && !child->destroyed_) child->NotifyActive(nowActive);
  }
}

bool Node::ActiveInHierarchy() const {
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    if (!node->active_ || node->destroyed_) return false;
  }
  return true;
}

// In a 200 by 100 parent, anchor (1,1) puts the origin at (100,50) from the parent's centre. Pivot
// (0,0) on a 40 by 20 node then shifts its box by (20,10). That shift applies first, so rotation
// and scale act about the pivot.
Affine Node::LocalMatrix() const {
  Vec2 anchorOffset{0, 0};
  if (parent_ != nullptr) anchorOffset = (anchor - Vec2{0.5f, 0.5f}) * parent_->size;
  Vec2 pivotShift = (Vec2{0.5f, 0.5f} - pivot) * size;
  return Affine::Compose(anchorOffset + position, rotation, scale) * Affine::Translate(pivotShift);
}

Affine Node::WorldMatrix() const {
  Affine matrix = LocalMatrix();
  for (const Node* node = parent_; node != nullptr; node = node->parent_)
    matrix = node->LocalMatrix() * matrix;
  return matrix;
}

Rect Node::CanvasRect() const {
  Affine m = WorldMatrix();
  Vec2 h = size * 0.5f;
  Vec2 corners[] = {m.Apply({-h.x, -h.y}), m.Apply({h.x, -h.y}), m.Apply({h.x, h.y}), m.Apply({-h.x, h.y})};
  float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (Vec2 c : corners) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    top = std::min(top, c.y);
    bottom = std::max(bottom, c.y);
  }
  return {left, top, right - left, bottom - top};
}

Vec2 Node::CanvasToLocal(Vec2 canvas) const { return WorldMatrix().Inverse().Apply(canvas); }

bool Node::ContainsCanvasPoint(Vec2 canvas) const {
  Vec2 local = CanvasToLocal(canvas);
  return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

Engine* Node::GetEngine() const {
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    if (node->engine_ != nullptr) return node->engine_;
  }
  return nullptr;
}

// Without an engine up the tree the step is dropped silently.
void Node::Run(Step step) {
  Engine* engine = GetEngine();
  if (engine == nullptr) return;
  engine->Steps().Start(*this, std::move(step));
}

void Node::SortChildrenForDrawing(std::vector<Node*>& out) const {
  out.clear();
  for (auto& child : children_) out.push_back(child.get());
  std::stable_sort(out.begin(), out.end(), [](Node* a, Node* b) { return a->order < b->order; });
}

}  // namespace cardfort::engine
