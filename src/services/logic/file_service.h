#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "services/logic/service_context.h"
#include "services/protocol.h"

namespace cardfort {

// The file storage: bytes by path. A file belongs to the account that first stored it; every other
// account is refused.
class FileService {
 public:
  static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

  explicit FileService(ServiceContext context) : context_(context) {}

  Response Handle(const Request& request);

 private:
  Response Put(const std::string& uid, const nlohmann::json& body);
  Response Get(const std::string& uid, const nlohmann::json& body);
  Response Delete(const std::string& uid, const nlohmann::json& body);

  ServiceContext context_;
};

}  // namespace cardfort
