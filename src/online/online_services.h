#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "services/client/auth_client.h"
#include "services/clock.h"
#include "services/platform/analytics_log.h"
#include "services/platform/local_notifications.h"
#include "services/transport/transport.h"

namespace cardfort {

// What the game's online side talks through, made once by the app: the transport to the services, the
// device's sign-in with the authentication service, its local notifications, the analytics logger and
// the device's own clock. Main thread only.
class OnlineServices {
 public:
  using Done = std::function<void(const Response&)>;

  // `deviceClock` is the device's UTC clock, which may differ from the services'.
  OnlineServices(Transport& transport, const std::filesystem::path& dataFolder,
                 std::shared_ptr<const ServiceClock> deviceClock);

  Transport& transport;
  AuthClient auth;
  LocalNotifications notifications;
  AnalyticsLog analytics;

  UtcTime DeviceNow() const { return deviceClock_->Now(); }

  // A call of the document database or the file storage, with the current user's ticket.
  void CloudCall(const std::string& service, const std::string& operation, nlohmann::json body, Done done);
  // A call of the platform (dependency check, services core); it needs no ticket.
  void PlatformCall(const std::string& operation, Done done);

 private:
  std::shared_ptr<const ServiceClock> deviceClock_;
};

// The report text of a failed answer, for log lines and error callbacks: the error's name, its number,
// the HTTP status and the service's explanation. It never holds a ticket or a password.
std::string ReportOf(const Response& answer);

}  // namespace cardfort
