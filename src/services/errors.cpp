/*
 * Builds the failed answers that callers see. ErrorResponse fills one from an error constant; the
 * two functions for a call without an answer look up the called service's own error, then set the
 * kind and status 0, which mark it as a failure to reach the service and not a refusal by it.
 */
#include "services/errors.h"

namespace cardfort {
namespace {

struct Unreachable {
  std::string_view service;
  const ServiceError& noConnection;
  const ServiceError& timeout;
};

// "auth" and "files" use one error for both cases, so there only the kind and message tell them
// apart.
const Unreachable kUnreachable[] = {
    {"backend", backend_error::kConnectionError, backend_error::kRequestTimeout},
    {"auth", auth_error::kNetworkRequestFailed, auth_error::kNetworkRequestFailed},
    {"documents", documents_error::kUnavailable, documents_error::kDeadlineExceeded},
    {"files", files_error::kRetryLimitExceeded, files_error::kRetryLimitExceeded},
    {"platform", platform_error::kNetworkError, platform_error::kTimeout},
};

const Unreachable& Find(std::string_view service) {
  for (const auto& row : kUnreachable) {
    if (row.service == service) return row;
  }
  // An unlisted service gets the first row, so the backend must stay on top.
  return kUnreachable[0];
}

Response Unanswered(const ServiceError& error, ErrorKind kind, std::string message) {
  Response response = ErrorResponse(error, std::move(message));
  response.kind = kind;
  response.status = 0;
  return response;
}

}  // namespace

Response ErrorResponse(const ServiceError& error, std::string message) {
  Response response;
  response.status = error.status;
  response.kind = ErrorKind::Service;
  response.error = std::string(error.name);
  response.code = error.code;
  response.message = std::move(message);
  return response;
}

Response NoConnectionResponse(std::string_view service) {
  return Unanswered(Find(service).noConnection, ErrorKind::NoConnection, "no network connection");
}

Response TimeoutResponse(std::string_view service) {
  return Unanswered(Find(service).timeout, ErrorKind::Timeout, "no answer in time");
}

}  // namespace cardfort
