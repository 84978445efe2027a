#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/display.h"
#include "engine/renderer.h"

namespace cardfort::engine {
namespace {

// A stretched panel shows no gap where its slices meet, wherever its edges fall between pixels: a
// window's title ribbon is 338.4 units wide and starts at 100.8.
TEST(NineSlice, TheSlicesMeetWithoutAGapAtAnyFractionalPlace) {
  auto display = Display::OpenHeadless(540, 120);
  Renderer& renderer = display->GetRenderer();
  SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 78, 78, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
  auto texture = renderer.MakeTexture(white);
  SDL_FreeSurface(white);
  const Insets insets{35, 35, 35, 35};  // as a rounded panel is made: borders and eight middle pixels

  for (float width : {338.4f, 301.7f, 250.25f}) {
    for (float left : {100.8f, 100.5f, 100.2f, 57.65f}) {
      renderer.SetView(1, {0, 0});
      renderer.Clear(Color::Hex(0x000000));
      const Affine at = Affine::Translate({left + width / 2, 60});
      renderer.DrawNineSlice(*texture, insets, at, {width, 52}, Color{});
      std::vector<std::uint32_t> row(540);
      const SDL_Rect line{0, 60, 540, 1};
      ASSERT_EQ(SDL_RenderReadPixels(renderer.Raw(), &line, SDL_PIXELFORMAT_RGBA32, row.data(), 540 * 4), 0);
      const int first = static_cast<int>(std::ceil(left)), last = static_cast<int>(left + width) - 1;
      for (int x = first; x <= last; ++x) {
        const auto* rgba = reinterpret_cast<const std::uint8_t*>(&row[x]);
        ASSERT_GT(rgba[0], 200) << "a gap at x=" << x << " for a panel of " << width << " from " << left;
      }
    }
  }
}

}  // namespace
}  // namespace cardfort::engine
