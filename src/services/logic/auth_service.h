#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "services/logic/service_context.h"
#include "services/protocol.h"

namespace cardfort {

// The authentication service: anonymous accounts, an e-mail address and password linked to one, sign-in
// with them, and deletion. Passwords are kept as salted scrypt hashes; repeated wrong passwords for an
// address are slowed down.
class AuthService {
 public:
  explicit AuthService(ServiceContext context) : context_(context) {}

  Response Handle(const Request& request);

 private:
  Response SignInAnonymously();
  Response SignInWithEmail(const nlohmann::json& body);
  Response LinkEmail(const std::string& ticket, const nlohmann::json& body);
  Response DeleteAccount(const std::string& ticket);

  Response IssueTicket(std::int64_t account, const std::string& uid, const std::string& email);
  // Seconds until the address may try again, 0 when it may now.
  std::int64_t ThrottleWait(const std::string& email);
  void RecordFailure(const std::string& email);
  void ClearFailures(const std::string& email);
  const std::string& DecoyHash();

  ServiceContext context_;
  std::string decoyHash_;
};

// The uid of the account that holds the ticket, for the services that answer only their owner.
std::optional<std::string> AccountForTicket(SQLite::Database& db, const std::string& ticket);

}  // namespace cardfort
