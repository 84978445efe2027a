#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "services/clock.h"
#include "services/service_host.h"
#include "support/temp_folder.h"

namespace cardfort {

// 2026-01-05 is a Monday.
inline UtcTime At(const char* text) { return *ParseUtc(text); }

inline ServiceSettings TestSettings() {
  ServiceSettings settings;
  settings.weeklyStatistics = {"weekKillEnemy"};
  settings.titleData = {{"LatestVersion", "1.2.0"}};
  settings.passwordCost = {10, 8, 1};  // cheap, so the tests stay quick
  return settings;
}

// A service host on a real database file in a fresh folder, with a clock the test moves by hand.
class ServiceTest : public ::testing::Test {
 protected:
  ServiceTest() { Reopen(); }

  void Reopen(ServiceSettings settings = TestSettings()) {
    host_.reset();
    host_ = std::make_unique<ServiceHost>(DatabaseFile(), clock_, std::move(settings));
  }
  std::filesystem::path DatabaseFile() const { return folder_ / "services.db"; }

  Response Call(const std::string& service, const std::string& operation, const std::string& ticket = "",
                nlohmann::json body = nlohmann::json::object()) {
    return host_->Handle({service, operation, ticket, std::move(body)});
  }
  Response Backend(const std::string& operation, const std::string& ticket, nlohmann::json body = {}) {
    if (body.is_null()) body = nlohmann::json::object();
    return Call("backend", operation, ticket, std::move(body));
  }
  // Logs in (creating the player) and returns the ticket.
  std::string Login(const std::string& customId) {
    const Response answer = Backend("Login", "", {{"customId", customId}, {"createAccount", true}});
    EXPECT_TRUE(answer.ok()) << answer.error;
    return answer.body.value("ticket", "");
  }
  // A new anonymous account; returns its ticket.
  std::string Anonymous() {
    const Response answer = Call("auth", "SignInAnonymously");
    EXPECT_TRUE(answer.ok()) << answer.error;
    return answer.body.value("ticket", "");
  }

  TempFolder folder_;
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>(At("2026-01-05T09:00:00Z"));
  std::unique_ptr<ServiceHost> host_;
};

}  // namespace cardfort
