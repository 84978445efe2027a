#include "engine/renderer.h"

#include <cmath>

#include <SDL.h>

namespace cardfort::engine {

Texture::Texture(SDL_Texture* texture, int width, int height)
    : texture_(texture), width_(width), height_(height) {}
Texture::~Texture() { SDL_DestroyTexture(texture_); }

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
  white_ = MakeTexture(white);
  SDL_FreeSurface(white);
}

Renderer::~Renderer() = default;

void Renderer::SetView(float pixelsPerUnit, Vec2 pixelOffset) {
  scale_ = pixelsPerUnit;
  offset_ = pixelOffset;
}

void Renderer::Clear(Color color) {
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, color.R8(), color.G8(), color.B8(), 255);
  SDL_RenderClear(renderer_);
}

void Renderer::Present() { SDL_RenderPresent(renderer_); }

std::shared_ptr<Texture> Renderer::Kept(const std::string& key) const {
  auto it = kept_.find(key);
  return it == kept_.end() ? nullptr : it->second;
}

void Renderer::Keep(const std::string& key, std::shared_ptr<Texture> texture) {
  kept_[key] = std::move(texture);
}

std::shared_ptr<Texture> Renderer::MakeTexture(SDL_Surface* surface) const {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::make_shared<Texture>(texture, surface->w, surface->h);
}

void Renderer::DrawImage(const Texture& texture, const Affine& m, Vec2 size, Color tint, const Rect* source) {
  if (tint.a <= 0.002f) return;
  float sx = m.ScaleX() * size.x * scale_, sy = m.ScaleY() * size.y * scale_;
  if (sx < 0.01f || sy < 0.01f) return;
  Vec2 centre = m.Apply({0, 0}) * scale_ + offset_;
  SDL_FRect dst{centre.x - sx / 2, centre.y - sy / 2, sx, sy};
  SDL_Rect src;
  if (source != nullptr) {
    src = {static_cast<int>(source->x), static_cast<int>(source->y), static_cast<int>(source->w),
           static_cast<int>(source->h)};
  }
  SDL_SetTextureColorMod(texture.Raw(), tint.R8(), tint.G8(), tint.B8());
  SDL_SetTextureAlphaMod(texture.Raw(), tint.A8());
  double angle = m.CanvasDegrees();
  int flip = SDL_FLIP_NONE;
  if (m.Mirrored()) flip = SDL_FLIP_VERTICAL;
  if (std::abs(angle) < 0.01 && flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, texture.Raw(), source ? &src : nullptr, &dst);
  } else {
    // The software renderer's smooth turn costs it more than all the rest of a battle's frame (shots
    // turn to their flight), so there turned and mirrored pictures are sampled nearest.
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    if (software_) {
      SDL_GetTextureScaleMode(texture.Raw(), &mode);
      SDL_SetTextureScaleMode(texture.Raw(), SDL_ScaleModeNearest);
    }
    SDL_RenderCopyExF(renderer_, texture.Raw(), source ? &src : nullptr, &dst, angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    if (software_) SDL_SetTextureScaleMode(texture.Raw(), mode);
  }
}

void Renderer::DrawNineSlice(const Texture& texture, const Insets& in, const Affine& m, Vec2 size, Color tint,
                             float borderScale) {
  if (tint.a <= 0.002f) return;
  float w = m.ScaleX() * size.x * scale_, h = m.ScaleY() * size.y * scale_;
  Vec2 centre = m.Apply({0, 0}) * scale_ + offset_;
  float x0 = centre.x - w / 2, y0 = centre.y - h / 2;
  float unit = m.ScaleX() * scale_ * borderScale;
  float l = in.left * unit, r = in.right * unit, t = in.top * unit, b = in.bottom * unit;
  // Borders wider than the box shrink together, so a small box still shows whole corners.
  float fit = std::min({1.0f, w / std::max(1.0f, l + r), h / std::max(1.0f, t + b)});
  l *= fit, r *= fit, t *= fit, b *= fit;
  float tw = static_cast<float>(texture.PixelWidth()), th = static_cast<float>(texture.PixelHeight());
  const float srcX[] = {0, in.left, tw - in.right, tw};
  const float srcY[] = {0, in.top, th - in.bottom, th};
  // The slices meet on whole pixels: a renderer that truncates each piece's position and width on its
  // own would otherwise leave a one-pixel gap at a slice line that falls between pixels.
  const float dstX[] = {std::round(x0), std::round(x0 + l), std::round(x0 + w - r), std::round(x0 + w)};
  const float dstY[] = {std::round(y0), std::round(y0 + t), std::round(y0 + h - b), std::round(y0 + h)};
  SDL_SetTextureColorMod(texture.Raw(), tint.R8(), tint.G8(), tint.B8());
  SDL_SetTextureAlphaMod(texture.Raw(), tint.A8());
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      SDL_Rect src{static_cast<int>(srcX[col]), static_cast<int>(srcY[row]),
                   static_cast<int>(srcX[col + 1] - srcX[col]), static_cast<int>(srcY[row + 1] - srcY[row])};
      SDL_FRect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
      if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
      SDL_RenderCopyF(renderer_, texture.Raw(), &src, &dst);
    }
  }
}

void Renderer::FillBox(const Affine& m, Vec2 size, Color color) {
  // An upright box is filled as a rectangle: the software renderer stretches a picture over a whole
  // screen ten times slower than it fills one, and every window's dim covers the whole screen.
  if (std::abs(m.CanvasDegrees()) < 0.01 && !m.Mirrored()) {
    if (color.a <= 0.002f) return;
    float sx = m.ScaleX() * size.x * scale_, sy = m.ScaleY() * size.y * scale_;
    if (sx < 0.01f || sy < 0.01f) return;
    Vec2 centre = m.Apply({0, 0}) * scale_ + offset_;
    SDL_FRect dst{centre.x - sx / 2, centre.y - sy / 2, sx, sy};
    SDL_SetRenderDrawBlendMode(renderer_, color.A8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.R8(), color.G8(), color.B8(), color.A8());
    SDL_RenderFillRectF(renderer_, &dst);
    return;
  }
  const Rect whole{0, 0, 2, 2};
  DrawImage(*white_, m, size, color, &whole);
}

void Renderer::PushClip(const Rect& canvas) {
  Rect clip = canvas;
  if (!clips_.empty()) clip = clips_.back().Intersection(canvas);
  clips_.push_back(clip);
  ApplyClip();
}

void Renderer::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

Rect Renderer::CurrentClip() const { return clips_.empty() ? Rect{-1e6f, -1e6f, 2e6f, 2e6f} : clips_.back(); }

void Renderer::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Rect& c = clips_.back();
  SDL_Rect pixels{static_cast<int>(std::floor(c.x * scale_ + offset_.x)),
                  static_cast<int>(std::floor(c.y * scale_ + offset_.y)),
                  static_cast<int>(std::ceil(c.w * scale_)), static_cast<int>(std::ceil(c.h * scale_))};
  if (pixels.w <= 0 || pixels.h <= 0) pixels = {-10, -10, 1, 1};
  SDL_RenderSetClipRect(renderer_, &pixels);
}

}  // namespace cardfort::engine
