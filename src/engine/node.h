#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace cardfort::engine {

class Engine;
class Renderer;
class Step;

// What a node draws with: its full transform onto the canvas and the tint gathered down the tree.
struct DrawState {
  Renderer& renderer;
  Affine matrix;
  Color tint;
  bool yUp = false;  // inside a world view, where y points up the screen

  // The matrix that draws a picture upright, whichever way y points.
  Affine PictureMatrix() const { return yUp ? matrix * Affine::Scale({1, -1}) : matrix; }
};

// A node's physics layer, read and written as an int. Every change is counted across all nodes, so that
// a physics world that mirrors the layers can tell at once that none changed since it last looked.
// Nodes live on the main thread, as does the count.
class NodeLayer {
 public:
  NodeLayer(int value = 0) : value_(value) {}  // NOLINT: an int in all but its count
  NodeLayer& operator=(int value) {
    if (value != value_) ++changes_;
    value_ = value;
    return *this;
  }
  operator int() const { return value_; }  // NOLINT
  static std::uint64_t Changes() { return changes_; }

 private:
  int value_;
  static inline std::uint64_t changes_ = 0;
};

// One object of the scene tree. A node owns its children; its transform, active flag and tint are
// relative to its parent. Creation runs in the constructor; Start runs once, later, before the first
// Update, and only while the node is active in the hierarchy.
class Node {
 public:
  explicit Node(std::string name = {});
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *child;
    Adopt(std::move(child));
    return ref;
  }
  // Moves a node (with its subtree) under this one, keeping its local transform.
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Release(Node& child);
  // Marks the node for removal at the end of the frame; from now on it is inactive.
  void Destroy();
  bool Destroyed() const { return destroyed_; }

  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  // The first descendant with this name, depth first; "a/b" walks names level by level.
  Node* Find(std::string_view path) const;
  template <typename T>
  T* FindAs(std::string_view path) const {
    return dynamic_cast<T*>(Find(path));
  }
  void DestroyChildren();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  void SetActive(bool active);
  bool ActiveSelf() const { return active_ && !destroyed_; }
  bool ActiveInHierarchy() const;

  // Transform. `size` is the node's own box, centred on its origin once `pivot` is applied; `anchor`
  // places the origin inside the parent's box (0,0 its top-left on the canvas, 1,1 its bottom-right).
  Vec2 position{0, 0};
  float rotation = 0;  // degrees; clockwise on the canvas, counter-clockwise in the world view
  Vec2 scale{1, 1};
  Vec2 size{0, 0};
  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Color tint{};
  int order = 0;        // drawing order among siblings, lower first; ties keep insertion order
  int updateOrder = 0;  // lower updates first across the whole tree
  std::string tag;
  NodeLayer layer = 0;
  bool clipChildren = false;  // children are drawn and hit only inside this node's box
  bool yUpView = false;       // set by a world view: below it, y points up the screen

  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  // The node's box as an axis-aligned rectangle on the canvas.
  Rect CanvasRect() const;
  Vec2 CanvasToLocal(Vec2 canvas) const;
  bool ContainsCanvasPoint(Vec2 canvas) const;
  Vec2 WorldPosition() const { return WorldMatrix().Apply({0, 0}); }

  Engine* GetEngine() const;

  // Starts a timed step owned by this node. It ends when the node is deactivated or destroyed.
  void Run(Step step);

  // Lifecycle, called by the engine.
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void Draw(DrawState& /*state*/) {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}

  // Input. A node that answers Interactive() takes the pointer inside its box and hides what lies below.
  virtual bool Interactive() const { return false; }
  virtual void OnPress(Vec2 /*canvas*/) {}
  virtual void OnRelease(Vec2 /*canvas*/, bool /*inside*/) {}
  virtual void OnCancel() {}
  virtual bool Draggable() const { return false; }
  virtual void OnDrag(Vec2 /*delta*/) {}
  virtual void OnDragEnd() {}
  virtual void OnWheel(float /*lines*/) {}
  virtual bool Tappable() const { return false; }  // a control that the test driver lists by name

  // Engine bookkeeping.
  bool started() const { return started_; }
  void MarkStarted() { started_ = true; }
  void SetEngine(Engine* engine) { engine_ = engine; }
  const std::shared_ptr<bool>& AliveToken() const { return alive_; }
  // Whether a step was ever started for this node: only such a node has steps to stop.
  bool OwnedStep() const { return ownedStep_; }
  void MarkOwnedStep() { ownedStep_ = true; }
  void SortChildrenForDrawing(std::vector<Node*>& out) const;

 private:
  void NotifyActive(bool nowActive);

  std::string name_;
  Node* parent_ = nullptr;
  Engine* engine_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  bool active_ = true;
  bool destroyed_ = false;
  bool started_ = false;
  bool ownedStep_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace cardfort::engine
