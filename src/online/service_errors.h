#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/protocol.h"

// The errors that the online work raises into its tasks, one kind for each service that raises them,
// so that a start-up step can tell them apart (StartupResult::FromException).
namespace cardfort {

// An error with a name for the diagnostics, standing for the type name of the error.
class NamedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  virtual std::string TypeName() const = 0;
};

// The document database's error: its code's name ("Unavailable", "PermissionDenied", ...).
class DocumentStoreError final : public NamedError {
 public:
  DocumentStoreError(std::string codeName, int code, std::string message)
      : NamedError(message), codeName(std::move(codeName)), code(code) {}
  std::string TypeName() const override { return "DocumentStoreError"; }
  std::string codeName;
  int code;
};

// The cloud platform's general error, which the authentication service raises: an integer code.
class CloudPlatformError final : public NamedError {
 public:
  CloudPlatformError(int code, std::string message) : NamedError(message), code(code) {}
  std::string TypeName() const override { return "CloudPlatformError"; }
  int code;
};

// A failed request of the online-services core (and of the platform's checks): an integer code.
class ServicesCoreRequestError : public NamedError {
 public:
  ServicesCoreRequestError(int code, std::string message) : NamedError(message), code(code) {}
  std::string TypeName() const override { return "ServicesCoreRequestError"; }
  int code;
};

// The online-services core could not start; the cause, when known, is inside.
class ServicesCoreInitError final : public NamedError {
 public:
  ServicesCoreInitError(std::string message, std::exception_ptr inner)
      : NamedError(message), inner(std::move(inner)) {}
  std::string TypeName() const override { return "ServicesCoreInitError"; }
  std::exception_ptr inner;
};

// The file storage's error: its code's name ("ObjectNotFound", "DownloadSizeExceeded", ...).
class FileStoreError final : public NamedError {
 public:
  FileStoreError(std::string codeName, int code, std::string message)
      : NamedError(message), codeName(std::move(codeName)), code(code) {}
  std::string TypeName() const override { return "FileStoreError"; }
  std::string codeName;
  int code;
};

// Work that took longer than it may.
class TimeoutError final : public NamedError {
 public:
  using NamedError::NamedError;
  std::string TypeName() const override { return "TimeoutException"; }
};

// Several errors of one piece of work; the first is the one that counts.
class AggregateError final : public NamedError {
 public:
  explicit AggregateError(std::vector<std::exception_ptr> inner)
      : NamedError("one or more errors occurred"), inner(std::move(inner)) {}
  std::string TypeName() const override { return "AggregateException"; }
  std::vector<std::exception_ptr> inner;
};

// The error that a failed answer of the authentication service, the document database, the file
// storage or the platform stands for. The backend's answers are read as results instead.
std::exception_ptr ErrorOf(const std::string& service, const Response& answer);

// The error's message, for log lines.
std::string MessageOf(std::exception_ptr error);

}  // namespace cardfort
