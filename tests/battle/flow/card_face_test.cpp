#include <SDL.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/flow/battle_view_parts.h"
#include "battle/units/boss_chest_window.h"
#include "content/content_loader.h"
#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/support/headless_engine.h"
#include "engine/ui/label.h"

namespace cardfort::testing {
namespace {

// Every card of the content, in both languages, shows its whole title and text on its face.
TEST(CardFaces, EveryCardsTitleAndTextFitItsFace) {
  engine::HeadlessEngine headless(CARDFORT_ASSET_ROOT);
  engine::Engine& engine = headless.engine;
  ContentReport report;
  const Content content = LoadContent(CARDFORT_ASSET_ROOT, report);
  auto& face = engine.Scenes().Current()->Add<CardFaceView>(engine, "Card");
  auto& chestFace = engine.Scenes().Current()->Add<ChestCard>(headless.assets);

  std::vector<std::string> clipped;
  for (const MonsterDB& monster : content.db.MD) {
    for (const CardData& card : monster.CD) {
      for (int language = 0; language < 2; ++language) {
        CardFace shown;
        shown.rank = card.cardRankNum;
        shown.title = language == 0 ? card.cardName.JAP : card.cardName.ENG;
        shown.description = language == 0 ? card.cardDescription.JAP : card.cardDescription.ENG;
        face.Write(shown);
        chestFace.Write(shown);
        for (engine::Node* card :
             {static_cast<engine::Node*>(&face), static_cast<engine::Node*>(&chestFace)}) {
          for (const char* part : {"Title", "Text"}) {
            auto* label = card->FindAs<engine::Label>(part);
            ASSERT_NE(label, nullptr);
            if (label->Clipped()) clipped.push_back(label->Text());
          }
        }
      }
    }
  }
  EXPECT_TRUE(clipped.empty()) << clipped.size()
                               << " clipped, the first: " << (clipped.empty() ? "" : clipped.front()) << " / "
                               << (clipped.empty() ? "" : clipped.back());
}

float Luminance(float r, float g, float b) { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }

// The plate's colour where a card's text goes, read off the screen just inside the text's box, where a
// short text leaves the plate bare.
float PlateLuminance(engine::Renderer& renderer, const engine::Label& label) {
  const engine::Rect box = label.CanvasRect();
  const SDL_Rect at{static_cast<int>(box.x) + 10, static_cast<int>(box.y) + 10, 1, 1};
  std::array<std::uint8_t, 4> rgba{};
  EXPECT_EQ(SDL_RenderReadPixels(renderer.Raw(), &at, SDL_PIXELFORMAT_RGBA32, rgba.data(), 4), 0);
  return Luminance(rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f);
}

// On the board and in the boss chest, each rank's text stands out from its plate: a rank-G card writes
// white on a dark plate, the other ranks ink on a light one.
TEST(CardFaces, EachRanksTextStandsOutFromItsPlate) {
  engine::HeadlessEngine headless(CARDFORT_ASSET_ROOT);
  engine::Engine& engine = headless.engine;
  engine::Scene& scene = *engine.Scenes().Current();
  auto& face = scene.Add<CardFaceView>(engine, "Card");
  face.position = {-120, 0};
  auto& chestFace = scene.Add<ChestCard>(headless.assets);
  chestFace.position = {120, 0};

  for (int rank = 0; rank <= CardFace::kRankG; ++rank) {
    CardFace shown;
    shown.rank = rank;
    shown.title = "Twin Shot";
    shown.description = "+1";
    face.Write(shown);
    chestFace.Write(shown);
    engine.RunFrame(engine::Engine::kFrameSeconds);
    for (engine::Node* card : {static_cast<engine::Node*>(&face), static_cast<engine::Node*>(&chestFace)}) {
      const auto* label = card->FindAs<engine::Label>("Text");
      ASSERT_NE(label, nullptr);
      const engine::Color ink = label->Style().color;
      const float plate = PlateLuminance(headless.display->GetRenderer(), *label);
      EXPECT_GT(std::abs(Luminance(ink.r, ink.g, ink.b) - plate), 0.6f)
          << card->Name() << " of rank " << rank << ": text and plate too alike";
      EXPECT_EQ(ink.r > 0.9f && ink.g > 0.9f && ink.b > 0.9f, rank == CardFace::kRankG)
          << card->Name() << " of rank " << rank << ": only rank G writes white";
    }
  }
}

}  // namespace
}  // namespace cardfort::testing
