/*
 * Drives two node trees, the current scene and the persistent root, through one frame at a time.
 * Pointer calls only queue events; the next RunFrame hit-tests them and keeps the pressed or
 * dragged node between events. Drawing and hit testing walk the same child order in opposite
 * directions, so the node seen on top is asked first. Since node callbacks can remove other nodes,
 * raw pointers held across callbacks are paired with alive tokens, and queued removals wait until
 * the frame's end, before a scene change.
 */
#include "engine/engine.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/renderer.h"

namespace cardfort::engine {
namespace {
// How far a press must travel before it becomes a drag of the scroll view under it.
constexpr float kDragThreshold = 10;
}  // namespace

Engine::Engine(Renderer& renderer, Assets& assets, TextRenderer& text)
    : renderer_(renderer), assets_(assets), text_(text) {
  scenes_.Persistent().SetEngine(this);
}

Engine::~Engine() {
  // The steps first: their locals may still reach the nodes that own them.
  scheduler_.Clear();
  // Freed here rather than with the members: destroyQueue_ and focused_ are declared after
  // scenes_, so they would already be gone when its nodes were destroyed.
  scenes_.TakeCurrent().reset();
}

void Engine::SetScreen(int pixelWidth, int pixelHeight) {
  screen_ = {static_cast<float>(std::max(1, pixelWidth)), static_cast<float>(std::max(1, pixelHeight))};
  float aspect = screen_.x / screen_.y;
  // A 1080x2400 screen has aspect 0.45, below 0.5625, so the canvas is 540x1200 at 2 pixels per
  // unit. A 1920x1080 screen keeps the height instead: about 1707x960 at 1.125. The canvas takes
  // the screen's aspect, so one scale serves both axes and the offset stays zero.
  if (aspect <= kCanvasWidth / kCanvasHeight) {
    canvas_ = {kCanvasWidth, kCanvasWidth / aspect};
  } else {
    canvas_ = {kCanvasHeight * aspect, kCanvasHeight};
  }
  pixelsPerUnit_ = screen_.x / canvas_.x;
  pixelOffset_ = {0, 0};
  renderer_.SetView(pixelsPerUnit_, pixelOffset_);
}

Vec2 Engine::PixelToCanvas(Vec2 pixel) const { return (pixel - pixelOffset_) / pixelsPerUnit_; }

void Engine::LayoutRoots() {
  for (Node* root : {static_cast<Node*>(scenes_.Current()), &scenes_.Persistent()}) {
    if (root == nullptr) continue;
    root->size = canvas_;
    root->position = canvas_ * 0.5f;
  }
}

void Engine::RunFrame(double realDt) {
  time_.frame += 1;
  // A stall of 2 seconds counts as 0.1, and realTime advances by the capped value too, so it can
  // fall behind the wall clock.
  time_.dt = std::min(realDt, kLongestFrame);
  // Copied once, so a SetTimeScale call during the frame shows in the next one.
  time_.timeScale = timeScale_;
  time_.scaledDt = time_.dt * timeScale_;
  time_.realTime += time_.dt;
  time_.scaledTime += time_.scaledDt;
  scheduler_.SetFrame(time_.frame);
  renderer_.NextFrame();
  LayoutRoots();

  DispatchInput();
  continuations_.RunPending();
  if (physics_ && time_.scaledDt > 0) physics_(time_.scaledDt);
  Updates();
  scheduler_.Tick(time_.frame, time_.scaledDt, time_.dt);
  if (animation_) animation_(time_);
  // Repeated so that drawing uses the current canvas size and centred roots, whatever the steps
  // above changed.
  LayoutRoots();
  if (drawing_) DrawFrame();

  // Removals come before the scene change, so the queue holds no pointers into a scene that is
  // about to go.
  FlushDestroyed();
  if (scenes_.ApplyPending(*this)) {
    // These may point into the replaced scene, so they are dropped without calling Blur or
    // OnCancel.
    pressed_ = dragging_ = nullptr;
    focused_ = nullptr;
    LayoutRoots();
  }
}

void Engine::CollectActive(Node& node, std::vector<Node*>& out) {
  if (!node.ActiveSelf()) return;
  out.push_back(&node);
  for (auto& child : node.Children()) CollectActive(*child, out);
}

void Engine::Updates() {
  // The list is fixed before any callback runs, so nodes added by a Start or Update wait for the
  // next frame. At equal updateOrder the stable sort keeps tree order, scene before persistent.
  std::vector<Node*> nodes;
  if (Scene* scene = scenes_.Current()) CollectActive(*scene, nodes);
  CollectActive(scenes_.Persistent(), nodes);
  std::stable_sort(nodes.begin(), nodes.end(),
                   [](Node* a, Node* b) { return a->updateOrder < b->updateOrder; });
  std::vector<std::weak_ptr<bool>> alive;
  alive.reserve(nodes.size());
  for (Node* node : nodes) alive.push_back(node->AliveToken());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    auto token = alive[i].lock();
    // The token is tested before the raw pointer is touched, because an earlier callback may have
    // destroyed the node; it may also have deactivated it. All Starts finish before the first
    // Update below.
    if (!token || !*token || !nodes[i]->ActiveInHierarchy() || nodes[i]->started()) continue;
    nodes[i]->MarkStarted();
    nodes[i]->Start();
  }
  float dt = static_cast<float>(time_.scaledDt);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    auto token = alive[i].lock();
    if (!token || !*token || !nodes[i]->ActiveInHierarchy()) continue;
    nodes[i]->Update(dt);
  }
}

void Engine::DrawFrame() {
  renderer_.SetView(pixelsPerUnit_, pixelOffset_);
  renderer_.Clear(Color::Hex(0x241a3a));
  // The scene goes first, so the persistent tree covers it; HitTest asks them the other way round.
  if (Scene* scene = scenes_.Current()) DrawTree(*scene, Affine{}, Color{}, false);
  DrawTree(scenes_.Persistent(), Affine{}, Color{}, false);
}

namespace {

// Whether a node inside a clipping box lies wholly outside it, with room for what it draws around
// itself (a glow, an outline): the long lists of a scroll view then cost only the rows in view.
bool OutsideClip(Node& node, const Rect& clip) {
  if (node.size.x <= 0 || node.size.y <= 0) return false;
  Rect r = node.CanvasRect();
  // A 500x80 row gets a margin of 250 + 32 = 282, so it is skipped only when more than 282 units
  // beyond an edge.
  const float margin = 0.5f * std::max(r.w, r.h) + 32;
  return r.x - margin > clip.x + clip.w || r.x + r.w + margin < clip.x || r.y - margin > clip.y + clip.h ||
         r.y + r.h + margin < clip.y;
}

}  // namespace

void Engine::DrawTree(Node& node, const Affine& parent, Color tint, bool yUp) {
  if (!node.ActiveSelf()) return;
  // This skips the whole subtree, so a child reaching far outside its parent disappears with it.
  if (insideClip_ > 0 && OutsideClip(node, renderer_.CurrentClip())) return;
  Affine matrix = parent * node.LocalMatrix();
  // Tints multiply down the tree: alpha 0.5 under alpha 0.5 draws at 0.25.
  Color gathered = tint * node.tint;
  yUp = yUp || node.yUpView;
  DrawState state{renderer_, matrix, gathered, yUp};
  node.Draw(state);
  if (node.Children().empty()) return;
  // The clip starts after the node's own Draw, so it limits only the children. The flag is read
  // again below to pop it and must not change while they draw.
  if (node.clipChildren) {
    renderer_.PushClip(node.CanvasRect());
    ++insideClip_;
  }
  std::vector<Node*> children;
  node.SortChildrenForDrawing(children);
  for (Node* child : children) DrawTree(*child, matrix, gathered, yUp);
  if (node.clipChildren) {
    renderer_.PopClip();
    --insideClip_;
  }
}

// Follows DrawTree's order but has no clip test, so rows scrolled out of view are listed too.
void Engine::Walk(Node& node, std::vector<Node*>& out) {
  if (!node.ActiveSelf()) return;
  out.push_back(&node);
  std::vector<Node*> children;
  node.SortChildrenForDrawing(children);
  for (Node* child : children) Walk(*child, out);
}

std::vector<Node*> Engine::DrawOrder() {
  std::vector<Node*> out;
  if (Scene* scene = scenes_.Current()) Walk(*scene, out);
  Walk(scenes_.Persistent(), out);
  return out;
}

Node* Engine::HitTestIn(Node& node, Vec2 canvas) {
  if (!node.ActiveSelf()) return nullptr;
  if (node.clipChildren && !node.ContainsCanvasPoint(canvas)) return nullptr;
  std::vector<Node*> children;
  node.SortChildrenForDrawing(children);
  // Children are tried last drawn first, and before the node itself. A node that is not
  // interactive lets the pointer through to what lies beneath.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (Node* hit = HitTestIn(**it, canvas)) return hit;
  }
  if (node.Interactive() && node.ContainsCanvasPoint(canvas)) return &node;
  return nullptr;
}

Node* Engine::HitTest(Vec2 canvas) {
  // The screen may have been resized since the last frame, so the roots are laid out before
  // testing.
  LayoutRoots();
  if (Node* hit = HitTestIn(scenes_.Persistent(), canvas)) return hit;
  if (Scene* scene = scenes_.Current()) return HitTestIn(*scene, canvas);
  return nullptr;
}

void Engine::Press(Vec2 canvas) { events_.push_back({PointerEvent::Press, canvas}); }
void Engine::Move(Vec2 canvas) { events_.push_back({PointerEvent::Move, canvas}); }
void Engine::Release(Vec2 canvas) { events_.push_back({PointerEvent::Release, canvas}); }
void Engine::Wheel(Vec2 canvas, float lines) { events_.push_back({PointerEvent::Wheel, canvas, lines}); }

void Engine::DispatchInput() {
  // Taking the queue first means events pushed by a handler wait for the next frame instead of
  // growing the list being walked.
  std::vector<PointerEvent> events = std::move(events_);
  events_.clear();
  for (const PointerEvent& event : events) {
    auto pressedAlive = pressedAlive_.lock();
    // Checked for each event, since the handler of the previous one may have removed the node.
    if (pressed_ != nullptr && (!pressedAlive || !*pressedAlive)) pressed_ = nullptr;
    auto draggingAlive = draggingAlive_.lock();
    if (dragging_ != nullptr && (!draggingAlive || !*draggingAlive)) dragging_ = nullptr;
    switch (event.kind) {
      case PointerEvent::Press: {
        pressed_ = HitTest(event.at);
        dragging_ = nullptr;
        pressAt_ = lastPointer_ = event.at;
        // Pressing the focused field itself keeps the focus; the cast finds the Node side of the
        // TextTarget for the comparison.
        if (focused_ != nullptr && pressed_ != dynamic_cast<Node*>(focused_)) {
          focused_->Blur();
          focused_ = nullptr;
        }
        if (pressed_ != nullptr) {
          pressedAlive_ = pressed_->AliveToken();
          pressed_->OnPress(event.at);
        }
        break;
      }
      case PointerEvent::Move: {
        Vec2 delta = event.at - lastPointer_;
        lastPointer_ = event.at;
        if (dragging_ != nullptr) {
          dragging_->OnDrag(delta);
        } else if (pressed_ != nullptr && glm::length(event.at - pressAt_) > kDragThreshold) {
          Node* scroller = pressed_;
          while (scroller != nullptr && !scroller->Draggable()) scroller = scroller->Parent();
          if (scroller != nullptr) {
            if (scroller != pressed_) pressed_->OnCancel();
            pressed_ = nullptr;
            dragging_ = scroller;
            draggingAlive_ = scroller->AliveToken();
            dragging_->OnDrag(event.at - pressAt_);
          }
        }
        break;
      }
      case PointerEvent::Release: {
        if (dragging_ != nullptr) {
          dragging_->OnDragEnd();
        } else if (pressed_ != nullptr) {
          // Inside means the pressed node is still the topmost hit, not merely that the point lies
          // in its box.
          bool inside = HitTest(event.at) == pressed_;
          pressed_->OnRelease(event.at, inside);
        }
        pressed_ = dragging_ = nullptr;
        break;
      }
      case PointerEvent::Wheel: {
        // The nearest draggable ancestor takes the wheel, so an inner scroll view wins over the
        // one around it.
        for (Node* node = HitTest(event.at); node != nullptr; node = node->Parent()) {
          if (node->Draggable()) {
            node->OnWheel(event.lines);
            break;
          }
        }
        break;
      }
    }
  }
}

void Engine::Focus(TextTarget* target) {
  // Focusing the same target again does not blur it; null just clears the focus.
  if (focused_ != nullptr && focused_ != target) focused_->Blur();
  focused_ = target;
}
void Engine::TypeText(const std::string& utf8) {
  if (focused_ != nullptr) focused_->InsertText(utf8);
}
void Engine::Compose(const std::string& utf8) {
  if (focused_ != nullptr) focused_->SetComposition(utf8);
}
void Engine::Backspace() {
  if (focused_ != nullptr) focused_->Backspace();
}
void Engine::Submit() {
  if (focused_ != nullptr) focused_->Submit();
}

// Duplicates are not filtered, so a node must be queued only once.
void Engine::QueueDestroy(Node* node) { destroyQueue_.push_back(node); }

void Engine::FlushDestroyed() {
  // Loops because destroying nodes may queue more.
  while (!destroyQueue_.empty()) {
    std::vector<Node*> queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    // Every queued node is still alive here; a node under another queued one goes with it.
    std::vector<Node*> tops;
    for (Node* node : queue) {
      bool underDestroyed = false;
      for (Node* up = node->Parent(); up != nullptr; up = up->Parent()) underDestroyed |= up->Destroyed();
      // If a parent and its child are both queued, only the parent is released; the child's
      // pointer would dangle after that. A node without a parent has no owner to release it here.
      if (!underDestroyed && node->Parent() != nullptr) tops.push_back(node);
    }
    // The focus is dropped while the parent chain can still be walked, before anything is freed.
    if (auto* focusedNode = dynamic_cast<Node*>(focused_)) {
      for (Node* up = focusedNode; up != nullptr; up = up->Parent()) {
        if (up->Destroyed()) focused_ = nullptr;
      }
    }
    for (Node* node : tops) node->Parent()->Release(*node).reset();
  }
}

}  // namespace cardfort::engine
