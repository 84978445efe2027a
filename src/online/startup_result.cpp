/*
 * Boils an error of a start-up step down to a shared result with a short code and a retry
 * decision. FromException first unwraps nested errors, then picks the code by the error's C++ type
 * and, for two of the services, looks the code's name up in a retry list. A CloudPlatformError at
 * the front of an AggregateError, for example, gives in step firebase_auth the name of its code.
 */
#include "online/startup_result.h"

#include <stdexcept>
#include <string_view>

#include "online/service_errors.h"
#include "services/errors.h"

namespace cardfort {
namespace {

constexpr std::string_view kRetryableDocumentCodes[] = {"Unavailable", "DeadlineExceeded", "Aborted",
                                                        "Internal", "Unknown"};
constexpr std::string_view kRetryableAuthCodes[] = {"NetworkRequestFailed", "Failure", "Cancelled"};

// The authentication service's codes by number, and one the service only names.
const ServiceError kAuthCodes[] = {
    auth_error::kFailure,         auth_error::kInvalidCredential,     auth_error::kInvalidUserToken,
    auth_error::kTooManyRequests, auth_error::kProviderAlreadyLinked, auth_error::kNetworkRequestFailed,
    auth_error::kInvalidArgument, auth_error::kEmailAlreadyInUse,     auth_error::kUnknownOperation,
    auth_error::kInvalidEmail,    auth_error::kWeakPassword,
};

template <std::size_t N>
bool Contains(const std::string_view (&names)[N], std::string_view name) {
  for (auto candidate : names) {
    if (candidate == name) return true;
  }
  return false;
}

// A number missing from the table comes back as decimal text; that matches no retryable name, so
// an unlisted code is final.
std::string AuthCodeName(int code) {
  for (const auto& error : kAuthCodes) {
    if (error.code == code) return std::string(error.name);
  }
  return std::to_string(code);
}

// Unwraps aggregates and core start errors down to the error that counts.
std::exception_ptr Innermost(std::exception_ptr error) {
  // The limit ends the loop even for very deep nesting: after 16 unwrapped layers, the error
  // reached by then counts.
  for (int depth = 0; depth < 16; ++depth) {
    try {
      std::rethrow_exception(error);
    } catch (const AggregateError& aggregate) {
      // An aggregate with nothing usable in front stands for itself and is later reported under
      // its own type name.
      if (aggregate.inner.empty() || !aggregate.inner.front()) return error;
      error = aggregate.inner.front();
    } catch (const ServicesCoreInitError& start) {
      if (!start.inner) return error;
      error = start.inner;
    } catch (...) {
      return error;
    }
  }
  return error;
}

}  // namespace

StartupResultPtr StartupResult::Ok(std::string step) {
  return std::make_shared<const StartupResult>(StartupResult{true, false, std::move(step), "ok"});
}

StartupResultPtr StartupResult::Fail(std::string step, std::string code, bool retryable) {
  return std::make_shared<const StartupResult>(
      StartupResult{false, retryable, std::move(step), std::move(code)});
}

StartupResultPtr StartupResult::FromException(const std::string& step, std::exception_ptr error) {
  // Rethrowing a null pointer is undefined behaviour, so a missing error is refused before
  // anything is unwrapped.
  if (!error) throw std::invalid_argument("FromException needs an error");
  try {
    // The handlers go from special to general: NamedError would catch the service errors if it
    // came first, and logic_error would catch invalid_argument.
    std::rethrow_exception(Innermost(error));
  } catch (const DocumentStoreError& e) {
    return Fail(step, e.codeName, Contains(kRetryableDocumentCodes, e.codeName));
  } catch (const CloudPlatformError& e) {
    // Outside the sign-in the code is only a number, and a bare number is never worth retrying.
    if (step != "firebase_auth") return Fail(step, std::to_string(e.code), false);
    const std::string name = AuthCodeName(e.code);
    return Fail(step, name, Contains(kRetryableAuthCodes, name));
  } catch (const ServicesCoreRequestError& e) {
    return Fail(step, std::to_string(e.code), e.code >= 1 && e.code <= 3);
  } catch (const TimeoutError& e) {
    return Fail(step, e.TypeName(), true);
  } catch (const NamedError& e) {
    return Fail(step, e.TypeName(), false);
  } catch (const std::invalid_argument&) {
    return Fail(step, "ArgumentException", false);
  } catch (const std::logic_error&) {
    return Fail(step, "InvalidOperationException", false);
  } catch (const std::bad_alloc&) {
    return Fail(step, "OutOfMemoryException", false);
  } catch (...) {
    return Fail(step, "Exception", false);
  }
}

}  // namespace cardfort
