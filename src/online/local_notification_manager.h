#pragma once

#include <chrono>
#include <string>

#include "content/language_text.h"
#include "core/hooks.h"
#include "engine/node.h"
#include "engine/step.h"
#include "online/online_services.h"

namespace cardfort {

class GM;

// Keeps three return reminders in the device's notifications, 1, 3 and 7 days after the player last
// passed the title, moved out of the night. One for the whole run (instance); it survives every
// scene change.
class LocalNotificationManager : public engine::Node, public Notifications {
 public:
  static constexpr const char* AndroidChannelId = "mirel_return_channel";
  static constexpr const char* PermissionRequestedKey = "LocalNotificationPermissionRequested";
  static constexpr const char* SmallIcon = "icon_0";

  static LocalNotificationManager* instance;

  LocalNotificationManager(OnlineServices& services, GM& gm);
  ~LocalNotificationManager() override;

  // Editor texts, in both languages.
  LanguageText notificationTitle_lang{"ミレル王の札砦", "Cardfort"};
  LanguageText message1Day_lang{"魔王軍のみんながあなたを待っています！",
                                "The Demon Lord's army is waiting for you!"};
  LanguageText message3Days_lang{"魔王軍のみんながあなたに会いたがっています！",
                                 "Everyone in the Demon Lord's army wants to see you!"};
  LanguageText message7Days_lang{"魔王軍のみんなが少し寂しそうです…",
                                 "The Demon Lord's army looks a little lonely…"};

  // The texts in use, in the language of the last Initialize.
  std::string notificationTitle = "ミレル王の札砦";
  std::string message1Day = "魔王軍のみんながあなたを待っています！";
  std::string message3Days = "魔王軍のみんながあなたに会いたがっています！";
  std::string message7Days = "魔王軍のみんなが少し寂しそうです…";

  // Takes the texts in the current language, registers the channel once a run and refreshes.
  void Initialize();
  // Asks the device once ever for the permission to post, then refreshes whatever the answer.
  void RequestPermission() override;
  // Cancels every reminder and, when posting is allowed, schedules the three anew from now.
  void RefreshReturnNotifications();
  void CancelAllNotifications();
  bool CanScheduleNotification() const;
  void ScheduleReturnNotifications(std::chrono::local_seconds baseTime);
  // base + n days, except that a base between 23:00 and 06:59 moves the reminder to 22:00 of the evening
  // that begins that night, so that none fires in the quiet hours.
  static std::chrono::local_seconds GetAdjustedFireTime(std::chrono::local_seconds baseTime, int daysLater);
  void ScheduleNotification(const std::string& body, std::chrono::local_seconds fireTime);

  // A second copy, woken in a later scene, removes itself: the first one stays the instance.
  void Start() override;

  bool Initialized() const { return initialized_; }
  // The device's local time now.
  std::chrono::local_seconds LocalNow() const;

 private:
  engine::Step AskPermission();

  OnlineServices& services_;
  GM& gm_;
  bool initialized_ = false;
};

}  // namespace cardfort
