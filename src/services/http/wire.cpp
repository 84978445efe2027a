#include "services/http/wire.h"

#include <regex>
#include <stdexcept>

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
    response.error = in.value("error", "");
    response.code = in.value("code", 0);
    response.message = in.value("message", "");
    response.body = in.contains("body") && in["body"].is_object() ? in["body"] : nlohmann::json::object();
    response.kind = httpStatus == 200 && response.error.empty() ? ErrorKind::None : ErrorKind::Service;
  } catch (const std::exception&) {
    const ServiceError& failure = ServerFailure(service);
    response = ErrorResponse(failure, "the server's answer could not be read");
  }
  return response;
}

std::optional<std::pair<std::string, std::string>> ParseCallPath(const std::string& path) {
  static const std::regex kCall(R"(^/v1/([a-z]+)/([A-Za-z]+)$)");
  std::smatch match;
  if (!std::regex_match(path, match, kCall)) return std::nullopt;
  return std::make_pair(match[1].str(), match[2].str());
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
  if (out.host.front() == '[') out.host = out.host.substr(1, out.host.size() - 2);
  out.port = match[4].matched ? std::stoi(match[4]) : (out.tls ? 443 : 80);
  if (out.port < 1 || out.port > 65535) throw std::invalid_argument("a port is 1 to 65535");
  bool loopback = out.host == "localhost" || out.host == "::1" || out.host.rfind("127.", 0) == 0;
  if (!out.tls && !loopback) {
    throw std::invalid_argument("plain http is refused for anything but this machine; use https");
  }
  return out;
}

}  // namespace cardfort
