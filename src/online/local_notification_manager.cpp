/*
 * Replaces the device's pending reminders with a new set whenever the texts are taken or the
 * permission question is answered. Initialize and AskPermission both end in
 * RefreshReturnNotifications, which cancels, checks the permission and schedules from the current
 * local time. Texts must be chosen before that, because scheduling passes on the strings held at
 * that moment.
 */
#include "online/local_notification_manager.h"

#include <ctime>

#include <fmt/format.h>

#include "core/gm.h"
#include "engine/log.h"

namespace cardfort {

LocalNotificationManager* LocalNotificationManager::instance = nullptr;

namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::local_seconds;

std::string FormatLocal(local_seconds time) {
  const auto day = std::chrono::floor<days>(time);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss clock{time - day};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace

LocalNotificationManager::LocalNotificationManager(OnlineServices& services, GM& gm)
    : Node("LocalNotificationManager"), services_(services), gm_(gm) {
  if (instance == nullptr) instance = this;
}

LocalNotificationManager::~LocalNotificationManager() {
  // A surplus copy is destroyed while the first one lives on, so only the registered object may
  // clear the pointer.
  if (instance == this) instance = nullptr;
}

void LocalNotificationManager::Start() {
  if (instance != nullptr && instance != this) Destroy();
}

// Adds the zone's offset to the UTC seconds so that day and hour arithmetic gives wall-clock
// values. At an offset of +9 hours, 15:00 UTC becomes 00:00 of the next day.
local_seconds LocalNotificationManager::LocalNow() const {
  const std::time_t now = services_.DeviceNow().time_since_epoch().count();
  std::tm local{};
  localtime_r(&now, &local);
  return local_seconds(std::chrono::seconds(now + local.tm_gmtoff));
}

void LocalNotificationManager::Initialize() {
  notificationTitle = gm_.ReturnText(notificationTitle_lang);
  message1Day = gm_.ReturnText(message1Day_lang);
  message3Days = gm_.ReturnText(message3Days_lang);
  message7Days = gm_.ReturnText(message7Days_lang);
  // The channel is registered once, so its name keeps the language of the first Initialize, while
  // the reminder texts follow later language changes.
  if (!initialized_) {
    const bool japanese = gm_.language == 0;
    services_.notifications.RegisterChannel(
        {AndroidChannelId, japanese ? "魔王軍からのお知らせ" : "Demon Lord Army Updates",
         japanese ? "ゲームのリマインダー通知" : "Game reminder notifications", 3});
    initialized_ = true;
  }
  RefreshReturnNotifications();
}

void LocalNotificationManager::RefreshReturnNotifications() {
  // Cancelling comes before the permission test, so reminders already scheduled go even when no
  // new ones may be set.
  CancelAllNotifications();
  if (CanScheduleNotification()) ScheduleReturnNotifications(LocalNow());
}

void LocalNotificationManager::CancelAllNotifications() { services_.notifications.CancelAll(); }

bool LocalNotificationManager::CanScheduleNotification() const {
  return services_.notifications.Permission() == NotificationPermission::Allowed;
}

void LocalNotificationManager::ScheduleReturnNotifications(local_seconds baseTime) {
  ScheduleNotification(message1Day, GetAdjustedFireTime(baseTime, 1));
  ScheduleNotification(message3Days, GetAdjustedFireTime(baseTime, 3));
  ScheduleNotification(message7Days, GetAdjustedFireTime(baseTime, 7));
}

// Whole days are added, so the hour of the base is also the hour of the reminder. Base Monday
// 01:30 plus 1 day is Tuesday 01:30, moved back to Monday 22:00. Base Monday 23:30 plus 1 day is
// moved to Tuesday 22:00. A base of 07:00 or 22:59 keeps its time.
local_seconds LocalNotificationManager::GetAdjustedFireTime(local_seconds baseTime, int daysLater) {
  const local_seconds fire = baseTime + days(daysLater);
  const auto hour = std::chrono::floor<hours>(baseTime - std::chrono::floor<days>(baseTime)).count();
  const auto fireDay = std::chrono::floor<days>(fire);
  if (hour <= 6) return fireDay - days(1) + hours(22);
  if (hour == 23) return fireDay + hours(22);
  return fire;
}

void LocalNotificationManager::ScheduleNotification(const std::string& body, local_seconds fireTime) {
  engine::LogInfo("<color=green>通知予約: {} 内容={}</color>", FormatLocal(fireTime), body);
  services_.notifications.Schedule({AndroidChannelId, notificationTitle, body, SmallIcon, fireTime});
}

void LocalNotificationManager::RequestPermission() {
  auto& store = gm_.preferences;
  if (store.GetInt(PermissionRequestedKey, 0) == 1) return;
  // Set before the question is shown, so a run that ends while it is open does not lead to a
  // second one, provided the flag reached the disk.
  store.SetInt(PermissionRequestedKey, 1);
  try {
    store.Flush();
  } catch (const std::exception& error) {
    engine::LogWarning("[Notification] The permission flag is not written yet: {}", error.what());
  }
  Run(AskPermission());
}

engine::Step LocalNotificationManager::AskPermission() {
  // The device shows its own question; a desktop answers at once.
  services_.notifications.RequestPermission();
  // Looks once a frame until the device has an answer; a refusal ends the wait too.
  while (services_.notifications.Permission() == NotificationPermission::NotAsked) {
    co_await engine::NextFrame();
  }
  RefreshReturnNotifications();
}

}  // namespace cardfort
