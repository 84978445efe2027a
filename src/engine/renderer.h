#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace cardfort::engine {

// A picture on the device. Pictures are made at twice the canvas size, so `size` is half the pixels.
class Texture {
 public:
  Texture(SDL_Texture* texture, int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* Raw() const { return texture_; }
  int PixelWidth() const { return width_; }
  int PixelHeight() const { return height_; }
  Vec2 Size() const { return {width_ / 2.0f, height_ / 2.0f}; }

 private:
  SDL_Texture* texture_;
  int width_, height_;
};

// Border widths of a nine-slice picture, in its own pixels.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// Draws in canvas units onto the device, whose pixels may be finer than the canvas.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer();

  SDL_Renderer* Raw() const { return renderer_; }
  // How the canvas maps onto the device: pixels per canvas unit and where the canvas starts.
  void SetView(float pixelsPerUnit, Vec2 pixelOffset);
  float PixelsPerUnit() const { return scale_; }

  void Clear(Color color);
  void Present();

  // Draws the texture (or `source`, in its pixels) over the box of `size` centred on the origin of `m`.
  void DrawImage(const Texture& texture, const Affine& m, Vec2 size, Color tint,
                 const Rect* source = nullptr);
  // Stretches the middle of the picture and keeps its borders; `borderScale` resizes the borders.
  void DrawNineSlice(const Texture& texture, const Insets& insets, const Affine& m, Vec2 size, Color tint,
                     float borderScale = 0.5f);
  void FillBox(const Affine& m, Vec2 size, Color color);

  // Clips drawing to a canvas rectangle, intersected with the clip already in force.
  void PushClip(const Rect& canvas);
  void PopClip();
  Rect CurrentClip() const;

  std::shared_ptr<Texture> MakeTexture(SDL_Surface* surface) const;
  // Pictures made in code once and kept under a key for as long as this renderer lives: their
  // textures belong to it and die with it.
  std::shared_ptr<Texture> Kept(const std::string& key) const;
  void Keep(const std::string& key, std::shared_ptr<Texture> texture);

 private:
  void ApplyClip();

  SDL_Renderer* renderer_;
  bool software_ = false;
  float scale_ = 1;
  Vec2 offset_{0, 0};
  std::vector<Rect> clips_;
  std::shared_ptr<Texture> white_;
  std::map<std::string, std::shared_ptr<Texture>> kept_;
};

}  // namespace cardfort::engine
