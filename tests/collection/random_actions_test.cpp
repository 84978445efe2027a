/*
 * Drives the shop, roster and equipment screens with a seeded random sequence of handler calls,
 * all three working on the same save record through the shared game manager. Each step takes a
 * text snapshot of the record, runs one action picked from a table, then checks the record against
 * the rules that must hold after any action. Screen state such as open lists, tabs and selections
 * carries over from step to step, so the actions also meet leftovers of earlier ones.
 */
#include <functional>

#include "collection/equip/equip_manager.h"
#include "collection/roster/minion_manager.h"
#include "collection/shop/shop_manager.h"
#include "collection_fixture.h"
#include "core/save_json.h"
#include "engine/random.h"

namespace cardfort::testing {
namespace {

// Many random collection actions on the game's content, pressed as the screens' handlers: no balance or
// count goes below zero, no stone standing in a preset is spent, and an action refused with the bad sound
// leaves the record as it was.
class RandomActions : public ScreenTest {
 protected:
  Content MakeContent() override { return GameContent(); }
  ShopManager* shop = nullptr;
};

TEST_F(RandomActions, KeepEveryBalanceAndEveryEquippedStone) {
  // Grants a requested reward within the same call, so it lands before the step's checks. The
  // lambda reads the shop member only when it runs, which is why it can be set up before the shop
  // exists.
  context->links.requestReward = [this](int kind) {
    if (kind == RewardKind::FreeCoin) shop->Ad_FreeCoin();
    if (kind == RewardKind::FreeGem) shop->Ad_FreeJem();
    if (kind == RewardKind::FreePiece) shop->Ad_FreePiece();
  };
  shop = &scene().Add<ShopManager>(context, shop::LoadShopConfig(Asset("ShopManager.json")),
                                   LoadGachaConfig(Asset("GachaManager.json")));
  auto& roster = scene().Add<MinionManager>(context, roster::LoadMinionLabels(Asset("MinionManager.json")));
  auto& equip = scene().Add<EquipManager>(context, LoadEquipTables(Asset("EquipManager.json")));
  gm->SD.playerLevelSD = 12;
  gm->SD.finishStage = 20;
  gm->SD.myMoney_Long = 40000;
  gm->SD.myJem = 20000;
  gm->SD.legendPiece = 30;
  for (int k = 0; k < 12; ++k) gm->SD.monPaperBOX_SD[k] = 300;
  for (int s = 0; s < 13; ++s) gm->SD.subMonBoolBOX_SD[s] = true, gm->SD.subMonPaperBOX_SD[s] = 300;
  shop->HomeInit_Shop();
  roster.HomeInit_Minion();
  equip.HomeInit_Equip();
  Frames(2);

  // The fixed seed repeats the same sequence on every run, so the step number in a failure message
  // leads back to the same action.
  engine::Random random(20260805);
  auto pick = [&](int n) { return random.Range(0, n); };
  using Action = std::function<void()>;
  const std::vector<Action> actions = {
      [&] { shop->Button_FreeCoin(); },
      [&] { shop->Button_FreeJem(); },
      [&] { shop->Button_FreePiece(); },
      [&] { shop->Button_BuyCoin(pick(6)); },
      [&] { shop->BuyButton_Rare(3 + pick(5)); },
      [&] { shop->BuyButton_Mon(pick(6)); },
      [&] {
        shop->Button_BatchDecompositionOpen();
        if (pick(2) == 1) shop->Button_BatchDecompositionOpChange();
        shop->Button_BatchDecompositionPlay();
      },
      [&] {
        shop->gachaManager().OpenPullCheck(pick(4));
        shop->gachaManager().G_PullYesButton();
        shop->gachaManager().G_PullYesButton();  // a second tap behind the confirmation pays nothing
      },
      [&] {
        roster.Button_SubTitle(0);
        roster.Button_MinionDetailOpen(pick(12));
        roster.Button_UpgradeMinion();
      },
      [&] {
        roster.Button_SubTitle(1);
        roster.Button_MinionDetailOpen(pick(13));
        roster.Button_UpgradeMinion();
      },
      [&] {
        // No tab is chosen first, so the index applies to whichever list an earlier step left
        // showing; 0 to 11 fits both the 12 monsters and the 13 sub-monsters stocked above.
        roster.Button_MinionDetailOpen(pick(12));
        roster.Button_FormaitionChange(pick(3));
      },
      [&] {
        roster.Button_SubTitle(1);
        roster.Button_MinionDetailOpen(pick(13));
        roster.Button_PartyEdit(pick(2));
      },
      [&] {
        equip.Obj_SelectEquipButton(pick(6));
        equip.Button_EquipUpgrade();
      },
      [&] { equip.BatchMarge_Play(); },
      [&] {
        // An empty list has no index to pick, so the step ends without pressing anything.
        if (equip.nowListCount == 0) return;
        equip.Obj_SelectStoneButton_StoneList(pick(equip.nowListCount));
        equip.Button_EquipStoneCheck();
        equip.Obj_SelectEquipStoneButton_StoneList(pick(5));
        equip.Button_EquipStone();
      },
      [&] {
        if (equip.nowListCount == 0) return;
        equip.Obj_SelectStoneButton_StoneList(pick(equip.nowListCount));
        equip.Button_DecompositionOpen();
        equip.Button_DecompositionPlay();
      },
      [&] {
        if (equip.nowListCount == 0) return;
        equip.Obj_SelectStoneButton_StoneList(pick(equip.nowListCount));
        equip.Button_StoneLockToggle();
      },
      [&] {
        equip.Button_SingleMarge_Open();
        // Checked only after the merge window has been opened, since the pick must fit the list as
        // it stands then.
        if (gm->craftableStoneList.empty()) return;
        equip.Obj_SelectStoneButton_SingleList(pick(static_cast<int>(gm->craftableStoneList.size())));
        equip.SingleMarge_Play();
        equip.Button_MargeResult_Close();
      },
      [&] {
        equip.SingleMarge_OpenAllConfirm();
        equip.SingleMarge_PlayAll();
      },
      [&] {
        if (pick(2) == 1)
          equip.Button_PresetsUp();
        else
          equip.Button_PresetsDown();
        if (pick(2) == 1) equip.CopyPresets_Open();
        // Picks one of the page's four buttons, 1 to 4, after the page has been turned.
        equip.ChangePresets(1 + pick(4));
      },
  };
  for (int step = 0; step < 600; ++step) {
    int a = pick(static_cast<int>(actions.size()));
    std::string before = SaveDataToJsonText(gm->SD);
    // Without this, a bad sound from an earlier step could make a successful action count as
    // refused.
    sounds.played.clear();
    actions[a]();
    // What an action does before its last press (opening a list or a window) leaves the record alone.
    if (sounds.Last() == UiSound::Bad) {
      EXPECT_EQ(SaveDataToJsonText(gm->SD), before) << "refused action " << a << " at step " << step;
    }
    ASSERT_GE(gm->SD.myMoney_Long, 0) << "action " << a << " at step " << step;
    ASSERT_GE(gm->SD.myJem, 0) << "action " << a << " at step " << step;
    ASSERT_GE(gm->SD.legendPiece, 0) << "action " << a << " at step " << step;
    for (int k = 0; k < 12; ++k) ASSERT_GE(gm->SD.monPaperBOX_SD[k], 0);
    for (int s = 0; s < 13; ++s) ASSERT_GE(gm->SD.subMonPaperBOX_SD[s], 0);
    // ASSERT_GE returns only from this lambda: a failure is recorded, but the walk over the stones
    // and the later steps go on. A stone equipped twice needs a count of at least 2.
    gm->SD.stoneInventory.ForEach([&](int id, int count) {
      ASSERT_GE(count, gm->GetEquippedCount(id)) << "stone " << id << " after action " << a;
    });
    for (int p = 0; p < 6; ++p) ASSERT_GE(gm->SD.equipLevelBOX_SD[p], 0);
    // A frame runs at steps 0, 50 and so on up to 550; the handlers between them run back to back.
    if (step % 50 == 0) Frames(1);
  }
}

}  // namespace
}  // namespace cardfort::testing
