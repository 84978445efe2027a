#include "engine/shapes.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace cardfort::engine {
namespace {

constexpr float kPixels = 2;  // pictures are made at twice the canvas size

auto Key(const RoundedLook& l) {
  return std::make_tuple(l.fill.r, l.fill.g, l.fill.b, l.fill.a, l.outline.r, l.outline.g, l.outline.b,
                         l.lip.r, l.lip.g, l.lip.b, l.lip.a, l.radius, l.outlineWidth, l.lipHeight,
                         l.highlight, l.shade);
}

// Distance from a point to a rounded rectangle's edge: negative inside.
float RoundedDistance(float x, float y, float left, float top, float right, float bottom, float radius) {
  // A box narrower than its two corners clamps to its middle line.
  auto clampInto = [](float v, float low, float high) {
    return low <= high ? std::clamp(v, low, high) : (low + high) / 2;
  };
  float cx = clampInto(x, left + radius, right - radius);
  float cy = clampInto(y, top + radius, bottom - radius);
  return std::hypot(x - cx, y - cy) - radius;
}

Color Over(Color below, Color above) {
  float a = above.a + below.a * (1 - above.a);
  if (a <= 0) return {0, 0, 0, 0};
  auto mix = [&](float b, float t) { return (t * above.a + b * below.a * (1 - above.a)) / a; };
  return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), a};
}

Color Coverage(Color c, float distance) { return c.WithAlpha(c.a * std::clamp(0.5f - distance, 0.0f, 1.0f)); }

void Put(SDL_Surface* surface, int x, int y, Color c) {
  auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
  std::uint8_t* p = row + x * 4;
  p[0] = c.R8(), p[1] = c.G8(), p[2] = c.B8(), p[3] = c.A8();
}

}  // namespace

bool RoundedLook::operator<(const RoundedLook& o) const { return Key(*this) < Key(o); }

namespace {

// Pictures made once per renderer and look; a renderer lets its own go when it goes, while its device
// still stands (a picture outliving its device would be freed twice at exit, and a later renderer at the
// same address would be handed pictures of a device that is gone).
std::map<std::pair<const Renderer*, RoundedLook>, RoundedPicture>& RoundedPictures() {
  static std::map<std::pair<const Renderer*, RoundedLook>, RoundedPicture> kept;
  return kept;
}

}  // namespace

void ForgetRoundedPictures(const Renderer& renderer) {
  auto& kept = RoundedPictures();
  for (auto it = kept.begin(); it != kept.end();) it = it->first.first == &renderer ? kept.erase(it) : ++it;
}

RoundedPicture MakeRounded(Renderer& renderer, const RoundedLook& look) {
  auto& cache = RoundedPictures();
  auto key = std::make_pair(static_cast<const Renderer*>(&renderer), look);
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  float r = look.radius * kPixels, ow = look.outlineWidth * kPixels, lip = look.lipHeight * kPixels;
  int border = static_cast<int>(std::ceil(r + ow)) + 2;
  int width = border * 2 + 8;
  int height = border * 2 + 8 + static_cast<int>(std::ceil(lip));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  float left = 0.5f, top = 0.5f, right = width - 0.5f, bottom = height - 0.5f;
  float faceBottom = bottom - lip;
  Color dark = Color::Hex(0x000000);
  Color light = Color::Hex(0xffffff);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      Color c{0, 0, 0, 0};
      // The lip is the panel's side, seen below its face.
      if (lip > 0) {
        float d = RoundedDistance(px, py, left, top + lip, right, bottom, r);
        c = Over(c, Coverage(look.outline, d));
        c = Over(c, Coverage(look.lip, d + ow));
      }
      float outer = RoundedDistance(px, py, left, top, right, faceBottom, r);
      float inner = outer + ow;
      if (look.fill.a >= 1) {
        c = Over(c, Coverage(look.outline, outer));
      } else {
        // A clear or see-through face leaves a ring: the outline must not show through where the face
        // would be, or the face would look solid.
        Color ring = Coverage(look.outline, outer);
        ring.a = std::max(0.0f, ring.a - Coverage(look.outline, inner).a);
        c = Over(c, ring);
      }
      Color face = look.fill;
      float v = (py - top) / std::max(1.0f, faceBottom - top);
      if (look.shade > 0 && v > 0.55f) face = Lerp(face, dark.WithAlpha(face.a), look.shade);
      c = Over(c, Coverage(face, inner));
      if (look.highlight > 0) {
        float band =
            RoundedDistance(px, py, left + ow + r * 0.35f, top + ow + r * 0.25f, right - ow - r * 0.35f,
                            top + ow + r * 0.25f + std::max(2.0f, r * 0.5f), std::max(1.0f, r * 0.25f));
        c = Over(c, Coverage(light.WithAlpha(look.highlight * face.a), band));
      }
      Put(surface, x, y, c);
    }
  }
  RoundedPicture picture;
  picture.texture = renderer.MakeTexture(surface);
  SDL_FreeSurface(surface);
  float b = static_cast<float>(border);
  picture.insets = {b, b, b, b + lip};
  cache[key] = picture;
  return picture;
}

std::shared_ptr<Texture> MakeDisc(Renderer& renderer, Color fill, Color outline, float radius,
                                  float outlineWidth) {
  float r = radius * kPixels, ow = outlineWidth * kPixels;
  int size = static_cast<int>(std::ceil(r * 2)) + 2;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  float centre = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre) - r;
      Color c = Over(Coverage(outline, d), Coverage(fill, d + ow));
      Put(surface, x, y, c);
    }
  }
  auto texture = renderer.MakeTexture(surface);
  SDL_FreeSurface(surface);
  return texture;
}

}  // namespace cardfort::engine
