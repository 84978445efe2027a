#include "home/collection_tabs.h"

#include "collection/collection_screen.h"
#include "collection/equip/equip_manager.h"
#include "collection/gacha/gacha_manager.h"
#include "core/bonus_rewards.h"
#include "core/gm.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "home/home_manager.h"

namespace cardfort {
namespace {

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
  GM* gm = &home.gm();
  links.requestReward = [gm](int kind) { AdMobRewardStart(*gm, kind); };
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

  auto& gacha = home.TabCanvas(HomeTab::Shop)
                    .Add<GachaManager>(context, LoadGachaConfig(ReadData(engine, "GachaManager.json")));
  home.startInits.push_back([&gacha] { gacha.HomeStartInit_Gacha(); });
  home.tabInit[HomeTab::Shop] = [&gacha] { gacha.HomeInit_Gacha(); };
  // The dispatch pays a granted free pull to the gacha while the home lives; the home clears it.
  BonusRewards::Instance().SetReceiver(BonusKind::FreeGacha, [&gacha] { gacha.Ad_FreeGacha(); });

  auto& equip = home.TabCanvas(HomeTab::Equip)
                    .Add<EquipManager>(context, LoadEquipTables(ReadData(engine, "EquipManager.json")));
  home.startInits.push_back([&equip] { equip.HomeStartInit_Equip(); });
  home.tabInit[HomeTab::Equip] = [&equip] { equip.HomeInit_Equip(); };
}

}  // namespace cardfort
