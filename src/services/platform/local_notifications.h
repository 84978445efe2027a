#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace cardfort {

enum class NotificationPermission { NotAsked, Allowed, Denied };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;
};

struct ScheduledNotification {
  std::string channel;
  std::string title;
  std::string body;
  std::string smallIcon;
  std::chrono::local_seconds fireTime;  // the device's local time
};

// The device's local notifications: the permission to post, the channels and the schedule, kept in one
// file of the data folder so they last across runs. A desktop shows no reminder while the game is closed;
// the schedule is what a phone would be holding.
class LocalNotifications {
 public:
  explicit LocalNotifications(std::filesystem::path file);

  NotificationPermission Permission() const { return permission_; }
  // A desktop has no one to ask, so the answer is at once: allowed.
  NotificationPermission RequestPermission();

  // A channel with the id of an earlier one replaces it.
  void RegisterChannel(const NotificationChannel& channel);
  void Schedule(const ScheduledNotification& notification);
  void CancelAll();

  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }

 private:
  void Load();
  void Store() const;

  std::filesystem::path file_;
  NotificationPermission permission_ = NotificationPermission::NotAsked;
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
};

}  // namespace cardfort
