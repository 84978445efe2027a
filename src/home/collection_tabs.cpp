/*
 * Builds the shop, monster and equipment screens inside the home's tab canvases and connects them
 * to the home. The screens share one context, whose links lead back to the home for rewards,
 * sounds and music. Each tab registers a step in startInits and another in tabInit, which the home
 * holds as callbacks. The shop and its gacha also become the receivers of the free bonus rewards.
 */
#include "home/collection_tabs.h"

#include "collection/collection_screen.h"
#include "collection/equip/equip_manager.h"
#include "collection/gacha/gacha_manager.h"
#include "collection/roster/minion_labels.h"
#include "collection/roster/minion_manager.h"
#include "collection/shop/shop_manager.h"
#include "collection/shop/shop_rules.h"
#include "core/bonus_rewards.h"
#include "core/gm.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "home/home_manager.h"
#include "home/tutorial_frames.h"

namespace cardfort {
namespace {

// A file that cannot be read is logged and yields empty text instead of stopping the home from
// being built, so the loaders that take this text have to cope with an empty one.
std::string ReadData(engine::Engine& engine, const std::string& file) {
  try {
    return engine.GetAssets().ReadText("data/" + file);
  } catch (const std::exception& e) {
    engine::LogError("[Home] {}: {}", file, e.what());
    return {};
  }
}

CollectionLinks LinksOf(HomeManager& home) {
  CollectionLinks links;
  links.home = &home;
  // The pointer is a local that the lambda copies; capturing it by reference would leave the
  // lambda with a dead variable once this function returns.
  GM* gm = &home.gm();
  links.requestReward = [gm](int kind) { AdMobRewardStart(*gm, kind); };
  // Taken from the host while mounting, so the host needs it set before then. The lambdas around
  // it reach the home only when they are called.
  links.uploadAfterGacha = home.Host().uploadAfterGacha;
  links.actionSound = [&home](int number) { home.PlayAction(number); };
  links.pauseMusic = [&home] { home.PauseMusic(); };
  links.resumeMusic = [&home] { home.ResumeMusic(); };
  return links;
}

}  // namespace

void MountCollectionTabs(HomeManager& home) {
  engine::Engine& engine = home.engine();
  auto context = MakeCollectionContext(engine, home.gm(), LinksOf(home));

  // The shop holds the gacha on its first label.
  auto& shop = home.TabCanvas(HomeTab::Shop)
                   .Add<ShopManager>(context, shop::LoadShopConfig(ReadData(engine, "ShopManager.json")),
                                     LoadGachaConfig(ReadData(engine, "GachaManager.json")));
  GachaManager& gacha = shop.gachaManager();
  home.startInits.push_back([&gacha] { gacha.HomeStartInit_Gacha(); });
  // Capturing shop and gacha by reference is valid after this function returns, because both name
  // objects held by the tab rather than locals. One tab entry covers both screens, the shop first.
  home.tabInit[HomeTab::Shop] = [&shop, &gacha] {
    shop.HomeInit_Shop();
    gacha.HomeInit_Gacha();
  };
  // The dispatch pays the shop's and the gacha's grants while the home lives; the home clears them.
  BonusRewards::Instance().SetReceiver(BonusKind::FreeGacha, [&gacha] { gacha.Ad_FreeGacha(); });
  // BonusRewards is reached through a global instance, while the receivers refer to this home's
  // screens. They must be replaced or cleared before those screens are destroyed.
  BonusRewards::Instance().SetReceiver(BonusKind::FreeCoin, [&shop] { shop.Ad_FreeCoin(); });
  BonusRewards::Instance().SetReceiver(BonusKind::FreeJem, [&shop] { shop.Ad_FreeJem(); });
  BonusRewards::Instance().SetReceiver(BonusKind::FreePiece, [&shop] { shop.Ad_FreePiece(); });

  auto& minion =
      home.TabCanvas(HomeTab::Monsters)
          .Add<MinionManager>(context, roster::LoadMinionLabels(ReadData(engine, "MinionManager.json")));
  // Added after the gacha's start step and before the equipment's, so the order of mounting is
  // also the order in this list.
  home.startInits.push_back([&minion] { minion.HomeStartInit_Minion(); });
  home.tabInit[HomeTab::Monsters] = [&minion] { minion.HomeInit_Minion(); };

  auto& equip = home.TabCanvas(HomeTab::Equip)
                    .Add<EquipManager>(context, LoadEquipTables(ReadData(engine, "EquipManager.json"),
                                                                ReadData(engine, "equipPrm.json")));
  home.startInits.push_back([&equip] { equip.HomeStartInit_Equip(); });
  home.tabInit[HomeTab::Equip] = [&equip] { equip.HomeInit_Equip(); };

  // Comes last because the tutorial steps need the monster and equipment screens to exist.
  FrameCollectionSteps(home, minion, equip);
}

}  // namespace cardfort
