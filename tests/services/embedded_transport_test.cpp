/*
 * Tests how EmbeddedTransport hands answers back, what it does with the network off or silent, and
 * what survives closing it. Handlers run in a later Poll and not from Send; the fixture's Send
 * records each answer with its label in answers_, in order of arrival. Time has two sources: the
 * ManualClock serves the host, while seconds_ drives the transport's limit of 30 seconds.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "service_fixture.h"
#include "services/embedded_services.h"
#include "services/transport/embedded_transport.h"

namespace cardfort {
namespace {

using nlohmann::json;

// A transport over a real database file, on a steady clock the test moves by hand.
class Transported : public ::testing::Test {
 protected:
  Transported() { Open(); }

  void Open() {
    // The old transport is destroyed first, and its host with it, so that two hosts never have the
    // same database file open.
    transport_.reset();
    transport_ = std::make_unique<EmbeddedTransport>(
        std::make_unique<ServiceHost>(folder_ / "services.db", clock_, TestSettings()),
        [this] { return seconds_; });
  }
  // Sends and records the answer when it comes.
  void Send(Request request, const std::string& label) {
    transport_->Send(std::move(request), [this, label](const Response& answer) {
      answers_.push_back({label, answer});
    });
  }
  // One frame: the work under way is finished first, as the playtest driver does, then answered.
  void Frame() {
    transport_->Settle();
    transport_->Poll();
  }
  std::string Labels() const {
    std::string labels;
    for (const auto& [label, answer] : answers_) labels += label + " ";
    return labels;
  }

  TempFolder folder_;
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>(At("2026-01-05T09:00:00Z"));
  // The lambda given to the transport reads this member whenever it is called, so a test moves
  // time by adding to it.
  double seconds_ = 100;
  std::unique_ptr<EmbeddedTransport> transport_;
  std::vector<std::pair<std::string, Response>> answers_;
};

Request Login(const std::string& id) {
  return {"backend", "Login", "", {{"customId", id}, {"createAccount", true}}};
}

TEST_F(Transported, AnswersInALaterFrameInTheOrderSent) {
  Send(Login("a"), "first");
  Send({"platform", "InitializeCore"}, "second");
  EXPECT_EQ(Labels(), "") << "never from Send";
  EXPECT_EQ(transport_->CallsUnderway(), 2u);
  Frame();
  EXPECT_EQ(Labels(), "first second ");
  EXPECT_EQ(transport_->CallsUnderway(), 0u);

  // A call made while answers are handed out waits for the next frame.
  transport_->Send({"platform", "CheckDependencies"}, [this](const Response&) {
    Send({"platform", "InitializeCore"}, "nested");
  });
  // CheckDependencies records no label of its own, so the unchanged text shows just that nested is
  // still waiting.
  Frame();
  EXPECT_EQ(Labels(), "first second ");
  Frame();
  EXPECT_EQ(Labels(), "first second nested ");
}

TEST_F(Transported, WithTheNetworkOffEveryCallFailsAtOnceAndChangesNothing) {
  transport_->SetNetworkMode(NetworkMode::Off);
  struct Case {
    const char* service;
    const char* error;
    int code;
  } const cases[] = {
      {"backend", "ConnectionError", 1007}, {"auth", "NetworkRequestFailed", 6},
      {"documents", "Unavailable", 14},     {"files", "RetryLimitExceeded", 8},
      {"platform", "NetworkError", 1},
  };
  // One method name does for all services because the calls fail before reaching them; what
  // differs is the error name and code that belong to each service.
  for (const Case& c : cases) Send({c.service, "SignInAnonymously"}, c.service);
  Send(Login("a"), "login");
  // No Settle is needed here, since a refused call leaves no work to wait for.
  transport_->Poll();
  ASSERT_EQ(answers_.size(), std::size(cases) + 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Response& answer = answers_[i].second;
    EXPECT_EQ(answer.kind, ErrorKind::NoConnection) << cases[i].service;
    EXPECT_EQ(answer.status, 0) << cases[i].service;
    EXPECT_EQ(answer.error, cases[i].error) << cases[i].service;
    EXPECT_EQ(answer.code, cases[i].code) << cases[i].service;
  }

  transport_->SetNetworkMode(NetworkMode::On);
  answers_.clear();
  Send(Login("a"), "again");
  Frame();
  EXPECT_TRUE(answers_.at(0).second.body["newlyCreated"].get<bool>()) << "the refused login never arrived";
}

TEST_F(Transported, EveryCallEndsWithinThirtySeconds) {
  transport_->SetNetworkMode(NetworkMode::Silent);
  Send(Login("a"), "login");
  Send({"documents", "Get"}, "document");
  // The calls were sent at 100, so 129.9 is still within the limit and 130 ends both.
  seconds_ += 29.9;
  Frame();
  EXPECT_EQ(Labels(), "");
  seconds_ += 0.1;
  Frame();
  EXPECT_EQ(Labels(), "login document ");
  EXPECT_EQ(answers_[0].second.kind, ErrorKind::Timeout);
  EXPECT_EQ(answers_[0].second.status, 0);
  EXPECT_EQ(answers_[1].second.error, "DeadlineExceeded");
  seconds_ += 60;
  Frame();
  EXPECT_EQ(answers_.size(), 2u) << "each call ends once";
}

TEST_F(Transported, AnAnswerThatComesTooLateIsDropped) {
  Send(Login("a"), "login");
  // The answer is ready before the clock jumps by 31 seconds, and being ready wins over the
  // deadline at the next Poll.
  transport_->Settle();
  seconds_ += 31;
  transport_->Poll();
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_TRUE(answers_[0].second.ok()) << "an answer that was ready counts, however late the frame";

  transport_->SetNetworkMode(NetworkMode::Silent);
  // The mode in force when a call is sent decides its fate: switching back to On does not revive
  // it, and it times out after its 30 seconds.
  Send(Login("b"), "silent");
  transport_->SetNetworkMode(NetworkMode::On);
  seconds_ += 30;
  Frame();
  EXPECT_EQ(answers_.at(1).second.kind, ErrorKind::Timeout);
}

TEST_F(Transported, KeepsAnAcceptedWriteWhenClosedBeforeItsAnswer) {
  std::string ticket;
  transport_->Send(Login("a"), [&](const Response& answer) { ticket = answer.body.value("ticket", ""); });
  Frame();
  ASSERT_FALSE(ticket.empty());
  Send({"backend", "UpdateUserData", ticket, {{"data", {{"saveUploadCount", "4"}}}}}, "write");
  Open();  // closes the first transport without a frame in between
  Send({"backend", "GetUserData", ticket}, "read");
  Frame();
  // The write's handler went with the first transport, so its label is missing; the value 4 read
  // back shows that the write itself was carried out.
  ASSERT_EQ(Labels(), "read ");
  EXPECT_EQ(answers_[0].second.body["data"]["saveUploadCount"]["value"], "4");
}

}  // namespace
}  // namespace cardfort

namespace cardfort {
namespace {

TEST(EmbeddedServices, OpenInTheDataFolderAndAnswerTheCoreStep) {
  TempFolder folder;
  // The test does not create the data subfolder itself, so opening the services has to.
  auto transport = OpenEmbeddedServices(
      folder / "data", std::make_shared<ManualClock>(At("2026-01-05T09:00:00Z")), TestSettings());
  Response core;
  transport->Send({"platform", "InitializeCore"}, [&](const Response& r) { core = r; });
  Response check;
  transport->Send({"platform", "CheckDependencies"}, [&](const Response& r) { check = r; });
  transport->Settle();
  transport->Poll();
  EXPECT_TRUE(core.ok());
  EXPECT_EQ(check.body["status"], "Available");
  EXPECT_TRUE(std::filesystem::exists(folder / "data" / kServicesDatabaseFile));
}

}  // namespace
}  // namespace cardfort
