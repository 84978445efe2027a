#pragma once

#include <optional>
#include <string>

#include "services/protocol.h"

namespace cardfort {

// How a call travels over HTTP: POST /v1/<service>/<operation> with the body as JSON and the ticket in
// "Authorization: Bearer"; the answer's HTTP status is the response's, and its body holds the rest.
inline constexpr const char* kWirePrefix = "/v1/";
// The largest request body a server reads, before or after any decoding.
inline constexpr std::size_t kMaxRequestBytes = 24 * 1024 * 1024;
// The largest answer a client reads.
inline constexpr std::size_t kMaxAnswerBytes = 32 * 1024 * 1024;

std::string EncodeAnswer(const Response& response);
// A malformed answer becomes an ordinary service error of that service.
Response DecodeAnswer(const std::string& service, int httpStatus, const std::string& text);

// The service and operation of a request path, or nothing when the path is not one.
std::optional<std::pair<std::string, std::string>> ParseCallPath(const std::string& path);

// A server address: https://host[:port] anywhere, or http:// only to this machine.
struct ServerAddress {
  bool tls = true;
  std::string host;
  int port = 443;
};
// Throws std::invalid_argument with the reason when the address is not acceptable.
ServerAddress ParseServerAddress(const std::string& address);

}  // namespace cardfort
