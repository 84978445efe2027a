#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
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

// A picture of one colour with a clear rim, so a stretch blends at its edges.
std::shared_ptr<Texture> Square(Renderer& renderer, int side, std::uint8_t r, std::uint8_t g,
                                std::uint8_t b) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
  const SDL_Rect inner{2, 2, side - 4, side - 4};
  SDL_FillRect(surface, &inner, SDL_MapRGBA(surface->format, r, g, b, 200));
  auto texture = renderer.MakeTexture(surface);
  SDL_FreeSurface(surface);
  return texture;
}

std::vector<std::uint8_t> Screen(Renderer& renderer, int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  EXPECT_EQ(SDL_RenderReadPixels(renderer.Raw(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4),
            0);
  return pixels;
}

// A stretched or tinted picture is made once and then copied: the copy shows what stretching it afresh
// showed, whether the picture is stretched, tinted, faded or put together from nine slices.
TEST(StretchedPictures, ShowWhatDrawingThemAfreshShowed) {
  auto display = Display::OpenHeadless(200, 120);
  Renderer& renderer = display->GetRenderer();
  renderer.SetView(1, {0, 0});
  auto picture = Square(renderer, 78, 90, 200, 250);
  auto draw = [&] {
    renderer.Clear(Color::Hex(0x241a3a));
    renderer.DrawImage(*picture, Affine::Translate({40.3f, 30.6f}), {33.5f, 47.2f}, Color{});
    renderer.DrawImage(*picture, Affine::Translate({100, 30}), {40, 40}, Color{1, 0.5f, 0.25f, 0.6f});
    renderer.DrawNineSlice(*picture, {30, 30, 30, 30}, Affine::Translate({100.4f, 90.2f}), {150.5f, 40},
                           Color{});
  };
  draw();
  const std::vector<std::uint8_t> afresh = Screen(renderer, 200, 120);
  const std::uint64_t before = renderer.StretchedMade();
  draw();
  draw();
  EXPECT_EQ(renderer.StretchedMade(), before + 3) << "each drawn twice is kept";
  const std::vector<std::uint8_t> kept = Screen(renderer, 200, 120);
  int largest = 0;
  for (std::size_t i = 0; i < afresh.size(); ++i) largest = std::max(largest, std::abs(afresh[i] - kept[i]));
  // A tint is rounded once when it is put into the picture instead of while blending.
  EXPECT_LE(largest, 2);
}

// A picture made after another was let go may take its address; it must not be shown as the old one.
TEST(StretchedPictures, ANewPictureNeverShowsAnOldOnesStretch) {
  auto display = Display::OpenHeadless(80, 80);
  Renderer& renderer = display->GetRenderer();
  renderer.SetView(1, {0, 0});
  auto centre = [&] {
    std::vector<std::uint8_t> pixels = Screen(renderer, 80, 80);
    return std::vector<std::uint8_t>(pixels.begin() + (40 * 80 + 40) * 4,
                                     pixels.begin() + (40 * 80 + 40) * 4 + 3);
  };
  for (int round = 0; round < 4; ++round) {
    auto picture = round % 2 == 0 ? Square(renderer, 40, 250, 0, 0) : Square(renderer, 40, 0, 250, 0);
    for (int frame = 0; frame < 3; ++frame) {
      renderer.NextFrame();
      renderer.Clear(Color::Hex(0x000000));
      renderer.DrawImage(*picture, Affine::Translate({40, 40}), {60, 60}, Color{});
    }
    const std::vector<std::uint8_t> shown = centre();
    EXPECT_GT(shown[round % 2 == 0 ? 0 : 1], 150) << "round " << round;
    EXPECT_LT(shown[round % 2 == 0 ? 1 : 0], 50) << "round " << round;
  }
}

// Sizes that change every frame, as a picture that grows in, are never kept, and what is no longer drawn
// is let go.
TEST(StretchedPictures, AnimatedSizesAreNotKeptAndOldOnesAreLetGo) {
  auto display = Display::OpenHeadless(200, 200);
  Renderer& renderer = display->GetRenderer();
  renderer.SetView(1, {0, 0});
  auto picture = Square(renderer, 64, 250, 250, 250);
  const std::uint64_t before = renderer.StretchedMade();
  for (int frame = 0; frame < 100; ++frame) {
    renderer.NextFrame();
    renderer.Clear(Color::Hex(0x000000));
    renderer.DrawImage(*picture, Affine::Translate({100, 100}), {50.0f + frame, 50.0f + frame}, Color{});
  }
  EXPECT_EQ(renderer.StretchedMade(), before);
  // Frames pass without drawing, as in a run that draws only when asked.
  for (int frame = 0; frame < 100; ++frame) renderer.NextFrame();
  EXPECT_EQ(renderer.StretchedKept(), 0u);
}

}  // namespace
}  // namespace cardfort::engine
