/*
 * Draws pictures, nine-slice panels and plain colour boxes into a node's box. Image and Panel
 * share ownership of their texture and draw nothing while they have none.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/assets.h"

namespace cardfort::engine {

Image::Image(Assets& assets, const std::string& picture, std::string name) : Node(std::move(name)) {
  SetPicture(assets, picture);
}

Image::Image(std::shared_ptr<Texture> texture, std::string name) : Node(std::move(name)) {
  SetTexture(std::move(texture));
}

void Image::SetPicture(Assets& assets, const std::string& picture) { SetTexture(assets.Picture(picture)); }

void Image::SetTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  // Only an empty box takes the picture's size, so a later picture is stretched into the box
  // already set.
  if (texture_ && size == Vec2{0, 0}) size = texture_->Size();
}

void Image::FitToPicture(float factor) {
  if (texture_) size = texture_->Size() * factor;
}

void Image::Draw(DrawState& state) {
  if (!texture_) return;
  Affine m = state.PictureMatrix();
  // Multiplied on the right, so the mirroring happens in the picture's own space, before the
  // node's transform.
  if (flipX) m = m * Affine::Scale({-1, 1});
  Vec2 box = size;
  if (preserveAspect) {
    Vec2 own = source ? Vec2{source->w, source->h} : Vec2(texture_->PixelWidth(), texture_->PixelHeight());
    // The smaller ratio keeps both sides inside: a 200 by 100 picture in a 100 by 100 box gets 0.5
    // and is drawn 100 by 50. Pixels cancel out, so the result is in the units of the box.
    float fit = std::min(size.x / own.x, size.y / own.y);
    box = own * fit;
  }
  state.renderer.DrawImage(*texture_, m, box, state.tint, source ? &*source : nullptr);
}

Panel::Panel(Assets& assets, const std::string& picture, Insets insets, std::string name)
    : Node(std::move(name)) {
  SetPicture(assets, picture, insets);
}

Panel::Panel(std::shared_ptr<Texture> texture, Insets insets, std::string name) : Node(std::move(name)) {
  SetTexture(std::move(texture), insets);
}

void Panel::SetTexture(std::shared_ptr<Texture> texture, Insets insets) {
  // Unlike Image, this never sizes the box; the owner must set `size`.
  texture_ = std::move(texture);
  insets_ = insets;
}

void Panel::SetPicture(Assets& assets, const std::string& picture, Insets insets) {
  texture_ = assets.Picture(picture);
  insets_ = insets;
}

void Panel::Draw(DrawState& state) {
  if (texture_) state.renderer.DrawNineSlice(*texture_, insets_, state.matrix, size, state.tint, borderScale);
}

void Fill::Draw(DrawState& state) { state.renderer.FillBox(state.matrix, size, colour * state.tint); }

}  // namespace cardfort::engine
