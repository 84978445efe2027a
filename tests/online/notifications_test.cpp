/*
 * Checks when the return reminders fire and how the notification manager asks for permission,
 * registers its channel and replaces its schedule. The fire times are tested as a plain
 * calculation on local times. The other tests call the manager and then look at what the
 * notification service holds, with a few frames in between where an answer or a removal has to
 * take effect.
 */
#include "online_fixture.h"

namespace cardfort::testing {
namespace {

using namespace std::chrono;

// A day in January 2026 as local time without a time zone, so the expected hours do not depend on
// the machine.
local_seconds Local(int day, int hour, int minute = 0) {
  return local_days{year{2026} / January / day} + hours(hour) + minutes(minute);
}

TEST(ReturnReminders, NeverFireInTheQuietHours) {
  struct Case {
    local_seconds base;
    int days = 0;
    local_seconds fire;
  };
  // 2026-01-05 is a Monday.
  const Case cases[] = {
      {Local(5, 10), 1, Local(6, 10)},     {Local(5, 10), 3, Local(8, 10)},
      {Local(5, 10), 7, Local(12, 10)},    {Local(5, 3), 1, Local(5, 22)},
      {Local(5, 3), 3, Local(7, 22)},      {Local(5, 3), 7, Local(11, 22)},
      {Local(5, 23, 30), 1, Local(6, 22)}, {Local(5, 23, 30), 7, Local(12, 22)},
      {Local(5, 7), 1, Local(6, 7)},       {Local(5, 22, 59), 1, Local(6, 22, 59)},
      {Local(5, 0), 1, Local(5, 22)},      {Local(5, 6, 59), 3, Local(7, 22)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocalNotificationManager::GetAdjustedFireTime(c.base, c.days), c.fire)
        << c.base.time_since_epoch().count() << " +" << c.days;
  }
}

TEST_F(OnlineTest, ThePermissionIsAskedOnceAndEachRefreshReplacesTheThreeReminders) {
  notifications->Initialize();
  EXPECT_TRUE(services->notifications.Scheduled().empty());  // not allowed yet: nothing is left

  notifications->RequestPermission();
  Frames(2);
  EXPECT_EQ(gm->preferences.GetInt(LocalNotificationManager::PermissionRequestedKey, 0), 1);
  ASSERT_EQ(services->notifications.Scheduled().size(), 3u);
  notifications->Initialize();
  // Two more refreshes still leave three reminders and not nine, because each one clears the old
  // ones before it schedules.
  notifications->Initialize();
  ASSERT_EQ(services->notifications.Scheduled().size(), 3u);
  EXPECT_EQ(services->notifications.Scheduled()[0].channel, "mirel_return_channel");
  EXPECT_EQ(services->notifications.Scheduled()[0].body, "魔王軍のみんながあなたを待っています！");
}

TEST_F(OnlineTest, TheChannelKeepsTheNameOfItsFirstRegistrationWhileTheTextsFollowTheLanguage) {
  notifications->Initialize();
  gm->language = 1;
  // The second registration runs with the other language, yet the channel keeps its first name;
  // only the message texts change.
  notifications->Initialize();
  ASSERT_EQ(services->notifications.Channels().size(), 1u);
  EXPECT_EQ(services->notifications.Channels()[0].name, "魔王軍からのお知らせ");
  EXPECT_EQ(notifications->message7Days, "The Demon Lord's army looks a little lonely…");
}

TEST_F(OnlineTest, ASecondCopyRemovesItselfAndTheFirstStaysTheInstance) {
  engine.scene().Add<LocalNotificationManager>(*services, *gm);
  Frames(2);
  EXPECT_EQ(engine.scene().Find("LocalNotificationManager"), nullptr);
  EXPECT_EQ(LocalNotificationManager::instance, notifications);
}

TEST_F(OnlineTest, ARefreshWithoutThePermissionCancelsWhatWasScheduled) {
  services->notifications.Schedule({"mirel_return_channel", "t", "old", "icon_0", Local(9, 10)});
  // With this mark set, RequestPermission returns early even though the permission was never
  // given, so the old reminder survives that call. The direct refresh then cancels it and, without
  // permission, schedules nothing new.
  gm->preferences.SetInt(LocalNotificationManager::PermissionRequestedKey, 1);
  notifications->RequestPermission();  // asked before: neither asks nor refreshes
  Frames(2);
  EXPECT_EQ(services->notifications.Permission(), NotificationPermission::NotAsked);
  EXPECT_EQ(services->notifications.Scheduled().size(), 1u);
  notifications->RefreshReturnNotifications();
  EXPECT_TRUE(services->notifications.Scheduled().empty());
}

}  // namespace
}  // namespace cardfort::testing
