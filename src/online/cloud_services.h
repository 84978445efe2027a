#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/scene_texts.h"

namespace cardfort {

namespace engine {
class Engine;
}
class GM;
class PlayfabManager;
class FirestoreManager;
class CloudSave;
class CloudSaveWindow;
class ProfileSync;
class WeekDefeatWindow;
class AppleSignIn;
class AccountDeletion;

// The cloud save, its window, the profile sync, the leaderboard window, the Apple link and the
// account deletion, put beside the game manager for the whole run. The app makes it once, after the
// backend client and the cloud identity, and hands its pieces to the scenes:
//   the title's cloud-save button      -> window->CS_Open()
//   the home's leaderboard button      -> weekDefeat->Button_WeekDefeatOpen()
//   the home's start-up, its login day -> weekDefeat->RefreshRankingNameWarning(), UpdateRankingWeekEnd(now)
//   a gacha draw, after its save       -> cloud->UploadSaveDataToStorage_ByUid(Gacha)
//   a cleared battle's result          -> sync->SyncProfileToPlayFab()
// It also takes the game manager's backend and cloud hooks, so that the account deletion reports done
// only when everything is gone.
struct CloudServices {
  struct Setup {
    engine::Engine& engine;
    GM& gm;
    PlayfabManager& pf;
    FirestoreManager& fb;
    const SceneTexts& commonTexts;
    const SceneTexts& homeTexts;
    std::function<void(const std::string&)> toast;
  };
  static std::unique_ptr<CloudServices> Install(const Setup& setup);
  ~CloudServices();

  CloudSave* cloud = nullptr;
  CloudSaveWindow* window = nullptr;
  ProfileSync* sync = nullptr;
  WeekDefeatWindow* weekDefeat = nullptr;
  AppleSignIn* apple = nullptr;
  std::unique_ptr<AccountDeletion> deletion;
};

}  // namespace cardfort
