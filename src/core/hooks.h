#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/step.h"

namespace cardfort {

// What the game core calls in the layers above it. The app wires an implementation of each into
// GM::hooks; a hook left empty means that part of the game is not there (a scene without a home,
// a run without the online services), and the core goes on without it.

// The game backend's clock and the backend calls the core makes.
class Backend {
 public:
  virtual ~Backend() = default;
  // The backend's UTC time as "yyyy-MM-ddTHH:mm:ssZ", or "SERVER_TIME_UNAVAILABLE".
  virtual std::string GetServerTimeSTR() = 0;
  virtual bool ServerTimeReady() = 0;
  // Fetches the server time again when the one held is stale; ends once answered or given up.
  virtual engine::Step EnsureServerTimeFresh();
  virtual void SendEvent_FinishChapter(int chapter) = 0;
  // Deletes the player's backend data; exactly one of the two callbacks runs, maybe later.
  virtual void DeletePlayFabData(std::function<void()> onSuccess,
                                 std::function<void(std::string)> onError) = 0;
};

// The cloud identity and cloud save.
class Cloud {
 public:
  virtual ~Cloud() = default;
  virtual void ClearPendingRegistrationAfterSave() = 0;
  virtual void DeleteFirebaseUserData() = 0;
};

// The phone's notifications.
class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void RequestPermission() = 0;
};

// The live home scene's controller.
class HomeHooks {
 public:
  virtual ~HomeHooks() = default;
  virtual void PopUpText_num(int message) = 0;
  virtual void Edit_DeleteText() = 0;
  // The deletion did not go through: its progress line says so instead of "deleting".
  virtual void Edit_DeleteFailedText(const std::string& text) { (void)text; }
  virtual void HomeMoneyUpdate() = 0;
  virtual void BadgeCheck() = 0;
  // stoneDetailIdBOX[0]: the stone won from a present (9999 when none).
  virtual void ShowPresentStone(int stoneId) = 0;
};

// The interface sounds (0 open, 1 close, 2 normal, 3 good, 4 bad, 5 buy) and the volume refresh.
class UiSounds {
 public:
  virtual ~UiSounds() = default;
  virtual void PlaySE3_UI(int number) = 0;
  virtual void VolumeCheck() = 0;
};

// Where the game stands: the active scene's name ("TitleScene", "HomeScene", ...).
class Scenes {
 public:
  virtual ~Scenes() = default;
  virtual std::string ActiveSceneName() = 0;
};

struct GMHooks {
  Backend* PF = nullptr;
  Cloud* FB = nullptr;
  Notifications* notifications = nullptr;
  HomeHooks* home = nullptr;  // set only while the home scene lives
  UiSounds* sounds = nullptr;
  Scenes* scenes = nullptr;

  bool InScene(std::string_view name) const { return scenes != nullptr && scenes->ActiveSceneName() == name; }
  void UiSound(int number) const {
    if (sounds != nullptr) sounds->PlaySE3_UI(number);
  }
};

// Interface sound numbers.
struct UiSound {
  enum : int { Open = 0, Close = 1, Normal = 2, Good = 3, Bad = 4, Buy = 5 };
};

}  // namespace cardfort
