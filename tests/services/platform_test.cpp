/*
 * Checks that notification state kept in a JSON file outlives the object that wrote it, and that
 * an analytics event ends up as text in the engine's log. Each test works in its own temporary
 * folder. A further object opened on the same path stands for the next run and knows only what the
 * file holds.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "services/platform/analytics_log.h"
#include "services/platform/local_notifications.h"
#include "support/temp_folder.h"

namespace cardfort {
namespace {

using namespace std::chrono;

TEST(LocalNotifications, KeepPermissionChannelAndScheduleAcrossRuns) {
  TempFolder folder;
  const local_seconds fire = local_days(year(2026) / 1 / 6) + hours(10);
  {
    LocalNotifications device(folder / "notifications.json");
    EXPECT_EQ(device.Permission(), NotificationPermission::NotAsked);
    EXPECT_EQ(device.RequestPermission(), NotificationPermission::Allowed);
    device.RegisterChannel({"return_channel", "Updates", "Reminders", 3});
    // Same id as the line above: the later registration replaces the earlier, so one channel with
    // the Japanese name remains.
    device.RegisterChannel({"return_channel", "お知らせ", "リマインダー", 3});
    device.Schedule({"return_channel", "Title", "Come back!", "icon_0", fire});
  }
  LocalNotifications nextRun(folder / "notifications.json");
  EXPECT_EQ(nextRun.Permission(), NotificationPermission::Allowed);
  ASSERT_EQ(nextRun.Channels().size(), 1u);
  EXPECT_EQ(nextRun.Channels()[0].name, "お知らせ");
  ASSERT_EQ(nextRun.Scheduled().size(), 1u);
  EXPECT_EQ(nextRun.Scheduled()[0].fireTime, fire);
  EXPECT_EQ(nextRun.Scheduled()[0].body, "Come back!");
  nextRun.CancelAll();
  // A third object reads the file again, so the cancelling must have reached the disk and not just
  // nextRun's memory.
  EXPECT_TRUE(LocalNotifications(folder / "notifications.json").Scheduled().empty());
}

TEST(LocalNotifications, StartEmptyFromADamagedFile) {
  TempFolder folder;
  {
    // This is valid JSON with a numeric body. The readable "Allowed" must be dropped too, leaving
    // no half-loaded state.
    std::ofstream(folder / "notifications.json")
        << R"({"permission": "Allowed", "scheduled": [{"body": 1}]})";
  }
  LocalNotifications device(folder / "notifications.json");
  EXPECT_EQ(device.Permission(), NotificationPermission::NotAsked);
  EXPECT_TRUE(device.Scheduled().empty());
}

TEST(AnalyticsLog, WritesEachEventToTheLog) {
  TempFolder folder;
  engine::OpenLog(folder / "game.log");
  // A plain nlohmann::json object sorts its keys and would put attempt before step.
  AnalyticsLog().LogEvent("init_attempt_failed", {{"step", "ugs"}, {"attempt", 2}});  // in this order
  engine::CloseLog();
  std::ifstream in(folder / "game.log");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find(R"([Analytics] init_attempt_failed {"step":"ugs","attempt":2})"),
            std::string::npos)
      << text.str();
}

}  // namespace
}  // namespace cardfort
