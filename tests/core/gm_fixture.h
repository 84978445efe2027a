#pragma once

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/gm.h"
#include "support/temp_folder.h"
#include "support/test_gm.h"

namespace cardfort::testing {

// A backend whose clock the test sets; "" makes the time unavailable.
class FakeBackend : public Backend {
 public:
  std::string now = "2026-09-20T08:15:00Z";
  std::vector<int> chapterEvents;
  bool deleteSucceeds = true;
  std::string GetServerTimeSTR() override { return now.empty() ? "SERVER_TIME_UNAVAILABLE" : now; }
  bool ServerTimeReady() override { return !now.empty(); }
  void SendEvent_FinishChapter(int chapter) override { chapterEvents.push_back(chapter); }
  void DeletePlayFabData(std::function<void()> onSuccess, std::function<void(std::string)> onError) override {
    if (deleteSucceeds)
      onSuccess();
    else
      onError("refused");
  }
};

class FakeHome : public HomeHooks {
 public:
  std::vector<int> popUps;
  int badgeChecks = 0;
  int presentStone = -1;
  void PopUpText_num(int message) override { popUps.push_back(message); }
  void Edit_DeleteText() override {}
  void HomeMoneyUpdate() override {}
  void BadgeCheck() override { ++badgeChecks; }
  void ShowPresentStone(int stoneId) override { presentStone = stoneId; }
};

class FakeScenes : public Scenes {
 public:
  std::string active = "HomeScene";
  std::string ActiveSceneName() override { return active; }
};

// A stone catalogue of two kinds per part: kind 0 from Normal, kind 1 from Rare with O-parts and God.
inline StoneDB SmallCatalogue() {
  StoneDB catalogue;
  for (auto* part : {&catalogue.stoneData_Rod, &catalogue.stoneData_Hand, &catalogue.stoneData_Ring,
                     &catalogue.stoneData_Hood, &catalogue.stoneData_Mantle, &catalogue.stoneData_Boots}) {
    StoneData plain;
    plain.value = plain.value2 = std::vector<float>(7, 1.0f);
    StoneData rare = plain;
    rare.minRare = 2;
    rare.bool_Oparts = rare.bool_God = true;
    *part = {plain, rare};
  }
  return catalogue;
}

// A game manager on a temporary folder, with a small catalogue, a clock and a home.
class GMTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    Make();
  }
  void TearDown() override { gm.reset(); }

  void Make(GMConfig config = {}) {
    gm.reset();
    Content content;
    content.stoneDB = SmallCatalogue();
    gm = StartTestGM(folder.path(), std::move(content), std::move(config));
    gm->hooks.PF = &backend;
    gm->hooks.home = &home;
    gm->hooks.scenes = &scenes;
  }
  // A new game that may save.
  void NewGame() { StartNewGame(*gm); }
  // A second run on the same folder, loading what the first saved.
  bool Restart() {
    Make();
    gm->TitleInitFinish(InitStep::VersionChecked);
    return gm->DataLoad();
  }

  TempFolder folder;
  FakeBackend backend;
  FakeHome home;
  FakeScenes scenes;
  std::unique_ptr<GM> gm;
};

}  // namespace cardfort::testing
