#pragma once

#include <exception>
#include <memory>
#include <string>

namespace cardfort {

// The outcome of one online start-up step: made once, then shared and only read.
struct StartupResult {
  bool Success = false;
  bool Retryable = false;  // meaningful only for a failure
  std::string Step;        // the step or sub-step that produced it
  std::string Code;        // "ok" for a success

  static std::shared_ptr<const StartupResult> Ok(std::string step);
  static std::shared_ptr<const StartupResult> Fail(std::string step, std::string code, bool retryable);
  // The failure that an error stands for (the error must be present):
  //  - an aggregate counts as its first inner error; a core start error as its cause, when it has one;
  //  - the document database's error: its code's name, worth retrying when the service was busy or
  //    failed inside (Unavailable, DeadlineExceeded, Aborted, Internal, Unknown);
  //  - the cloud platform's error: in "firebase_auth" the name of its code, worth retrying for
  //    NetworkRequestFailed, Failure and Cancelled; elsewhere the number, never worth retrying;
  //  - a failed request of the services core: the number, worth retrying for 1 to 3;
  //  - anything else: the error's type name, worth retrying only for a time-out.
  static std::shared_ptr<const StartupResult> FromException(const std::string& step,
                                                            std::exception_ptr error);
};

using StartupResultPtr = std::shared_ptr<const StartupResult>;

}  // namespace cardfort
