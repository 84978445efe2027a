#pragma once

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "collection/collection_screen.h"
#include "content/content_loader.h"
#include "core/gm.h"
#include "engine/assets.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "support/temp_folder.h"
#include "support/test_gm.h"

namespace cardfort::testing {

// The text of one of the game's content files.
inline std::string Asset(const std::string& name) {
  std::ifstream file(std::string(CARDFORT_ASSET_ROOT) + "/data/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A home that records what the screens tell it.
class RecordingHome : public CollectionHome {
 public:
  std::vector<std::string> popUps;
  std::vector<std::string> ready;
  int moneyUpdates = 0, badgeChecks = 0, tutorials = 0;
  void PopUpText(const std::string& text) override { popUps.push_back(text); }
  void HomeMoneyUpdate() override { ++moneyUpdates; }
  void BadgeCheck() override { ++badgeChecks; }
  void TutorialFinish() override { ++tutorials; }
  void TutorialBattleFrameOn() override {}
  void HomeInitFinish(const std::string& name) override { ready.push_back(name); }
};

class RecordingSounds : public UiSounds {
 public:
  std::vector<int> played;
  void PlaySE3_UI(int number) override { played.push_back(number); }
  void VolumeCheck() override {}
  int Last() const { return played.empty() ? -1 : played.back(); }
};

class AlwaysHome : public Scenes {
 public:
  std::string ActiveSceneName() override { return "HomeScene"; }
};

// A stone kind with a description that names its values.
inline StoneData Kind(int stoneNum, int minRare, bool oparts, bool god, StatType type = StatType::Unique) {
  StoneData d;
  d.stoneNum = stoneNum;
  d.statType = type;
  d.minRare = minRare;
  d.bool_Oparts = oparts;
  d.bool_God = god;
  for (int r = 0; r < 7; ++r) {
    d.value.push_back(5.0f * (r + 1));
    d.value2.push_back(0);
  }
  d.frontSentence = {"攻撃力+", "Attack +"};
  d.backSentence = {"%", "%"};
  return d;
}

// The catalogue of the screen tests: per part, kind 0 from Normal, kind 1 from Rare with O-parts and God,
// kinds 2 to 24 from Normal (so the monster kinds of Hand, Hood and Mantle exist).
inline StoneDB TestCatalogue() {
  StoneDB catalogue;
  int number = 0;
  for (auto* part : {&catalogue.stoneData_Rod, &catalogue.stoneData_Hand, &catalogue.stoneData_Ring,
                     &catalogue.stoneData_Hood, &catalogue.stoneData_Mantle, &catalogue.stoneData_Boots}) {
    part->push_back(Kind(number++, 0, false, false));
    part->push_back(Kind(number++, 2, true, true));
    for (int k = 2; k < 25; ++k) part->push_back(Kind(number++, 0, false, false));
  }
  return catalogue;
}

// Monsters and sub-monsters with 30 and 60 levels, ranks at 11/21 and 21/41.
inline void AddMonsters(DB& db) {
  for (int kind = 0; kind < 12; ++kind) {
    MonsterDB m;
    m.monNum = kind;
    m.monName = {fmt::format("モンスター{}", kind), fmt::format("Monster {}", kind)};
    m.monNameBOX = {m.monName, m.monName, m.monName};
    m.typeBOX = std::vector<bool>(7);
    m.requiredExp = std::vector<int>(30, 5);
    m.monRankUpLevel = {11, 21};
    for (int l = 0; l <= 31; ++l) {
      m.baseHP.push_back(100 + 10 * l);
      m.basePWN.push_back(10 + l);
      m.basePWF.push_back(8 + l);
      m.basePenetrateSuu.push_back(1 + l / 10);
      m.baseattackSpeed.push_back(60);
      m.baseRebornSpeed.push_back(60);
      m.levelUpDescription.push_back({"", ""});
    }
    m.baseRange = {2, 2.5f, 3};
    m.baseATKBool_N = true;
    m.iconSprite = {{fmt::format("monster/{:02}-0", kind)},
                    {fmt::format("monster/{:02}-1", kind)},
                    {fmt::format("monster/{:02}-2", kind)}};
    db.MD.push_back(m);
  }
  for (int kind = 0; kind < 13; ++kind) {
    SubMonDB s;
    s.subMonNum = kind;
    s.baseCoin = 50;
    s.subMonName = {fmt::format("サブ{}", kind), fmt::format("Sub {}", kind)};
    s.monNameBOX = {s.subMonName, s.subMonName, s.subMonName};
    s.subFeatureBOX = {{"特徴", "Feature"}};
    s.typeBOX = std::vector<bool>(7);
    s.requiredExp = std::vector<int>(60, 3);
    s.monRankUpLevel = {21, 41};
    for (int l = 0; l <= 61; ++l) {
      s.basePWF.push_back(5 + l);
      s.baseattackSpeed.push_back(60);
      s.levelUpDescription.push_back({"", ""});
    }
    s.baseRange = {3, 3, 3};
    s.iconSprite = {{fmt::format("submon/{:02}-0", kind)},
                    {fmt::format("submon/{:02}-1", kind)},
                    {fmt::format("submon/{:02}-2", kind)}};
    db.subMD.push_back(s);
    Stage_EventDB stage;
    stage.evTicketBool = kind >= 1;
    stage.evTicketBOX = {kind, kind + 20};
    db.stageData_Event.push_back(stage);
  }
  db.mon_requiredCoin = std::vector<int>(40, 100);
}

// A game manager that may save, on a temporary folder, with the test catalogue.
class CollectionGMTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    gm = StartTestGM(folder.path(), MakeContent());
    gm->hooks.sounds = &sounds;
    gm->hooks.scenes = &scenes;
    StartNewGame(*gm);
    gm->random.Seed(1234);
  }
  void TearDown() override { gm.reset(); }
  // The test catalogue and monsters; a screen test may take the game's own content instead.
  virtual Content MakeContent() {
    Content content;
    content.stoneDB = TestCatalogue();
    AddMonsters(content.db);
    return content;
  }

  TempFolder folder;
  RecordingSounds sounds;
  AlwaysHome scenes;
  std::unique_ptr<GM> gm;
};

// The same with an engine over an off-screen picture and the built assets, for the screens.
class ScreenTest : public CollectionGMTest {
 protected:
  void SetUp() override {
    CollectionGMTest::SetUp();
    display = engine::Display::OpenHeadless(540, 960);
    assets = std::make_unique<engine::Assets>(display->GetRenderer(), CARDFORT_ASSET_ROOT);
    text = std::make_unique<engine::TextRenderer>(display->GetRenderer(), engine::FindFonts());
    engine = std::make_unique<engine::Engine>(display->GetRenderer(), *assets, *text);
    engine->SetScreen(540, 960);
    engine->Scenes().Register(
        "HomeScene", [](engine::Engine& e) { return std::make_unique<engine::Scene>(e, "HomeScene"); });
    engine->Scenes().Load("HomeScene");
    engine->RunFrame(engine::Engine::kFrameSeconds);
    CollectionLinks links;
    links.home = &home;
    links.actionSound = [this](int n) { actionSounds.push_back(n); };
    context = MakeCollectionContext(*engine, *gm, links);
  }
  void TearDown() override {
    engine.reset();
    text.reset();
    assets.reset();
    display.reset();
    CollectionGMTest::TearDown();
  }

  engine::Scene& scene() { return *engine->Scenes().Current(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->RunFrame(engine::Engine::kFrameSeconds);
  }
  // Taps the topmost visible control of that name, as the player would; false when none can be reached.
  bool Tap(const std::string& name) {
    engine::Node* target = nullptr;
    for (engine::Node* node : engine->DrawOrder()) {
      if (node->Tappable() && node->Name() == name) target = node;
    }
    if (target == nullptr) return false;
    for (engine::Node* up = target->Parent(); up != nullptr; up = up->Parent()) {
      if (auto* scroll = dynamic_cast<engine::ScrollView*>(up)) scroll->Reveal(*target);
    }
    engine::Vec2 at = target->CanvasRect().Centre();
    if (engine->HitTest(at) != target) return false;
    engine->Press(at);
    Frames(1);
    engine->Release(at);
    Frames(1);
    return true;
  }
  // With CARDFORT_SHOTS set, writes the screen there (to look at the screens while working on them).
  void Shot(const std::string& name) {
    const char* folderName = std::getenv("CARDFORT_SHOTS");
    if (folderName == nullptr) return;
    engine->DrawFrame();
    display->SaveScreenshot(std::filesystem::path(folderName) / (name + ".png"));
  }

  RecordingHome home;
  std::vector<int> actionSounds;
  std::unique_ptr<engine::Display> display;
  std::unique_ptr<engine::Assets> assets;
  std::unique_ptr<engine::TextRenderer> text;
  std::unique_ptr<engine::Engine> engine;
  std::shared_ptr<CollectionContext> context;
};

// The game's own content, for screens looked at as the player sees them.
inline Content GameContent() {
  ContentReport report;
  return LoadContent(CARDFORT_ASSET_ROOT, report);
}

}  // namespace cardfort::testing
