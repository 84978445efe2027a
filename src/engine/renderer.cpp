/*
 * Turns boxes given in canvas units into device pixels and draws them through SDL. SetView fixes
 * the mapping that the drawing and clipping calls share. On the software renderer, upright
 * pictures that need stretching or tinting go through DrawStretched, which keeps finished copies
 * in stretched_ and has Stretch make them; elsewhere, and on a key's first draw, they are drawn
 * straight from the source. NextFrame advances the frame count by which copies age, and drops
 * those of destroyed pictures.
 */
#include "engine/renderer.h"

#include <cmath>

#include <SDL.h>

#include "engine/shapes.h"

namespace cardfort::engine {

namespace {

// Stretched pictures not drawn for this many frames are let go; past the budget of pixels, all but those
// drawn in the last frame are.
constexpr std::uint64_t kStretchFrames = 60;
// Counted in pixels over all copies: two of 1920 by 1080 make 4,147,200 and are already past it.
constexpr std::int64_t kStretchPixelBudget = 4'000'000;

}  // namespace

Texture::Texture(SDL_Texture* texture, int width, int height)
    : texture_(texture), width_(width), height_(height), serial_(++made_) {}
// Only pictures with copies report their serial. The copies themselves are never marked, so
// destroying one adds nothing to Gone().
Texture::~Texture() {
  if (stretched_) gone_.push_back(serial_);
  SDL_DestroyTexture(texture_);
}

// If SDL cannot describe the renderer, software_ stays false and no copies are kept. The small
// white picture serves FillBox for turned boxes.
Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
  white_ = MakeTexture(white);
  SDL_FreeSurface(white);
}

// The SDL renderer is not destroyed here, but the members' textures are released, so it has to
// outlive this object.
Renderer::~Renderer() = default;

// Clips are stored in canvas units and turned into pixels by ApplyClip, so a clip in force keeps
// its old pixels until it is next applied.
void Renderer::SetView(float pixelsPerUnit, Vec2 pixelOffset) {
  scale_ = pixelsPerUnit;
  offset_ = pixelOffset;
}

void Renderer::NextFrame() {
  ++frame_;
  if (!Texture::Gone().empty()) ForgetStretchesOfGonePictures();
  // Within the budget the check runs every 30 frames, so a copy goes when it has been idle for 61
  // to 90 frames.
  if (frame_ % 30 == 0 || stretchedPixels_ > kStretchPixelBudget) ForgetOldStretches();
}

void Renderer::Clear(Color color) {
  // Clips left on the stack by the last frame are dropped, so an unmatched PushClip does not reach
  // into the next one.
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

// The surface stays the caller's to free. Null comes back when SDL cannot make the texture.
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
  // The box is placed by its centre. At 2 pixels per unit and offset (0, 60), a centre of (100,
  // 50) lands on (200, 160), and an unscaled 40 by 20 box becomes 80 by 40 pixels from (160, 140).
  Vec2 centre = m.Apply({0, 0}) * scale_ + offset_;
  SDL_FRect dst{centre.x - sx / 2, centre.y - sy / 2, sx, sy};
  SDL_Rect src;
  if (source != nullptr) {
    src = {static_cast<int>(source->x), static_cast<int>(source->y), static_cast<int>(source->w),
           static_cast<int>(source->h)};
  }
  double angle = m.CanvasDegrees();
  int flip = SDL_FLIP_NONE;
  if (m.Mirrored()) flip = SDL_FLIP_VERTICAL;
  if (std::abs(angle) < 0.01 && flip == SDL_FLIP_NONE) {
    // The device takes whole pixels of the destination's place and size.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    const SDL_Rect from = source ? src : SDL_Rect{0, 0, texture.PixelWidth(), texture.PixelHeight()};
    const bool tinted = tint.R8() != 255 || tint.G8() != 255 || tint.B8() != 255;
    // A picture at its own size and untinted gains nothing from a copy, so it makes no entry. A
    // faded alpha alone does not count as a tint.
    if (w != from.w || h != from.h || tinted) {
      const std::array<int, 8> piece{from.x, from.y, from.w, from.h, 0, 0, w, h};
      // The second number, 0 here and 1 for nine-slices, keeps the two kinds apart. The serial
      // comes first so that one picture's entries sort together, and the last slot is left for
      // DrawStretched to fill with the tint.
      const StretchKey key{
          static_cast<std::int64_t>(texture.Serial()), 0, from.x, from.y, from.w, from.h, w, h};
      if (DrawStretched(texture, key, &piece, 1, tint, dst.x, dst.y)) return;
    }
    SDL_SetTextureColorMod(texture.Raw(), tint.R8(), tint.G8(), tint.B8());
    SDL_SetTextureAlphaMod(texture.Raw(), tint.A8());
    SDL_RenderCopyF(renderer_, texture.Raw(), source ? &src : nullptr, &dst);
  } else {
    // The software renderer's smooth turn costs it more than all the rest of a battle's frame (shots
    // turn to their flight), so there turned and mirrored pictures are sampled nearest.
    SDL_SetTextureColorMod(texture.Raw(), tint.R8(), tint.G8(), tint.B8());
    SDL_SetTextureAlphaMod(texture.Raw(), tint.A8());
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    // The scale mode belongs to the texture, not to the draw, so it is saved here and put back
    // afterwards; otherwise later upright draws would be sampled nearest too.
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
  // The horizontal scale sizes the borders on both axes, so corners keep their proportions when
  // the box is scaled unevenly.
  float unit = m.ScaleX() * scale_ * borderScale;
  float l = in.left * unit, r = in.right * unit, t = in.top * unit, b = in.bottom * unit;
  // Borders wider than the box shrink together, so a small box still shows whole corners.
  float fit = std::min({1.0f, w / std::max(1.0f, l + r), h / std::max(1.0f, t + b)});
  // Two borders of 30 pixels in a box 40 wide give a fit of 40 / 60, so each shrinks to 20 and the
  // middle vanishes. The floor of 1 in the divisors covers pictures without borders.
  l *= fit, r *= fit, t *= fit, b *= fit;
  float tw = static_cast<float>(texture.PixelWidth()), th = static_cast<float>(texture.PixelHeight());
  // Four cut lines bound three bands on each axis: a picture 100 wide with borders of 10 is cut at
  // 0, 10, 90 and 100.
  const float srcX[] = {0, in.left, tw - in.right, tw};
  const float srcY[] = {0, in.top, th - in.bottom, th};
  // The slices meet on whole pixels: a renderer that truncates each piece's position and width on its
  // own would otherwise leave a one-pixel gap at a slice line that falls between pixels.
  const float dstX[] = {std::round(x0), std::round(x0 + l), std::round(x0 + w - r), std::round(x0 + w)};
  const float dstY[] = {std::round(y0), std::round(y0 + t), std::round(y0 + h - b), std::round(y0 + h)};
  // Each piece: its source rectangle, then its place from the panel's top-left corner, in pixels.
  std::array<std::array<int, 8>, 9> pieces{};
  std::size_t count = 0;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const std::array<int, 8> piece{static_cast<int>(srcX[col]),
                                     static_cast<int>(srcY[row]),
                                     static_cast<int>(srcX[col + 1] - srcX[col]),
                                     static_cast<int>(srcY[row + 1] - srcY[row]),
                                     static_cast<int>(dstX[col] - dstX[0]),
                                     static_cast<int>(dstY[row] - dstY[0]),
                                     static_cast<int>(dstX[col + 1] - dstX[col]),
                                     static_cast<int>(dstY[row + 1] - dstY[row])};
      // A border of zero width, or a band squeezed out by fitting and rounding, leaves an empty
      // piece that is not worth a copy.
      if (piece[2] <= 0 || piece[3] <= 0 || piece[6] <= 0 || piece[7] <= 0) continue;
      pieces[count++] = piece;
    }
  }
  // The cuts are measured from the panel's own corner, so a panel that slides by whole pixels
  // keeps its copy. A change in any rounded width or height makes another key.
  const StretchKey key{
      static_cast<std::int64_t>(texture.Serial()),  1,
      static_cast<std::int64_t>(in.left),           static_cast<std::int64_t>(in.top),
      static_cast<std::int64_t>(in.right),          static_cast<std::int64_t>(in.bottom),
      static_cast<std::int64_t>(dstX[1] - dstX[0]), static_cast<std::int64_t>(dstX[2] - dstX[0]),
      static_cast<std::int64_t>(dstX[3] - dstX[0]), static_cast<std::int64_t>(dstY[1] - dstY[0]),
      static_cast<std::int64_t>(dstY[2] - dstY[0]), static_cast<std::int64_t>(dstY[3] - dstY[0])};
  if (DrawStretched(texture, key, pieces.data(), count, tint, dstX[0], dstY[0])) return;
  SDL_SetTextureColorMod(texture.Raw(), tint.R8(), tint.G8(), tint.B8());
  SDL_SetTextureAlphaMod(texture.Raw(), tint.A8());
  // Without a ready copy the same pieces go straight to the device, so the panel has the same
  // layout either way.
  for (std::size_t i = 0; i < count; ++i) {
    const auto& piece = pieces[i];
    const SDL_Rect src{piece[0], piece[1], piece[2], piece[3]};
    const SDL_FRect dst{dstX[0] + static_cast<float>(piece[4]), dstY[0] + static_cast<float>(piece[5]),
                        static_cast<float>(piece[6]), static_cast<float>(piece[7])};
    SDL_RenderCopyF(renderer_, texture.Raw(), &src, &dst);
  }
}

bool Renderer::DrawStretched(const Texture& texture, StretchKey key, const std::array<int, 8>* pieces,
                             std::size_t count, Color tint, float x, float y) {
  if (!software_ || count == 0) return false;
  // The tint's colour is put into the picture, its alpha is left to the drawing: a window that fades
  // in keeps its pictures.
  key[kStretchTint] = (tint.R8() << 16) | (tint.G8() << 8) | tint.B8();
  // The first draw of a key only records it and returns false, so the caller draws directly. The
  // second, even in the same frame, makes the copy, and later ones reuse it. If making it fails,
  // the next draw tries again.
  auto [it, fresh] = stretched_.try_emplace(key);
  Stretched& entry = it->second;
  entry.lastFrame = frame_;
  // A size seen once may be a step of an animation, which would never be drawn again.
  if (!entry.picture && !fresh) {
    entry.picture = Stretch(texture, pieces, count, tint);
    texture.MarkStretched();
  }
  if (!entry.picture) return false;
  SDL_Texture* ready = entry.picture->Raw();
  // The colour is already in the copy, so a second tint here would darken it.
  SDL_SetTextureColorMod(ready, 255, 255, 255);
  SDL_SetTextureAlphaMod(ready, tint.A8());
  const SDL_FRect at{x, y, static_cast<float>(entry.picture->PixelWidth()),
                     static_cast<float>(entry.picture->PixelHeight())};
  SDL_RenderCopyF(renderer_, ready, nullptr, &at);
  return true;
}

std::shared_ptr<Texture> Renderer::Stretch(const Texture& texture, const std::array<int, 8>* pieces,
                                           std::size_t count, Color tint) {
  // The copy is as large as the furthest right and bottom edges of its pieces, whose places start
  // at 0.
  int width = 0, height = 0;
  for (std::size_t i = 0; i < count; ++i) {
    width = std::max(width, pieces[i][4] + pieces[i][6]);
    height = std::max(height, pieces[i][5] + pieces[i][7]);
  }
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  SDL_QueryTexture(texture.Raw(), &format, nullptr, nullptr, nullptr);
  SDL_Texture* raw = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (raw == nullptr) return nullptr;
  auto picture = std::make_shared<Texture>(raw, width, height);
  SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
  // This can run in the middle of a frame, so the target in use is remembered and put back before
  // the caller draws on.
  SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, raw);
  // Cleared to full transparency, so spots that no piece covers show nothing.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // The pieces are copied as they are, so that drawing the result blends as drawing them would.
  SDL_SetTextureBlendMode(texture.Raw(), SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture.Raw(), tint.R8(), tint.G8(), tint.B8());
  // Alpha stays full here because DrawStretched applies the fade when it draws the copy.
  SDL_SetTextureAlphaMod(texture.Raw(), 255);
  for (std::size_t i = 0; i < count; ++i) {
    const auto& piece = pieces[i];
    const SDL_Rect src{piece[0], piece[1], piece[2], piece[3]};
    const SDL_Rect dst{piece[4], piece[5], piece[6], piece[7]};
    SDL_RenderCopy(renderer_, texture.Raw(), &src, &dst);
  }
  // MakeTexture sets blending just once and the drawing calls rely on it, so it has to be
  // restored. Colour and alpha need no restoring, since each draw sets its own.
  SDL_SetTextureBlendMode(texture.Raw(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, screen);
  ApplyClip();
  ++stretchedMade_;
  // This has to stay the sum over the kept copies: both forgetting methods subtract the same width
  // times height when they drop one.
  stretchedPixels_ += static_cast<std::int64_t>(width) * height;
  return picture;
}

// A picture that is gone is never drawn again, however seldom the screen is drawn: its copies go at once.
void Renderer::ForgetStretchesOfGonePictures() {
  for (std::uint64_t serial : Texture::Gone()) {
    // Keys compare by serial first, so the entries of picture 7 are found between {7, 0, ...} and
    // {8, 0, ...} without walking the whole map.
    StretchKey from{};
    from[0] = static_cast<std::int64_t>(serial);
    StretchKey to{};
    to[0] = static_cast<std::int64_t>(serial) + 1;
    auto first = stretched_.lower_bound(from);
    auto last = stretched_.lower_bound(to);
    for (auto it = first; it != last; ++it) {
      if (it->second.picture) {
        stretchedPixels_ -=
            static_cast<std::int64_t>(it->second.picture->PixelWidth()) * it->second.picture->PixelHeight();
      }
    }
    stretched_.erase(first, last);
  }
  Texture::Gone().clear();
}

void Renderer::ForgetOldStretches() {
  // Read once before the loop, so going over budget drops every copy outside the last frame
  // instead of stopping as soon as the total fits.
  const bool overBudget = stretchedPixels_ > kStretchPixelBudget;
  for (auto it = stretched_.begin(); it != stretched_.end();) {
    // NextFrame has already raised frame_: a copy drawn in frame 100 has age 1 when frame_ is 101
    // and stays, while one last drawn in frame 99 has age 2 and goes if over budget.
    const std::uint64_t age = frame_ - it->second.lastFrame;
    if (age > kStretchFrames || (overBudget && age > 1)) {
      if (it->second.picture) {
        stretchedPixels_ -=
            static_cast<std::int64_t>(it->second.picture->PixelWidth()) * it->second.picture->PixelHeight();
      }
      it = stretched_.erase(it);
    } else {
      ++it;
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
    // An opaque colour replaces what is under it, so blending would cost time and change nothing.
    SDL_SetRenderDrawBlendMode(renderer_, color.A8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.R8(), color.G8(), color.B8(), color.A8());
    SDL_RenderFillRectF(renderer_, &dst);
    return;
  }
  const Rect whole{0, 0, 2, 2};
  // White multiplied by the tint gives the tint itself, so the box takes exactly this colour.
  DrawImage(*white_, m, size, color, &whole);
}

void Renderer::PushClip(const Rect& canvas) {
  Rect clip = canvas;
  // Each entry is already cut down by those below it, so the top one alone is the clip in force
  // and popping brings back the one before.
  if (!clips_.empty()) clip = clips_.back().Intersection(canvas);
  clips_.push_back(clip);
  ApplyClip();
}

void Renderer::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

// With no clip a huge rectangle around the origin is returned, so callers can intersect with it
// without a special case.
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
  // An empty clip becomes one pixel off the device, so nothing shows while it is in force.
  if (pixels.w <= 0 || pixels.h <= 0) pixels = {-10, -10, 1, 1};
  SDL_RenderSetClipRect(renderer_, &pixels);
}

}  // namespace cardfort::engine
