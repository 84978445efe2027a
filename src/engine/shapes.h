#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/geometry.h"
#include "engine/renderer.h"

namespace cardfort::engine {

// The look of a rounded panel drawn as a nine-slice picture: an outline, a fill, a lip below it
// (the panel's thickness), a shade along its lower half and a highlight along its top.
struct RoundedLook {
  Color fill;
  Color outline = Color::Hex(0x2a1b3d);
  Color lip = Color::Hex(0x000000, 0);  // clear: no lip
  float radius = 14;                    // canvas units
  float outlineWidth = 2.5f;
  float lipHeight = 0;
  float highlight = 0.18f;  // strength of the top highlight, 0 for none
  float shade = 0.10f;      // strength of the lower shade
  bool operator<(const RoundedLook& o) const;
};

// Makes (once per look) a nine-slice picture of a rounded panel, with the insets that keep its corners.
struct RoundedPicture {
  std::shared_ptr<Texture> texture;
  Insets insets;
};
RoundedPicture MakeRounded(Renderer& renderer, const RoundedLook& look);
// Lets go of the rounded pictures made for the renderer; it calls this as it goes.
void ForgetRoundedPictures(const Renderer& renderer);

// A filled disc with an outline, for dots and badges.
std::shared_ptr<Texture> MakeDisc(Renderer& renderer, Color fill, Color outline, float radius,
                                  float outlineWidth);

}  // namespace cardfort::engine
