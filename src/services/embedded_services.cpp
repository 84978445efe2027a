/*
 * Opens the services on a database file in the data folder and hands the host to the transport
 * that the game then calls.
 */
#include "services/embedded_services.h"

namespace cardfort {

std::unique_ptr<EmbeddedTransport> OpenEmbeddedServices(const std::filesystem::path& dataFolder,
                                                        std::shared_ptr<const ServiceClock> clock,
                                                        ServiceSettings settings,
                                                        EmbeddedTransport::Seconds seconds) {
  // The folder must be there before the host opens its database in it; one that already exists is
  // no error.
  std::filesystem::create_directories(dataFolder);
  auto host = std::make_unique<ServiceHost>(dataFolder / kServicesDatabaseFile, std::move(clock),
                                            std::move(settings));
  return std::make_unique<EmbeddedTransport>(std::move(host), std::move(seconds));
}

}  // namespace cardfort
