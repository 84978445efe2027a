/*
 * Builds the request for both kinds of call and hands it to the transport: cloud calls carry a
 * ticket, platform calls an empty one and an empty body.
 */
#include "online/online_services.h"

#include <fmt/format.h>

#include "services/embedded_services.h"

namespace cardfort {

OnlineServices::OnlineServices(Transport& transport, const std::filesystem::path& dataFolder,
                               std::shared_ptr<const ServiceClock> deviceClock)
    : transport(transport),
      auth(transport, DeviceSignIn(dataFolder / kDeviceSignInFile)),
      notifications(dataFolder / kNotificationsFile),
      deviceClock_(std::move(deviceClock)) {}

void OnlineServices::CloudCall(const std::string& service, const std::string& operation, nlohmann::json body,
                               Done done) {
  // The ticket is read when the call is made, so a request sent after a change of user goes out
  // under the new one.
  transport.Send({service, operation, auth.Ticket(), std::move(body)}, std::move(done));
}

void OnlineServices::PlatformCall(const std::string& operation, Done done) {
  transport.Send({"platform", operation, "", nlohmann::json::object()}, std::move(done));
}

std::string ReportOf(const Response& answer) {
  return fmt::format("{} ({}, HTTP {}): {}", answer.error, answer.code, answer.status, answer.message);
}

}  // namespace cardfort
