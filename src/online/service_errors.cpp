/*
 * Makes the error object that matches a failed answer's service, for a task to hold as an
 * exception_ptr, and reads the text back out of one.
 */
#include "online/service_errors.h"

namespace cardfort {

std::exception_ptr ErrorOf(const std::string& service, const Response& answer) {
  std::string message = answer.message.empty() ? answer.error : answer.message;
  if (service == "documents")
    return std::make_exception_ptr(DocumentStoreError(answer.error, answer.code, message));
  if (service == "auth") return std::make_exception_ptr(CloudPlatformError(answer.code, message));
  if (service == "files") return std::make_exception_ptr(FileStoreError(answer.error, answer.code, message));
  // Any other service name falls through to the general request error, so no name is refused.
  return std::make_exception_ptr(ServicesCoreRequestError(answer.code, message));
}

std::string MessageOf(std::exception_ptr error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace cardfort
