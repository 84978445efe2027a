/*
 * Turns answers into JSON text and back, and takes request paths and server addresses apart.
 * EncodeAnswer and DecodeAnswer must agree on the same four JSON keys, while the HTTP status
 * travels outside that text. No function keeps state between calls. Bad input shows up as a
 * service error, an empty optional or std::invalid_argument, depending on the function.
 */
#include "services/http/wire.h"

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <string_view>

#include "services/errors.h"

namespace cardfort {

std::string EncodeAnswer(const Response& response) {
  nlohmann::json out = {{"error", response.error},
                        {"code", response.code},
                        {"message", response.message},
                        {"body", response.body}};
  return out.dump();
}

namespace {

// The error each service answers when it failed on its side.
const ServiceError& ServerFailure(const std::string& service) {
  if (service == "backend") return backend_error::kServiceUnavailable;
  if (service == "auth") return auth_error::kFailure;
  if (service == "documents") return documents_error::kInternal;
  if (service == "files") return files_error::kUnknown;
  return platform_error::kServiceUnavailable;
}

}  // namespace

Response DecodeAnswer(const std::string& service, int httpStatus, const std::string& text) {
  Response response;
  response.status = httpStatus;
  try {
    nlohmann::json in = nlohmann::json::parse(text);
    if (!in.is_object()) throw std::runtime_error("not an object");
    // value() uses the default when a key is absent but throws when it holds another type, so a
    // "code" sent as text ends in the catch below.
    response.error = in.value("error", "");
    response.code = in.value("code", 0);
    response.message = in.value("message", "");
    response.body = in.contains("body") && in["body"].is_object() ? in["body"] : nlohmann::json::object();
    // The kind is not sent; it is worked out here. A 200 that carries an error name still counts
    // as a service error.
    response.kind = httpStatus == 200 && response.error.empty() ? ErrorKind::None : ErrorKind::Service;
  } catch (const std::exception&) {
    const ServiceError& failure = ServerFailure(service);
    // Replaces the whole response, since the exception may come after some fields were already
    // filled in.
    response = ErrorResponse(failure, "the server's answer could not be read");
  }
  return response;
}

std::optional<std::pair<std::string, std::string>> ParseCallPath(const std::string& path) {
  // /v1/<service in lower case letters>/<operation in letters>, and nothing else.
  const std::string_view prefix(kWirePrefix);
  if (path.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  const std::size_t slash = path.find('/', prefix.size());
  if (slash == std::string::npos) return std::nullopt;
  std::string service = path.substr(prefix.size(), slash - prefix.size());
  std::string operation = path.substr(slash + 1);
  // Fixed ranges keep the check independent of the locale. They also refuse a further slash:
  // /v1/auth/LinkEmail/x yields the operation "LinkEmail/x", which fails.
  const auto lower = [](unsigned char c) { return c >= 'a' && c <= 'z'; };
  const auto letter = [](unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (service.empty() || operation.empty() || !std::all_of(service.begin(), service.end(), lower) ||
      !std::all_of(operation.begin(), operation.end(), letter))
    return std::nullopt;
  return std::make_pair(std::move(service), std::move(operation));
}

ServerAddress ParseServerAddress(const std::string& address) {
  static const std::regex kAddress(R"(^(https?)://([A-Za-z0-9.\-]+|\[[0-9a-fA-F:]+\])(:([0-9]{1,5}))?/?$)");
  std::smatch match;
  if (!std::regex_match(address, match, kAddress)) {
    throw std::invalid_argument("a server address is https://host[:port]");
  }
  ServerAddress out;
  out.tls = match[1] == "https";
  out.host = match[2];
  // The brackets only set an IPv6 address apart from its port, so [::1] becomes ::1.
  if (out.host.front() == '[') out.host = out.host.substr(1, out.host.size() - 2);
  // The pattern allows at most five digits, so stoi cannot overflow; 99999 gets through it and is
  // stopped by the range check.
  out.port = match[4].matched ? std::stoi(match[4]) : (out.tls ? 443 : 80);
  if (out.port < 1 || out.port > 65535) throw std::invalid_argument("a port is 1 to 65535");
  bool loopback = out.host == "localhost" || out.host == "::1" || out.host.rfind("127.", 0) == 0;
  if (!out.tls && !loopback) {
    throw std::invalid_argument("plain http is refused for anything but this machine; use https");
  }
  return out;
}

}  // namespace cardfort
