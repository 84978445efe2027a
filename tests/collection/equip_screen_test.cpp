#include <fstream>
#include <sstream>

#include "collection/equip/equip_manager.h"
#include "collection_fixture.h"
#include "widgets/window.h"

namespace cardfort::testing {
namespace {

EquipTables Tables() {
  EquipTables t;
  t.equip_requiredPaper = {5, 8, 11, 14};
  t.equip_requiredCoin = {100, 250, 420, 600};
  t.equipPrm_Attack = {0, 2, 4, 6};
  t.equipPrm_HP = {0, 3, 6, 9};
  return t;
}

class EquipScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    screen = &scene().Add<EquipManager>(context, Tables());
    screen->HomeStartInit_Equip();
    Frames(2);
  }
  void selectHood() {
    screen->selectEquip = Part::Rod;
    screen->HomeInit_Equip();
  }
  EquipManager* screen = nullptr;
};

TEST_F(EquipScreen, ShowsThePartsAndTheSelectedPartsStones) {
  for (int id : {0, 0, 0, 101, 201, 301, 401, 501, 601, 2}) gm->AddStone(id);
  gm->SD.equipStoneBOX_SD[0] = 401;
  screen->HomeInit_Equip();
  Frames(10);
  Shot("equip-main");
  EXPECT_EQ(home.ready, std::vector<std::string>{"EquipManager"});
}

// Unequipping with no slot chosen leaves every slot as it was (it once wrote before the part's first slot).
TEST_F(EquipScreen, UnequipWithoutAChosenSlotDoesNothing) {
  gm->AddStone(2);
  gm->SD.equipStoneBOX_SD[0] = 2;
  selectHood();
  std::vector<int> before = gm->SD.equipStoneBOX_SD;
  screen->selectedEquipNum = -1;
  screen->Button_UnEquipStone();
  EXPECT_EQ(gm->SD.equipStoneBOX_SD, before);
}

// After a look at a slot's stone in the slot chooser, the list stone's window still equips its own stone.
TEST_F(EquipScreen, AWindowActsOnTheStoneItShows) {
  for (int id : {5000, 5001, 5002, 5003, 5004, 5005}) gm->AddStone(id);
  for (int i = 0; i < 5; ++i) gm->SD.equipStoneBOX_SD[50 + i] = 5000 + i;
  screen->selectEquip = Part::Boots;
  screen->HomeInit_Equip();
  Frames(2);
  ASSERT_TRUE(Tap("StoneList_Select:5"));  // Boots kind 5, the only stone not equipped
  ASSERT_TRUE(Tap("Button_EquipStoneCheck"));
  Frames(10);
  Shot("equip-chooser");
  ASSERT_TRUE(Tap("StoneList_SelectEquipStoneButton:4"));  // looks at the stone in slot 4
  EXPECT_EQ(gm->selectedStoneId, 5004);
  ASSERT_TRUE(Tap("Button_EquipStone"));
  EXPECT_EQ(gm->SD.equipStoneBOX_SD[54], 5005);
  EXPECT_EQ(gm->SD.equipStoneBOX_SD[53], 5003);
}

TEST_F(EquipScreen, LevelsAPartWithPapersAndCoinsOrRefuses) {
  gm->SD.equipPaperBOX_SD[0] = 5;
  gm->SD.myMoney_Long = 99;
  screen->Button_EquipUpgrade();
  EXPECT_EQ(gm->SD.equipLevelBOX_SD[0], 0);
  EXPECT_EQ(gm->SD.equipPaperBOX_SD[0], 5);
  EXPECT_EQ(home.popUps.back(), context->texts.Get(CollectionText::NotEnough, gm->language));
  gm->SD.myMoney_Long = 100;
  ASSERT_TRUE(Tap("Equip_SelectEquipButton:0"));  // the selected part: opens its window
  ASSERT_TRUE(Tap("Button_EquipUpgrade"));
  EXPECT_EQ(gm->SD.equipLevelBOX_SD[0], 1);
  EXPECT_EQ(gm->SD.equipPaperBOX_SD[0], 0);
  EXPECT_EQ(gm->SD.myMoney_Long, 0);
  Frames(10);
  Shot("equip-part");
}

// Every window of the screen, with its title ribbon and close button, stands in the room between the
// home's header and tab bar on each shape of screen: the merge window once reached under the header.
TEST_F(EquipScreen, EveryWindowFitsBetweenTheHeaderAndTheTabBar) {
  const engine::Vec2 kShapes[] = {{540, 960}, {540, 1200}, {720, 960}};
  for (engine::Vec2 shape : kShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
    engine->SetScreen(static_cast<int>(shape.x), static_cast<int>(shape.y));
    Frames(2);
    const engine::Rect room = screen->Area().CanvasRect();
    for (const auto& child : screen->Children()) {
      auto* window = dynamic_cast<widgets::Window*>(child.get());
      if (window == nullptr) continue;
      SCOPED_TRACE(window->Name());
      window->Open();
      Frames(15);  // the pop-in
      for (const char* piece : {"Back", "Header", "Close"}) {
        engine::Node* node = window->Frame().Find(piece);
        if (node == nullptr) continue;
        const engine::Rect r = node->CanvasRect();
        EXPECT_GE(r.y, room.y - 0.5f) << piece;
        EXPECT_LE(r.y + r.h, room.y + room.h + 0.5f) << piece;
      }
      window->Close();
    }
  }
}

TEST(CollectionTexts, TheTableHasEveryNumberInBothLanguages) {
  std::ifstream file(std::string(CARDFORT_ASSET_ROOT) + "/text/collection.json");
  std::stringstream text;
  text << file.rdbuf();
  CollectionTexts texts = CollectionTexts::Load(text.str());
  ASSERT_EQ(texts.Size(), CollectionText::Count);
  for (int n = 0; n < CollectionText::Count; ++n) {
    EXPECT_FALSE(texts.Get(n, 0).empty()) << n;
    EXPECT_FALSE(texts.Get(n, 1).empty()) << n;
  }
}

}  // namespace
}  // namespace cardfort::testing
