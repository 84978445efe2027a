#pragma once

#include <string>
#include <string_view>

#include "services/protocol.h"

// The error enumerations of the services: each error has the name and the number that the game compares
// against, and the HTTP status that it travels with. A failure to reach a service at all (no connection,
// no answer in time) is reported with that service's own error for it and status 0.
namespace cardfort {

struct ServiceError {
  std::string_view name;
  int code;
  int status;
};

namespace backend_error {
inline constexpr ServiceError kInvalidParams{"InvalidParams", 1000, 400};
inline constexpr ServiceError kNotAuthorized{"NotAuthorized", 1001, 401};
inline constexpr ServiceError kAccountNotFound{"AccountNotFound", 1002, 404};
inline constexpr ServiceError kAccountBanned{"AccountBanned", 1003, 403};
inline constexpr ServiceError kUnknownOperation{"UnknownOperation", 1004, 404};
inline constexpr ServiceError kRequestTooLarge{"RequestTooLarge", 1005, 413};
inline constexpr ServiceError kServiceUnavailable{"ServiceUnavailable", 1006, 503};
inline constexpr ServiceError kConnectionError{"ConnectionError", 1007, 0};
inline constexpr ServiceError kRequestTimeout{"RequestTimeout", 1008, 0};
// The Apple link: no verifier is configured, the verifier refused the token, the Apple account is
// linked to another player, or this player is linked to another Apple account.
inline constexpr ServiceError kAppleLinkNotConfigured{"AppleLinkNotConfigured", 1009, 501};
inline constexpr ServiceError kInvalidIdentityToken{"InvalidIdentityToken", 1010, 400};
inline constexpr ServiceError kLinkedAccountAlreadyClaimed{"LinkedAccountAlreadyClaimed", 1011, 409};
inline constexpr ServiceError kAccountAlreadyLinked{"AccountAlreadyLinked", 1012, 409};
}  // namespace backend_error

namespace auth_error {
inline constexpr ServiceError kFailure{"Failure", 1, 500};
inline constexpr ServiceError kInvalidCredential{"InvalidCredential", 2, 400};
inline constexpr ServiceError kInvalidUserToken{"InvalidUserToken", 3, 401};
inline constexpr ServiceError kTooManyRequests{"TooManyRequests", 4, 429};
inline constexpr ServiceError kProviderAlreadyLinked{"ProviderAlreadyLinked", 5, 409};
inline constexpr ServiceError kNetworkRequestFailed{"NetworkRequestFailed", 6, 0};
inline constexpr ServiceError kInvalidArgument{"InvalidArgument", 7, 400};
inline constexpr ServiceError kEmailAlreadyInUse{"EmailAlreadyInUse", 8, 409};
inline constexpr ServiceError kUnknownOperation{"UnknownOperation", 9, 404};
inline constexpr ServiceError kInvalidEmail{"InvalidEmail", 11, 400};
inline constexpr ServiceError kWeakPassword{"WeakPassword", 23, 400};
}  // namespace auth_error

namespace documents_error {
inline constexpr ServiceError kUnknown{"Unknown", 2, 500};
inline constexpr ServiceError kInvalidArgument{"InvalidArgument", 3, 400};
inline constexpr ServiceError kDeadlineExceeded{"DeadlineExceeded", 4, 0};
inline constexpr ServiceError kPermissionDenied{"PermissionDenied", 7, 403};
inline constexpr ServiceError kResourceExhausted{"ResourceExhausted", 8, 413};
inline constexpr ServiceError kAborted{"Aborted", 10, 409};
inline constexpr ServiceError kUnimplemented{"Unimplemented", 12, 404};
inline constexpr ServiceError kInternal{"Internal", 13, 500};
inline constexpr ServiceError kUnavailable{"Unavailable", 14, 0};
inline constexpr ServiceError kUnauthenticated{"Unauthenticated", 16, 401};
}  // namespace documents_error

namespace files_error {
inline constexpr ServiceError kUnknown{"Unknown", 1, 500};
inline constexpr ServiceError kObjectNotFound{"ObjectNotFound", 2, 404};
inline constexpr ServiceError kUnauthenticated{"Unauthenticated", 3, 401};
inline constexpr ServiceError kUnauthorized{"Unauthorized", 4, 403};
inline constexpr ServiceError kInvalidArgument{"InvalidArgument", 5, 400};
inline constexpr ServiceError kObjectTooLarge{"ObjectTooLarge", 6, 413};
inline constexpr ServiceError kDownloadSizeExceeded{"DownloadSizeExceeded", 7, 413};
inline constexpr ServiceError kRetryLimitExceeded{"RetryLimitExceeded", 8, 0};
inline constexpr ServiceError kUnknownOperation{"UnknownOperation", 9, 404};
}  // namespace files_error

// The online-services core and the platform checks; codes 1 to 3 are worth trying again.
namespace platform_error {
inline constexpr ServiceError kNetworkError{"NetworkError", 1, 0};
inline constexpr ServiceError kTimeout{"Timeout", 2, 0};
inline constexpr ServiceError kServiceUnavailable{"ServiceUnavailable", 3, 503};
inline constexpr ServiceError kUnknownOperation{"UnknownOperation", 4, 404};
}  // namespace platform_error

inline constexpr ServiceError kUnknownService{"UnknownService", 404, 404};
inline constexpr ServiceError kMalformedRequest{"MalformedRequest", 400, 400};

Response ErrorResponse(const ServiceError& error, std::string message = {});

// What a call to the named service answers when it could not be sent, or got no answer in time.
Response NoConnectionResponse(std::string_view service);
Response TimeoutResponse(std::string_view service);

}  // namespace cardfort
