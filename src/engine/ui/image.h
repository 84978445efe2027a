#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/node.h"
#include "engine/renderer.h"

namespace cardfort::engine {

class Assets;

// A picture stretched over the node's box, or at its own size when the box is empty.
class Image : public Node {
 public:
  Image() = default;
  Image(Assets& assets, const std::string& picture, std::string name = {});
  explicit Image(std::shared_ptr<Texture> texture, std::string name = {});

  void SetPicture(Assets& assets, const std::string& picture);
  void SetTexture(std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  // Resizes the box to the picture's own size times `factor`.
  void FitToPicture(float factor = 1);
  // Keeps the picture's proportions inside the box.
  bool preserveAspect = false;
  bool flipX = false;
  std::optional<Rect> source;  // a part of the picture, in its pixels

  void Draw(DrawState& state) override;

 private:
  std::shared_ptr<Texture> texture_;
};

// A nine-slice picture: the borders keep their size and the middle stretches.
class Panel : public Node {
 public:
  Panel(Assets& assets, const std::string& picture, Insets insets, std::string name = {});
  Panel(std::shared_ptr<Texture> texture, Insets insets, std::string name = {});
  void SetPicture(Assets& assets, const std::string& picture, Insets insets);
  void SetTexture(std::shared_ptr<Texture> texture, Insets insets);
  float borderScale = 0.5f;

  void Draw(DrawState& state) override;

 private:
  std::shared_ptr<Texture> texture_;
  Insets insets_;
};

// A box of one colour.
class Fill : public Node {
 public:
  explicit Fill(Color colour, std::string name = {}) : Node(std::move(name)), colour(colour) {}
  Color colour;
  void Draw(DrawState& state) override;
};

// Takes every tap inside its box, so that nothing behind a window can be reached.
class Blocker : public Fill {
 public:
  explicit Blocker(Color colour = Color::Hex(0x000000, 0.55f), std::string name = "Blocker")
      : Fill(colour, std::move(name)) {}
  bool Interactive() const override { return true; }
  std::function<void()> onTap;
  void OnRelease(Vec2, bool inside) override {
    if (inside && onTap) onTap();
  }
};

}  // namespace cardfort::engine
