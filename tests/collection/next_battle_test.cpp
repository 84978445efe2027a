#include <fmt/format.h>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "collection/equip/equip_manager.h"
#include "collection/roster/minion_manager.h"
#include "collection_fixture.h"
#include "core/battle_setup.h"

namespace cardfort::testing {
namespace {

// Changes made on the collection's screens by taps, on the game's own content, read back from the
// numbers that the next battle is set up with.
class NextBattle : public ScreenTest {
 protected:
  Content MakeContent() override { return GameContent(); }
  void SetUp() override {
    ScreenTest::SetUp();
    auto bonus = nlohmann::json::parse(Asset("equipPrm.json"));
    battleTables.equipPrm_Attack = bonus.at("equipPrm_Attack").get<std::vector<int>>();
    battleTables.equipPrm_HP = bonus.at("equipPrm_HP").get<std::vector<int>>();
    gm->SD.finishStage = 20;
    gm->SD.playerLevelSD = 12;
    gm->SD.myMoney_Long = 100'000;
  }
  // Sets the next battle up as the battle scene does, with its first kind placed.
  void Battle() {
    BattleStartInit(*gm, battleTables);
    for (int k = 0; k < static_cast<int>(gm->db.MD.size()); ++k) MonStatusCheck(*gm, k);
  }
  std::string Shown(const std::string& name) {
    engine->DrawFrame();
    for (engine::Node* node : engine->DrawOrder()) {
      auto* label = dynamic_cast<engine::Label*>(node);
      if (label != nullptr && label->ActiveInHierarchy() && label->Text().find(name) != std::string::npos)
        return label->Text();
    }
    return "";
  }
  BattleSetupTables battleTables;
};

// Hand stones of the first kind raise the critical chance by 1 (Normal) and 1.5 (Good) points.
constexpr int kCritNormal = 1000, kCritGood = 1100, kCritDmgNormal = 1001;
constexpr int kLegendToBreak = 1401;

TEST_F(NextBattle, EquippingMergingAndPresetsReachTheBattle) {
  auto& screen =
      scene().Add<EquipManager>(context, LoadEquipTables(Asset("EquipManager.json"), Asset("equipPrm.json")));
  for (int i = 0; i < 6; ++i) gm->AddStone(kCritNormal);
  for (int i = 0; i < 5; ++i) gm->AddStone(kCritDmgNormal);
  gm->AddStone(kLegendToBreak);
  screen.HomeStartInit_Equip();
  Frames(2);
  Battle();
  const float baseChance = gm->criticalPer;

  // The list entry that stands for a stone.
  auto entry = [&screen](int id) {
    const std::vector<int>& list = screen.myStoneList;
    auto at = std::find(list.begin(), list.end(), id);
    return fmt::format("StoneList_Select:{}", at == list.end() ? -1 : at - list.begin());
  };

  // Equip: the first free slot of the Hand.
  ASSERT_TRUE(Tap("Equip_SelectEquipButton:1"));
  ASSERT_TRUE(Tap(entry(kCritNormal)));
  ASSERT_TRUE(Tap("Button_EquipStoneCheck"));
  Battle();
  EXPECT_FLOAT_EQ(gm->criticalPer, baseChance + 1);

  // Merge the five spare copies into a Good one, and let it replace the Normal.
  ASSERT_TRUE(Tap("Button_SingleMarge_Open"));
  ASSERT_TRUE(Tap("SingleList_Select:0"));
  ASSERT_EQ(gm->selectedStoneId, kCritNormal);
  ASSERT_TRUE(Tap("Close"));  // its detail
  ASSERT_TRUE(Tap("SingleMarge_Play"));
  EXPECT_EQ(gm->GetStoneCount(kCritGood), 1);
  EXPECT_EQ(gm->GetStoneCount(kCritNormal), 1);  // the equipped copy stays
  ASSERT_TRUE(Tap("Button_MargeResult_Close"));  // back to the list, its first stone shown
  ASSERT_TRUE(Tap("Close"));
  ASSERT_TRUE(Tap("Close"));
  ASSERT_TRUE(Tap(entry(kCritGood)));
  ASSERT_TRUE(Tap("Button_EquipStoneCheck"));  // same kind: asks to replace
  ASSERT_TRUE(Tap("Button_EquipStone"));
  EXPECT_EQ(gm->SD.equipStoneBOX_SD[10], kCritGood);
  Battle();
  EXPECT_FLOAT_EQ(gm->criticalPer, baseChance + 1.5f);

  // Lock it from its slot; the batch upgrade then spends only the other kind's spare copies.
  ASSERT_TRUE(Tap("Equip_SelectEquipButton:1"));  // the selected part: its window
  ASSERT_TRUE(Tap("Equip_SelectStoneButton:0"));
  ASSERT_TRUE(Tap("Button_StoneLockToggle"));
  EXPECT_TRUE(gm->IsStoneLocked(kCritGood));
  ASSERT_TRUE(Tap("Close"));
  ASSERT_TRUE(Tap("BatchMarge_Open"));
  ASSERT_TRUE(Tap("BatchMarge_Play"));
  ASSERT_EQ(screen.margeList.size(), 1u);
  const int made = screen.margeList[0];
  EXPECT_EQ(stone_id::PartOf(made), Part::Hand);
  EXPECT_EQ(stone_id::RarityOf(made), Rarity::Good);
  EXPECT_EQ(gm->GetStoneCount(kCritDmgNormal), 0);
  EXPECT_EQ(gm->GetStoneCount(kCritGood), made == kCritGood ? 2 : 1);
  ASSERT_TRUE(Tap("Button_MargeResult_Close"));
  Battle();
  EXPECT_FLOAT_EQ(gm->criticalPer, baseChance + 1.5f);  // the equipped stone is untouched

  // Break the Legend down into a legend piece.
  ASSERT_TRUE(Tap(entry(kLegendToBreak)));
  ASSERT_TRUE(Tap("Button_DecompositionOpen"));
  ASSERT_TRUE(Tap("Button_DecompositionPlay"));
  EXPECT_EQ(gm->GetStoneCount(kLegendToBreak), 0);
  EXPECT_EQ(gm->SD.legendPiece, 1);

  // An empty preset takes the stones out of the battle; a copy of the first brings them back.
  ASSERT_TRUE(Tap("ChangePresets:2"));
  Battle();
  EXPECT_FLOAT_EQ(gm->criticalPer, baseChance);
  ASSERT_TRUE(Tap("ChangePresets:1"));
  ASSERT_TRUE(Tap("CopyPresets_Open"));
  ASSERT_TRUE(Tap("Button_PresetsUp"));
  Frames(6);  // the page's short input block
  ASSERT_TRUE(Tap("ChangePresets:1"));
  EXPECT_EQ(gm->SD.equipStonePresetNum_SD, 5);
  Battle();
  EXPECT_FLOAT_EQ(gm->criticalPer, baseChance + 1.5f);
  ASSERT_TRUE(Tap("RenamePresets_Open"));
  ASSERT_TRUE(Tap("presetsInputField"));
  for (int i = 0; i < 12; ++i) engine->Backspace();
  engine->TypeText("  Crit  ");
  Frames(1);
  ASSERT_TRUE(Tap("RenamePresets_Play"));
  EXPECT_EQ(gm->GetEquipStonePresetName(5), "Crit");

  // A part's level-up adds what its window promises.
  const int powerBefore = gm->equipPower;
  ASSERT_TRUE(Tap("Equip_SelectEquipButton:0"));
  ASSERT_TRUE(Tap("Equip_SelectEquipButton:0"));  // the selected part: its window
  gm->SD.equipPaperBOX_SD[Part::Rod] = 100;
  const int promised = battleTables.equipPrm_Attack[1] - battleTables.equipPrm_Attack[0];
  ASSERT_GT(promised, 0);
  EXPECT_NE(Shown(fmt::format("Lv 1  +{}", battleTables.equipPrm_Attack[1])), "");
  ASSERT_TRUE(Tap("Button_EquipUpgrade"));
  Battle();
  EXPECT_EQ(gm->equipPower, powerBefore + promised);
}

TEST_F(NextBattle, LevelsFormationAndPartyReachTheBattle) {
  auto& screen = scene().Add<MinionManager>(context, roster::LoadMinionLabels(Asset("MinionManager.json")));
  gm->SD.monLevelBOX_SD[0] = 10;
  gm->SD.monPaperBOX_SD[0] = 1000;
  gm->SD.subMonBoolBOX_SD[1] = true;
  gm->SD.subMonLevelBOX_SD[1] = 20;
  gm->SD.subMonPaperBOX_SD[1] = 1000;
  gm->SD.subMonNumBOX_SD = {999, 999};
  screen.HomeStartInit_Minion();
  screen.HomeInit_Minion();
  Frames(2);
  Battle();
  const int32_t hpBefore = gm->db.MD[0].monHP;
  EXPECT_EQ(gm->subMonSuu, 0);

  // A monster through its rank-up level, and its row.
  ASSERT_TRUE(Tap("Button_MinionDetailOpen:0"));
  ASSERT_TRUE(Tap("Button_UpgradeMinion"));
  Frames(120);  // the rank-up show closes itself
  ASSERT_TRUE(Tap("Button_FormaitionOpen"));
  ASSERT_TRUE(Tap("Button_FormaitionChange:2"));
  ASSERT_TRUE(Tap("Close"));
  ASSERT_TRUE(Tap("Close"));
  Battle();
  EXPECT_EQ(gm->db.MD[0].monLevel, 11);
  EXPECT_GT(gm->db.MD[0].monHP, hpBefore);
  EXPECT_EQ(gm->db.MD[0].formation, 2);

  // A sub-monster at level 20 needs its ticket, then goes into the party.
  ASSERT_TRUE(Tap("Button_SubTitle:1"));
  ASSERT_TRUE(Tap("Button_MinionDetailOpen:1"));
  ASSERT_TRUE(Tap("Button_UpgradeMinion"));
  EXPECT_EQ(home.popUps.back(), context->texts.Get(CollectionText::NeedTicket, gm->language));
  EXPECT_EQ(gm->SD.subMonLevelBOX_SD[1], 20);
  Battle();
  const int64_t powerBefore = gm->db.subMD[1].monPower_F;
  gm->SD.subMonEVBoolBOX_SD[1] = true;  // the ticket of its first rank, won at its event stage
  ASSERT_TRUE(Tap("Button_UpgradeMinion"));
  Frames(120);
  EXPECT_EQ(gm->SD.subMonLevelBOX_SD[1], 21);
  ASSERT_TRUE(Tap("Button_PartyWindowOpen"));
  ASSERT_TRUE(Tap("Button_PartyEdit:0"));
  EXPECT_EQ(gm->SD.subMonNumBOX_SD, (std::vector<int>{1, 999}));
  Battle();
  EXPECT_EQ(gm->subMonSuu, 1);
  EXPECT_EQ(gm->db.subMD[1].monLevel, 21);
  EXPECT_GT(gm->db.subMD[1].monPower_F, powerBefore);
}

}  // namespace
}  // namespace cardfort::testing
