#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/gm.h"
#include "engine/support/headless_engine.h"
#include "online/firestore_manager.h"
#include "online/local_notification_manager.h"
#include "online/online_services.h"
#include "online/playfab_manager.h"
#include "services/embedded_services.h"
#include "services/service_host.h"
#include "support/temp_folder.h"
#include "support/test_gm.h"

namespace cardfort::testing {

inline UtcTime At(const char* text) { return *ParseUtc(text); }

// The game's online side against the real embedded services on a fresh folder: one game manager, the
// backend client, the cloud identity and the reminders, under an engine whose frames poll the services.
// The device and the services share a clock that the test moves; frames move it too.
class OnlineTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }
  ~OnlineTest() override { Close(); }

  // Starts the app anew on the same folder (the services, the sign-in and the preferences stay).
  void Open() {
    ServiceSettings settings;
    settings.weeklyStatistics = {"weekKillEnemy"};
    settings.titleData = {{"LatestVersion", latestVersion}};
    settings.passwordCost = {10, 8, 1};
    host = new ServiceHost(folder / kServicesDatabaseFile, clock, settings);
    transport = std::make_unique<EmbeddedTransport>(std::unique_ptr<ServiceHost>(host));
    services = std::make_unique<OnlineServices>(*transport, folder.path(), clock);
    gm = StartTestGM(folder.path(), Content{});
    gm->InitSaveDataIfNeeded();
    auto& root = engine.engine.Scenes().Persistent();
    PF = &root.Add<PlayfabManager>(*services, *gm);
    FB = &root.Add<FirestoreManager>(*services, *gm, "test-project");
    notifications = &root.Add<LocalNotificationManager>(*services, *gm);
    gm->hooks.PF = PF;
    gm->hooks.FB = FB;
    gm->hooks.notifications = notifications;
    Frames(1);
  }
  void Close() {
    if (!gm) return;
    PF->Destroy();
    FB->Destroy();
    notifications->Destroy();
    engine.engine.FlushDestroyed();
    gm.reset();
    services.reset();
    transport.reset();
  }
  void Restart() {
    Close();
    Open();
  }

  // One frame: the answers of the calls under way arrive, then the engine runs; the clock moves with it.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      transport->Settle();
      transport->Poll();
      engine.Frames(1);
      if (++frame_ % 30 == 0) clock->Advance(std::chrono::seconds(1));
    }
  }
  // Frames until the task ends (at most ten seconds of them).
  template <typename T>
  void Await(const Task<T>& task) {
    for (int i = 0; i < 300 && !task.IsCompleted(); ++i) Frames(1);
    ASSERT_TRUE(task.IsCompleted());
  }
  StartupResultPtr Run(Task<StartupResultPtr> task) {
    Await(task);
    return task.Result() != nullptr ? *task.Result() : nullptr;
  }
  // The first run's way to a player: the services, the registration, its commit and the login.
  void RegisterAndLogIn() {
    ASSERT_TRUE(Run(FB->BeginFirebaseInitialization())->Success);
    ASSERT_TRUE(Run(FB->BeginPlayerRegistration())->Success);
    ASSERT_TRUE(FB->CommitPlayerRegistration());
    ASSERT_TRUE(Run(PF->BeginStartupLogin())->Success);
  }
  nlohmann::json Document(const std::string& id) {
    Response answer =
        host->Handle({"documents", "Get", services->auth.Ticket(), {{"collection", "UserData"}, {"id", id}}});
    return answer.body;
  }

  std::string latestVersion = "1.035";
  TempFolder folder;
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(At("2026-01-05T10:00:00Z"));
  engine::HeadlessEngine engine;
  ServiceHost* host = nullptr;  // owned by the transport; only for reading and for the operator's calls
  std::unique_ptr<EmbeddedTransport> transport;
  std::unique_ptr<OnlineServices> services;
  std::unique_ptr<GM> gm;
  PlayfabManager* PF = nullptr;
  FirestoreManager* FB = nullptr;
  LocalNotificationManager* notifications = nullptr;

 private:
  int frame_ = 0;
};

}  // namespace cardfort::testing
