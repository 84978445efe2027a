#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/flow/battle_view_parts.h"
#include "battle/units/boss_chest_window.h"
#include "content/content_loader.h"
#include "engine/assets.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "engine/ui/label.h"

namespace cardfort::testing {
namespace {

// Every card of the content, in both languages, shows its whole title and text on its face.
TEST(CardFaces, EveryCardsTitleAndTextFitItsFace) {
  auto display = engine::Display::OpenHeadless(540, 960);
  engine::Assets assets(display->GetRenderer(), CARDFORT_ASSET_ROOT);
  engine::TextRenderer text(display->GetRenderer(), engine::FindFonts());
  engine::Engine engine(display->GetRenderer(), assets, text);
  engine.SetScreen(540, 960);
  engine.Scenes().Register("Test",
                           [](engine::Engine& e) { return std::make_unique<engine::Scene>(e, "Test"); });
  engine.Scenes().Load("Test");
  engine.RunFrame(engine::Engine::kFrameSeconds);
  ContentReport report;
  const Content content = LoadContent(CARDFORT_ASSET_ROOT, report);
  auto& face = engine.Scenes().Current()->Add<CardFaceView>(engine, "Card");
  auto& chestFace = engine.Scenes().Current()->Add<ChestCard>(assets);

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

}  // namespace
}  // namespace cardfort::testing
