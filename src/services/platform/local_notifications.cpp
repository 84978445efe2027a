/*
 * Holds the permission, channels and schedule in memory and mirrors them to a JSON file. The
 * constructor reads the file once; after that the memory leads, and each change rewrites the whole
 * file. A missing or unreadable file gives the empty starting state, and a failed write is logged
 * without undoing the change in memory.
 */
#include "services/platform/local_notifications.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace cardfort {

using nlohmann::json;

namespace {

// Indexed by the enum's value when storing and searched when loading, so the order must match
// NotificationPermission. The texts are also the file's format: a stored name not found here loads
// as NotAsked.
constexpr const char* kPermissionNames[] = {"NotAsked", "Allowed", "Denied"};

NotificationPermission PermissionFrom(const std::string& name) {
  for (int i = 0; i < 3; ++i) {
    if (name == kPermissionNames[i]) return static_cast<NotificationPermission>(i);
  }
  return NotificationPermission::NotAsked;
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file) : file_(std::move(file)) { Load(); }

NotificationPermission LocalNotifications::RequestPermission() {
  if (permission_ == NotificationPermission::NotAsked) {
    permission_ = NotificationPermission::Allowed;
    Store();
  }
  return permission_;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Erasing first keeps ids unique; a replaced channel moves to the end of the list.
  std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
  channels_.push_back(channel);
  Store();
}

void LocalNotifications::Schedule(const ScheduledNotification& notification) {
  scheduled_.push_back(notification);
  Store();
}

void LocalNotifications::CancelAll() {
  scheduled_.clear();
  Store();
}

void LocalNotifications::Load() {
  std::ifstream in(file_);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, bad JSON gives a discarded value, which is not an object, so an
  // empty or cut-off file ends in the warning below.
  const json stored = json::parse(text.str(), nullptr, false);
  if (!stored.is_object()) {
    engine::LogWarning("[Notifications] Unreadable {}; starting empty.", file_.filename().string());
    return;
  }
  try {
    permission_ = PermissionFrom(stored.value("permission", ""));
    for (const json& c : stored.value("channels", json::array())) {
      channels_.push_back({c.at("id"), c.at("name"), c.at("description"), c.at("importance")});
    }
    // The fire time is stored as a count of local seconds without a time zone: 1767603600 means
    // 09:00 on 2026-01-05 wherever the device is.
    for (const json& n : stored.value("scheduled", json::array())) {
      scheduled_.push_back(
          {n.at("channel"), n.at("title"), n.at("body"), n.at("smallIcon"),
           std::chrono::local_seconds(std::chrono::seconds(n.at("fireTime").get<std::int64_t>()))});
    }
  } catch (const json::exception&) {
    engine::LogWarning("[Notifications] Unreadable {}; starting empty.", file_.filename().string());
    // Entries read before the faulty one are already in the members, so all three are reset rather
    // than left half loaded.
    permission_ = NotificationPermission::NotAsked;
    channels_.clear();
    scheduled_.clear();
  }
}

void LocalNotifications::Store() const {
  json channels = json::array(), scheduled = json::array();
  for (const auto& c : channels_) {
    channels.push_back(
        {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
  }
  for (const auto& n : scheduled_) {
    scheduled.push_back({{"channel", n.channel},
                         {"title", n.title},
                         {"body", n.body},
                         {"smallIcon", n.smallIcon},
                         {"fireTime", n.fireTime.time_since_epoch().count()}});
  }
  const json stored{{"permission", kPermissionNames[static_cast<int>(permission_)]},
                    {"channels", channels},
                    {"scheduled", scheduled}};
  std::error_code ignored;
  // An error here needs no check of its own: without the folder, the write below fails and is
  // logged.
  std::filesystem::create_directories(file_.parent_path(), ignored);
  // The text goes to a neighbouring file that then takes the old one's place, so a process that
  // dies while writing leaves the previous file whole.
  const std::filesystem::path fresh = file_.string() + ".new";
  {
    // The enclosing block closes the stream before the rename, since Windows may refuse to rename
    // a file that is still open.
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out << stored.dump(1);
    if (!out.flush()) {
      engine::LogWarning("[Notifications] Could not write {}.", file_.filename().string());
      return;
    }
  }
  std::filesystem::rename(fresh, file_, ignored);
  if (ignored) engine::LogWarning("[Notifications] Could not write {}.", file_.filename().string());
}

}  // namespace cardfort
