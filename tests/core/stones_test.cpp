/*
 * Checks the stone rules of GM: catalogue lists, new marks, locks, equipment presets, upgrading,
 * crafting, decomposition and descriptions. The tests write copies, locks and equipped ids
 * straight into gm->SD, call one operation, then read back the counts, return codes and marks it
 * left. Several operations share the same limits, since equipped copies and locked kinds are held
 * back from being spent. The last test covers the key order of InsertionMap on its own.
 */
#include <algorithm>

#include "gm_fixture.h"

namespace cardfort::testing {
namespace {

using Stones = GMTest;

// An id is part * 1000 + rarity * 100 + kind. So 201 is Rod (0), Rare (2), kind 1, and 1201 is the
// same rarity and kind in Hand (1).
constexpr int kRodNormal0 = 0, kRodNormal1Missing = 1, kRodRare1 = 201, kRodGood0 = 100;

TEST_F(Stones, CatalogueListsFollowTheLowestRarityAndTheFlags) {
  for (int rarity = 0; rarity < Rarity::Count; ++rarity) {
    const auto& list = gm->stoneListBOX[rarity];
    // Rod kind 1 begins at Rare: ids 1 and 101 are in no list, while 201, 301 and so on up to 601
    // are.
    bool hasRare = std::find(list.begin(), list.end(), stone_id::Make(Part::Rod, rarity, 1)) != list.end();
    EXPECT_EQ(hasRare, rarity >= Rarity::Rare) << rarity;
  }
  EXPECT_EQ(gm->stoneListBOX[Rarity::Normal].size(), 6u);
  EXPECT_EQ(gm->stoneListBOX[Rarity::God].front(), 601);
  EXPECT_FALSE(gm->StoneExists(kRodNormal1Missing));
}

TEST_F(Stones, NewMarksCountOnlyTheFirstCopyOfAnUnseenStone) {
  std::vector<int> result = {kRodNormal0, kRodNormal0, kRodGood0};
  gm->PreviewStoneNewBoolBOX(&result);
  EXPECT_EQ(gm->stoneNewBoolBOX, (std::vector<bool>{true, false, true}));
  gm->ResetStoneNewBoolBOX(2);  // long enough already: cleared, length kept
  EXPECT_TRUE(gm->AddStone(kRodNormal0, 0));
  EXPECT_FALSE(gm->AddStone(kRodNormal0, 1));
  // The index passed to AddStone is the place of the mark. The reset cleared all three marks, then
  // the first copy set mark 0 and the second left mark 1 unset.
  EXPECT_EQ(gm->stoneNewBoolBOX, (std::vector<bool>{true, false, false}));
  gm->SD.stoneInventory[kRodNormal0] = 3;
  std::vector<int> preview = {kRodNormal0, kRodGood0, kRodNormal0};
  // Three copies owned plus the two in the list make 5; the Good stone between them does not
  // count.
  EXPECT_EQ(gm->PreviewStoneCountAfterAdd(&preview, 0), 5);
  gm->SetStoneNewBool(7, true);
  EXPECT_EQ(gm->stoneNewBoolBOX.size(), 8u);
  EXPECT_FALSE(gm->IsStoneNewBool(8));
  EXPECT_TRUE(gm->UseStone(kRodNormal0, 3));
  EXPECT_EQ(gm->GetStoneCount(kRodNormal0), 0);
  EXPECT_FALSE(gm->UseStone(kRodNormal0, 1));
}

TEST_F(Stones, ALockCoversEveryRarityOfAKindInItsPart) {
  gm->selectedStoneId = kRodRare1;
  Sprite shown;
  gm->lockSprite[0].name = "ui/locked";
  gm->StoneToggleLock_ByImage([&](const Sprite& sprite) { shown = sprite; });
  EXPECT_EQ(shown.name, "ui/locked");
  EXPECT_TRUE(gm->IsStoneLocked(401));
  EXPECT_TRUE(gm->IsStoneLocked(601));
  EXPECT_FALSE(gm->IsStoneLocked(1201));
}

// A preset with the wrong length, or with 0 in all its slots, is emptied to 60 times kNoStone;
// preset 1 alone may keep its zeros. Eight stored names get "dummy" put in front, so that names
// are indexed by preset number from 1, and the blank one becomes "Slot 8". Selection is clamped:
// 12 picks preset 8 and 0 picks preset 1.
TEST_F(Stones, PresetsAreRepairedAndSelectedWithinRange) {
  gm->SD.equipStoneBOX_5_SD.assign(60, 0);
  gm->SD.equipStoneBOX_3_SD.assign(30, 5);
  gm->SD.equipStonePresetNameBOX_SD = {"A", "B", "C", "D", "E", "F", "G", "   "};
  gm->EquipStonePresetInit();
  EXPECT_EQ(gm->SD.equipStoneBOX_5_SD, std::vector<int>(60, kNoStone));
  EXPECT_EQ(gm->SD.equipStoneBOX_3_SD, std::vector<int>(60, kNoStone));
  EXPECT_EQ(gm->SD.equipStoneBOX_SD, std::vector<int>(60, 0));  // 0 is a real stone in preset 1
  EXPECT_EQ(gm->SD.equipStonePresetNameBOX_SD[0], "dummy");
  EXPECT_EQ(gm->SD.equipStonePresetNameBOX_SD[1], "A");
  EXPECT_EQ(gm->SD.equipStonePresetNameBOX_SD[8], "Slot 8");
  // Names are trimmed of white space, the full-width space that Japanese keyboards type included.
  const std::pair<const char*, const char*> kNames[] = {{"  Boss rush ", "Boss rush"},
                                                        {"\u3000ボス\u3000", "ボス"},
                                                        {"\u3000 \u00a0", "Slot 2"},
                                                        {"", "Slot 2"}};
  for (const auto& [typed, stored] : kNames) {
    gm->SetEquipStonePresetName(2, typed);
    EXPECT_EQ(gm->GetEquipStonePresetName(2), stored) << typed;
  }
  gm->ChangeEquipStonePreset(12);
  EXPECT_EQ(gm->SD.equipStonePresetNum_SD, 8);
  // equipStoneBOX points into SD at the selected preset and is no copy, so a change of preset must
  // move the pointer.
  EXPECT_EQ(gm->equipStoneBOX, &gm->SD.equipStoneBOX_8_SD);
  gm->ChangeEquipStonePreset(0);
  EXPECT_EQ(gm->equipStoneBOX, &gm->SD.equipStoneBOX_SD);
}

TEST_F(Stones, BatchUpgradeSpendsTheEarliestKindsAndKeepsEquippedCopies) {
  NewGame();
  gm->SD.stoneInventory[1000] = 3;  // Hand Normal kind 0
  gm->SD.stoneInventory[1001] = 0;
  gm->SD.stoneInventory[0] = 6;  // Rod Normal kind 0, one copy equipped
  gm->SD.equipStoneBOX_4_SD[0] = 0;
  gm->language = 1;
  // Six Rod copies less the equipped one leave five to spend, enough for one upgrade. An equipped
  // copy counts in whichever preset it sits, here the fourth. The check only reports; the stones
  // are spent by Stone_UpgradeStone below.
  EXPECT_EQ(gm->Stone_UpGradeStoneCheck(), "Normal 5 stones\n");
  gm->language = 0;
  EXPECT_EQ(gm->Stone_UpGradeStoneCheck(), "ノーマル 5個\n");
  std::vector<int> made = gm->Stone_UpgradeStone();
  EXPECT_EQ(made, std::vector<int>{100});  // only kind 0 exists in Good
  EXPECT_EQ(gm->GetStoneCount(0), 1);
  EXPECT_EQ(gm->GetStoneCount(1000), 3);
  EXPECT_TRUE(gm->IsStoneNewBool(0));
}

TEST_F(Stones, ALockedKindJoinsTheBatchOnlyWithTheSettingAndItsLegendOwned) {
  gm->SD.stoneLockInventory[stone_id::LockKey(kRodRare1)] = true;
  struct Case {
    bool setting;
    int legendCopies;
    bool pooled;
  };
  // 401 is the Legend of the same Rod kind as 201. Neither the setting alone nor an owned Legend
  // alone lets the locked kind in; both are needed.
  for (const Case& c : {Case{false, 1, false}, Case{true, 0, false}, Case{true, 1, true}}) {
    gm->op_includeLegendOwnedStonesInBatchUpgrade = c.setting;
    gm->SD.stoneInventory[401] = c.legendCopies;
    EXPECT_EQ(gm->CanUseStoneForBatchUpgrade(kRodRare1), c.pooled) << c.setting << c.legendCopies;
  }
  EXPECT_TRUE(gm->CanUseStoneForBatchUpgrade(1201));  // the Hand kind has a lock of its own
}

TEST_F(Stones, TheBatchResultShowsFifteenStonesHighestRarityFirst) {
  NewGame();
  gm->SD.stoneInventory[0] = 40;     // Rod Normal: 8 Good
  gm->SD.stoneInventory[5000] = 10;  // Boots Normal: 2 Good
  gm->SD.stoneInventory[1201] = 25;  // Hand Rare: 5 Epic
  gm->SD.stoneInventory[301] = 10;   // Rod Epic: 2 Legend
  std::vector<int> shown = gm->Stone_UpgradeStone();
  ASSERT_EQ(shown.size(), 15u);
  for (std::size_t i = 1; i < shown.size(); ++i) {
    int before = stone_id::RarityOf(shown[i - 1]), now = stone_id::RarityOf(shown[i]);
    // Equal rarities are ordered by rising id, which puts Rod Good (100) before Boots Good (5100).
    // With 2 Legends, 5 Epics and 8 Rod Goods the 15 places are full.
    EXPECT_TRUE(before > now || (before == now && shown[i - 1] <= shown[i])) << i;
  }
  EXPECT_EQ(stone_id::RarityOf(shown[0]), Rarity::Legend);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), 100), 8);  // the Boots Goods fall beyond the list
  EXPECT_EQ(gm->GetStoneCount(5100), 2);                      // but are made all the same
  EXPECT_TRUE(gm->IsStoneNewBool(7));                         // the first Rod Good
  EXPECT_FALSE(gm->IsStoneNewBool(8));
  // 2 + 5 + 8 + 2 stones were made. The new Goods and Epics were not spent again in the same run,
  // though there were five or more of them.
  EXPECT_EQ(gm->upgradeStoneList.size(), 17u);
}

TEST_F(Stones, CraftingMakesOneStoneFromFiveSpareCopies) {
  NewGame();
  gm->SD.stoneInventory[301] = 5;  // Rod Epic kind 1
  EXPECT_EQ(gm->CraftStone(301, -1, false), 401);
  // Crafting away the last copy removes the key, whereas batch decomposition leaves it with a
  // count of 0.
  EXPECT_FALSE(gm->SD.stoneInventory.contains(301));
  EXPECT_EQ(gm->GetStoneCount(401), 1);
  // Too few copies gives -1. With five copies a Legend still cannot be crafted further and gives
  // -2, so the two refusals stay distinct.
  EXPECT_EQ(gm->CraftStone(401, -1, false), -1);
  gm->SD.stoneInventory[401] = 5;
  EXPECT_EQ(gm->CraftStone(401, -1, false), -2);
  gm->SD.stoneInventory[0] = 10;
  EXPECT_EQ(gm->CraftAllStones(), (std::vector<int>{100, 100}));
  EXPECT_EQ(gm->GetStoneCount(100), 2);
}

TEST_F(Stones, DecompositionRefusalsAndPieces) {
  struct Case {
    int id, copies;
    bool locked, equipped;
    int code, pieces;
  };
  // Code 0 means done. A lock or an equipped slot protects the last copy: one locked Legend is
  // refused with 2, but of two locked ones a copy can go for 1 piece. A Rare is refused with 1
  // however many copies there are, and a God stone yields 3 pieces.
  const Case kCases[] = {
      {401, 1, true, false, 2, 0},  {401, 2, true, false, 0, 1},  {601, 1, false, true, 3, 0},
      {201, 3, false, false, 1, 0}, {601, 2, false, false, 0, 3},
  };
  for (const auto& c : kCases) {
    // Each case starts from a fresh save, so stones, locks and piece totals do not carry over. The
    // presets are replaced along with it and need their set-up again before a slot is written.
    gm->SD = SaveData{};
    gm->EquipStonePresetInit();
    gm->SD.stoneInventory[c.id] = c.copies;
    if (c.locked) gm->SD.stoneLockInventory[stone_id::LockKey(c.id)] = true;
    if (c.equipped) gm->SD.equipStoneBOX_SD[0] = c.id;
    gm->selectedStoneId = c.id;
    EXPECT_EQ(gm->Decomposition(false), c.code) << c.id;
    EXPECT_EQ(gm->SD.legendPiece, c.pieces) << c.id;
    EXPECT_EQ(gm->SD.legendPieceTotal, c.pieces) << c.id;
  }
}

TEST_F(Stones, BatchDecompositionKeepsLockedAndEquippedCopies) {
  NewGame();
  gm->SD.stoneInventory[401] = 3;  // Legend, equipped
  gm->SD.equipStoneBOX_SD[0] = 401;
  gm->SD.stoneInventory[1501] = 1;  // Hand O-parts
  // Three Legends less the equipped one give 2. The O-parts copy adds nothing when the argument is
  // false, although it is not locked yet.
  EXPECT_EQ(gm->BatchDecompositionCheck(false), 2);
  gm->SD.equipStoneBOX_SD[0] = kNoStone;
  gm->SD.stoneLockInventory[stone_id::LockKey(1501)] = true;
  EXPECT_EQ(gm->BatchDecomposition(true), 3);
  EXPECT_EQ(gm->GetStoneCount(401), 0);
  EXPECT_EQ(gm->GetStoneCount(1501), 1);
  EXPECT_TRUE(gm->SD.stoneInventory.contains(401));
}

TEST_F(Stones, DescriptionsPrintTheirValues) {
  StoneData& data = gm->stoneDB.box[0][0];
  data.frontSentence = {"前", "Front "};
  data.centralSentence = {"中", " mid "};
  data.backSentence = {"後", " back"};
  data.value[0] = 0;
  data.value2[0] = 15;
  gm->language = 1;
  // A value of 0 is left out, which leaves two spaces side by side. With StatType::Start01 the
  // same 0 is printed.
  EXPECT_EQ(gm->ReturnStoneDescriptionSTR(0), "Front  mid 15 back");
  data.statType = StatType::Start01;
  data.value[1] = 1.5f;
  EXPECT_EQ(gm->ReturnStoneDescriptionSTR(0), "Front 0 mid 15 back");
  // The rarity in the id picks the entry: 100 is Good, so value[1] prints as 1.5.
  EXPECT_EQ(gm->ReturnStoneDescriptionSTR(100), "Front 1.5 mid 1 back");
  EXPECT_EQ(gm->ReturnRareNameSTR(7), "No Find");
  EXPECT_EQ(gm->ReturnPartsNameSTR(5), "Boots");
}

// Erasing moves no other key, so 40 keeps its place. Freed places are reused last first, and only
// when none is left does a key go to the end; after an erase the order is no longer that of
// insertion.
TEST(InsertionMapOrder, ANewKeyTakesTheLastFreedPlace) {
  InsertionMap<int, int> map;
  for (int key : {10, 20, 30, 40}) map[key] = key;
  map.erase(20);
  map.erase(30);
  map[50] = 1;  // 30's place
  map[60] = 1;  // 20's place
  map[70] = 1;  // the end
  EXPECT_EQ(map.Keys(), (std::vector<int>{10, 60, 50, 40, 70}));
}

}  // namespace
}  // namespace cardfort::testing
