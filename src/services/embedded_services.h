#pragma once

#include <filesystem>
#include <memory>

#include "services/clock.h"
#include "services/service_host.h"
#include "services/transport/embedded_transport.h"

namespace cardfort {

// The files that the services keep in the game's data folder.
inline constexpr const char* kServicesDatabaseFile = "services.db";
inline constexpr const char* kDeviceSignInFile = "sign-in.json";
inline constexpr const char* kNotificationsFile = "notifications.json";

// The services inside the game, on services.db in the data folder: no account and no network needed.
// Throws when the database cannot be opened.
std::unique_ptr<EmbeddedTransport> OpenEmbeddedServices(const std::filesystem::path& dataFolder,
                                                        std::shared_ptr<const ServiceClock> clock,
                                                        ServiceSettings settings,
                                                        EmbeddedTransport::Seconds seconds = {});

}  // namespace cardfort
