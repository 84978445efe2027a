#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "services/logic/service_context.h"
#include "services/protocol.h"

namespace cardfort {

// The document database: JSON maps by collection and id. A document belongs to the account that created
// it; every other account is refused, whether it reads, writes or deletes.
class DocumentService {
 public:
  explicit DocumentService(ServiceContext context) : context_(context) {}

  Response Handle(const Request& request);

 private:
  Response Get(const std::string& uid, const nlohmann::json& body);
  Response Set(const std::string& uid, const nlohmann::json& body);
  Response Delete(const std::string& uid, const nlohmann::json& body);

  ServiceContext context_;
};

}  // namespace cardfort
