#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/main_thread.h"
#include "engine/scene.h"
#include "engine/step.h"

namespace cardfort::engine {

class Assets;
class Renderer;
class TextRenderer;
class Node;

struct FrameTime {
  std::int64_t frame = 0;
  double dt = 0;        // real seconds of this frame, fixed at its start and capped after a stall
  double scaledDt = 0;  // dt times the time scale
  double timeScale = 1;
  double realTime = 0;
  double scaledTime = 0;
};

// Something that takes typed text: the focused input field.
class TextTarget {
 public:
  virtual ~TextTarget() = default;
  virtual void InsertText(const std::string& utf8) = 0;
  virtual void SetComposition(const std::string& utf8) = 0;
  virtual void Backspace() = 0;
  virtual void Submit() = 0;
  virtual void Blur() = 0;
};

// Runs frames over a scene tree: input, physics, updates, timed steps, animation, drawing, then
// removals and a queued scene load. Knows nothing of the game.
class Engine {
 public:
  Engine(Renderer& renderer, Assets& assets, TextRenderer& text);
  ~Engine();

  Renderer& GetRenderer() { return renderer_; }
  Assets& GetAssets() { return assets_; }
  TextRenderer& Text() { return text_; }
  Scheduler& Steps() { return scheduler_; }
  // Work finished off the main thread comes back through here, early in a frame.
  MainThreadQueue& Continuations() { return continuations_; }
  SceneDirector& Scenes() { return scenes_; }
  const FrameTime& Time() const { return time_; }

  // At 0, updates, frame waits and real-time waits go on; physics and scaled waits stop. It survives loads.
  void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  double TimeScale() const { return timeScale_; }

  // The device's drawable size in pixels. The canvas keeps 540 wide or 960 tall, whichever shows more.
  void SetScreen(int pixelWidth, int pixelHeight);
  Vec2 CanvasSize() const { return canvas_; }
  Vec2 ScreenPixels() const { return screen_; }
  Vec2 PixelToCanvas(Vec2 pixel) const;
  // The device's safe area in pixels, x and y from the screen's lower left corner. Until the device
  // gives one it is the whole screen.
  void SetSafeArea(Rect pixels) { safeArea_ = pixels; }
  Rect SafeArea() const { return safeArea_.value_or(Rect{0, 0, screen_.x, screen_.y}); }

  // One whole frame. `realDt` is capped.
  void RunFrame(double realDt);
  // While off, frames run everything but the drawing; the benchmark times the logic alone this way.
  void SetDrawing(bool draw) { drawing_ = draw; }
  void DrawFrame();

  // Pointer input in canvas units, dispatched at the start of the next frame.
  void Press(Vec2 canvas);
  void Move(Vec2 canvas);
  void Release(Vec2 canvas);
  void Wheel(Vec2 canvas, float lines);
  // The topmost node that takes the pointer at a canvas point, or null.
  Node* HitTest(Vec2 canvas);
  bool PointerDown() const { return pressed_ != nullptr || dragging_ != nullptr; }

  void Focus(TextTarget* target);
  TextTarget* Focused() const { return focused_; }
  void TypeText(const std::string& utf8);
  void Compose(const std::string& utf8);
  void Backspace();
  void Submit();

  // The nodes drawn this frame, in drawing order (for the test driver and hit tests).
  std::vector<Node*> DrawOrder();
  void QueueDestroy(Node* node);
  void FlushDestroyed();

  // Fixed-step physics and contacts, installed by whoever owns a physics world.
  void SetPhysicsStep(std::function<void(double scaledDt)> step) { physics_ = std::move(step); }
  // Called once a frame after the updates: animation controllers.
  void SetAnimationStep(std::function<void(const FrameTime&)> step) { animation_ = std::move(step); }

  static constexpr double kFrameSeconds = 1.0 / 30.0;
  static constexpr double kLongestFrame = 0.1;
  static constexpr float kCanvasWidth = 540, kCanvasHeight = 960;

 private:
  struct PointerEvent {
    enum Kind { Press, Move, Release, Wheel } kind;
    Vec2 at;
    float lines = 0;
  };
  void DispatchInput();
  void Updates();
  void CollectActive(Node& node, std::vector<Node*>& out);
  void LayoutRoots();
  void DrawTree(Node& node, const Affine& parent, Color tint, bool yUp);
  int insideClip_ = 0;  // how many clipping boxes the drawing is inside
  void Walk(Node& node, std::vector<Node*>& out);
  Node* HitTestIn(Node& node, Vec2 canvas);

  Renderer& renderer_;
  Assets& assets_;
  TextRenderer& text_;
  Scheduler scheduler_;
  MainThreadQueue continuations_;
  SceneDirector scenes_;
  FrameTime time_;
  double timeScale_ = 1;
  bool drawing_ = true;
  Vec2 canvas_{kCanvasWidth, kCanvasHeight};
  Vec2 screen_{kCanvasWidth, kCanvasHeight};
  float pixelsPerUnit_ = 1;
  Vec2 pixelOffset_{0, 0};
  std::optional<Rect> safeArea_;

  std::vector<PointerEvent> events_;
  Node* pressed_ = nullptr;
  std::weak_ptr<bool> pressedAlive_;
  Node* dragging_ = nullptr;
  std::weak_ptr<bool> draggingAlive_;
  Vec2 pressAt_{0, 0};
  Vec2 lastPointer_{0, 0};
  TextTarget* focused_ = nullptr;

  std::vector<Node*> destroyQueue_;
  std::function<void(double)> physics_;
  std::function<void(const FrameTime&)> animation_;
};

}  // namespace cardfort::engine
