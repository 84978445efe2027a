#pragma once

#include <array>
#include <cstdint>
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
  // Unique for the run: a new picture never takes an old one's number, even at the old one's address.
  std::uint64_t Serial() const { return serial_; }
  // Marks a picture of which the renderer keeps stretched copies; when it goes, its serial is listed in
  // Gone() until the renderer lets the copies go too.
  void MarkStretched() const { stretched_ = true; }
  static std::vector<std::uint64_t>& Gone() { return gone_; }

 private:
  SDL_Texture* texture_;
  int width_, height_;
  std::uint64_t serial_;
  mutable bool stretched_ = false;
  static inline std::uint64_t made_ = 0;
  static inline std::vector<std::uint64_t> gone_;  // pictures live on the main thread only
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

  // A frame of the game has passed, drawn or not: what was not drawn for a while is let go.
  void NextFrame();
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
  // How many stretched pictures the renderer keeps ready, and how many it has made since it was made.
  std::size_t StretchedKept() const { return stretched_.size(); }
  std::uint64_t StretchedMade() const { return stretchedMade_; }

 private:
  void ApplyClip();

  // The software renderer stretches a picture afresh, through scratch surfaces of the whole size, every
  // time it draws it at a size other than its own, and tints it pixel by pixel. A picture drawn at the
  // same pixel size and colour in a second frame is stretched and tinted once into a picture of that size,
  // which is then only copied; a nine-slice is put together there from its nine pieces. The key holds the
  // picture's serial, its source and the pixel sizes of the pieces, and the tint's colour, so any change
  // makes a new entry; entries not drawn for a while are let go.
  using StretchKey = std::array<std::int64_t, 13>;
  static constexpr std::size_t kStretchTint = 12;
  struct Stretched {
    std::shared_ptr<Texture> picture;  // empty until the key has been drawn twice
    std::uint64_t lastFrame = 0;
  };
  // Draws the pieces (each a source rectangle and a place from the top-left corner, in pixels) at x, y
  // from the picture kept for the key, made now if the key was drawn before; false when there is none.
  bool DrawStretched(const Texture& texture, StretchKey key, const std::array<int, 8>* pieces,
                     std::size_t count, Color tint, float x, float y);
  std::shared_ptr<Texture> Stretch(const Texture& texture, const std::array<int, 8>* pieces,
                                   std::size_t count, Color tint);
  void ForgetOldStretches();
  void ForgetStretchesOfGonePictures();

  std::map<StretchKey, Stretched> stretched_;
  std::uint64_t frame_ = 0;
  std::uint64_t stretchedMade_ = 0;
  std::int64_t stretchedPixels_ = 0;
  SDL_Renderer* renderer_;
  bool software_ = false;
  float scale_ = 1;
  Vec2 offset_{0, 0};
  std::vector<Rect> clips_;
  std::shared_ptr<Texture> white_;
  std::map<std::string, std::shared_ptr<Texture>> kept_;
};

}  // namespace cardfort::engine
