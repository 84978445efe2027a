#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/gm.h"
#include "engine/storage/atomic_file.h"
#include "engine/support/headless_engine.h"
#include "online/account_deletion.h"
#include "online/cloud_save.h"
#include "online/firestore_manager.h"
#include "online/online_services.h"
#include "online/playfab_manager.h"
#include "services/embedded_services.h"
#include "services/errors.h"
#include "services/service_host.h"
#include "services/transport/embedded_transport.h"
#include "support/temp_folder.h"
#include "support/test_gm.h"

namespace cardfort::testing {

// Passes calls on to the services until a chosen number of them has been sent; from then on every
// call fails as if the connection had been cut.
class CuttableTransport final : public Transport {
 public:
  explicit CuttableTransport(Transport& inner) : inner_(inner) {}

  // Calls sent from now on that go through before the cut; none means no cut.
  void CutAfter(std::optional<int> calls) { left_ = calls; }
  int Sent() const { return sent_; }

  void Send(Request request, Callback done) override {
    ++sent_;
    if (left_ && *left_ <= 0) {
      cut_.push_back({NoConnectionResponse(request.service), std::move(done)});
      return;
    }
    if (left_) --*left_;
    inner_.Send(std::move(request), std::move(done));
  }
  void Poll() override {
    auto cut = std::move(cut_);
    cut_.clear();
    inner_.Poll();
    for (auto& [answer, done] : cut) done(answer);
  }
  void SetNetworkMode(NetworkMode mode) override { inner_.SetNetworkMode(mode); }
  NetworkMode GetNetworkMode() const override { return inner_.GetNetworkMode(); }
  void Settle() override { inner_.Settle(); }
  std::size_t CallsUnderway() const override { return inner_.CallsUnderway() + cut_.size(); }

 private:
  Transport& inner_;
  std::optional<int> left_;
  int sent_ = 0;
  std::vector<std::pair<Response, Callback>> cut_;
};

// What the cloud save showed: pop-up numbers in order (-1 for the outdated-data message) and the
// blocker's and last-upload line's state.
struct RecordingWindow final : CloudSaveWindowHooks {
  static constexpr int kOutdated = -1;
  void CS_PopUP_NG(int num) override { shown.push_back(num); }
  void CS_PopUP_Normal(int num) override { shown.push_back(num); }
  void CS_PopUP_OK(int num) override { shown.push_back(num); }
  void CS_PopUP_UploadDataOutdated() override { shown.push_back(kOutdated); }
  void CS_LinkTextEdit() override { ++statusRefreshes; }
  void ShowButtonBlock(bool on) override { blocked = on; }
  void ShowLastSaveAt(const std::string& at) override { lastSaveAt = at; }
  std::vector<int> shown;
  bool blocked = false;
  int statusRefreshes = 0;
  std::string lastSaveAt;
};

// Installations of the game on several devices, one open at a time (a run has one game manager), all
// talking to the same services. The devices and the services share a clock that frames move.
class CloudTest : public ::testing::Test {
 protected:
  static constexpr const char* kEmail = "lord@example.com";
  static constexpr const char* kPassword = "correct horse";

  // The services in this process, on their own database.
  CloudTest() {
    ServiceSettings settings;
    settings.weeklyStatistics = {"weekKillEnemy"};
    settings.titleData = {{"LatestVersion", "1.000"}};
    settings.passwordCost = {10, 8, 1};
    host = new ServiceHost(servicesFolder / kServicesDatabaseFile, clock, settings);
    embedded = std::make_unique<EmbeddedTransport>(std::unique_ptr<ServiceHost>(host));
    transport = std::make_unique<CuttableTransport>(*embedded);
  }
  // The services behind `handler` (a server's address); `host` stays null.
  explicit CloudTest(EmbeddedTransport::Handler handler) {
    embedded = std::make_unique<EmbeddedTransport>(std::move(handler));
    transport = std::make_unique<CuttableTransport>(*embedded);
  }
  ~CloudTest() override { Close(); }

  // Starts the game on device `n` (its folder keeps the save file, the sign-in and the preferences).
  void Open(int n) {
    Close();
    device = n;
    services = std::make_unique<OnlineServices>(*transport, folders[n].path(), clock);
    gm = StartTestGM(folders[n].path(), Content{});
    auto& root = engine.engine.Scenes().Persistent();
    PF = &root.Add<PlayfabManager>(*services, *gm);
    FB = &root.Add<FirestoreManager>(*services, *gm, "test-project");
    cloud = &root.Add<CloudSave>(*FB, *PF, *gm);
    cloud->window = &window;
    deletion = std::make_unique<AccountDeletion>(*PF, *FB, *gm);
    gm->hooks.PF = deletion.get();
    gm->hooks.FB = deletion.get();
    window = RecordingWindow{};
    Frames(1);
  }
  void Close() {
    if (!gm) return;
    PF->Destroy();
    FB->Destroy();
    cloud->Destroy();
    engine.engine.FlushDestroyed();
    deletion.reset();
    gm.reset();
    services.reset();
  }

  // The title's way in: the services, the registration (first run), the login and version check, the
  // record loaded or made, and a first save.
  void StartUp() {
    const bool loaded = gm->DataLoad();
    if (!loaded) gm->InitSaveDataIfNeeded();
    ASSERT_TRUE(Run(FB->BeginFirebaseInitialization())->Success);
    ASSERT_TRUE(Run(FB->BeginPlayerRegistration())->Success);
    ASSERT_TRUE(FB->CommitPlayerRegistration());
    ASSERT_TRUE(Run(PF->BeginStartupLogin())->Success);
    gm->DataSave();
    ASSERT_FALSE(gm->LastSaveError);
  }
  // A device that has started once before, so its save file has loaded well and has a load copy.
  void Install(int n) {
    Open(n);
    StartUp();
    Open(n);
    StartUp();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      transport->Settle();
      transport->Poll();
      engine.Frames(1);
      if (++frame_ % 30 == 0) clock->Advance(std::chrono::seconds(1));
    }
  }
  void Seconds(int s) { Frames(s * 30); }
  template <typename T>
  const T* Await(const Task<T>& task) {
    for (int i = 0; i < 900 && !task.IsCompleted(); ++i) Frames(1);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  bool Ok(const Task<bool>& task) {
    const bool* result = Await(task);
    return result != nullptr && *result;
  }
  StartupResultPtr Run(Task<StartupResultPtr> task) {
    const StartupResultPtr* result = Await(task);
    return result != nullptr ? *result : nullptr;
  }
  bool Upload(CloudSave::SaveUploadSource source = CloudSave::SaveUploadSource::Manual) {
    return Ok(cloud->UploadSaveDataToStorage_ByUid(source));
  }
  int BackendUploadCount() {
    int count = -1;
    PF->GetSaveUploadInfo([&](int uploads, int) { count = uploads; }, [](std::string) {});
    Frames(3);
    return count;
  }
  std::string SaveFileBytes() const {
    auto bytes = engine::ReadWholeFile(gm->GetSavePath(), 1 << 24);
    return bytes ? *bytes : std::string();
  }
  // The services' own answer, asked with a ticket of the caller's choosing.
  Response Ask(const std::string& service, const std::string& operation, const std::string& ticket,
               nlohmann::json body) {
    return host->Handle({service, operation, ticket, std::move(body)});
  }

  TempFolder servicesFolder;
  TempFolder folders[3];
  std::shared_ptr<ManualClock> clock =
      std::make_shared<ManualClock>(*ParseUtc("2026-01-07T10:00:00Z"));  // a Wednesday
  engine::HeadlessEngine engine;
  ServiceHost* host = nullptr;  // owned by the embedded transport
  std::unique_ptr<EmbeddedTransport> embedded;
  std::unique_ptr<CuttableTransport> transport;
  int device = -1;
  std::unique_ptr<OnlineServices> services;
  std::unique_ptr<GM> gm;
  PlayfabManager* PF = nullptr;
  FirestoreManager* FB = nullptr;
  CloudSave* cloud = nullptr;
  std::unique_ptr<AccountDeletion> deletion;
  RecordingWindow window;

 private:
  int frame_ = 0;
};

}  // namespace cardfort::testing
