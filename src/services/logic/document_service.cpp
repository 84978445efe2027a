#include "services/logic/document_service.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <nlohmann/json.hpp>

#include "services/errors.h"
#include "services/logic/auth_service.h"
#include "services/logic/body_fields.h"
#include "services/logic/names.h"

namespace cardfort {

using nlohmann::json;

namespace {

constexpr std::size_t kMaxDocumentBytes = 1024 * 1024;
constexpr std::size_t kMaxServerTimeFields = 16;

struct Address {
  std::string collection;
  std::string id;
};

Address ReadAddress(const json& body) {
  Address address{TextField(body, "collection", {1, 128}), TextField(body, "id", {1, 128})};
  if (!ValidDocumentName(address.collection) || !ValidDocumentName(address.id)) {
    throw BadRequest("collection and id are letters, digits, '_' and '-'");
  }
  return address;
}

struct Stored {
  std::string owner;
  std::int64_t version;
  json fields;
};

std::optional<Stored> Load(SQLite::Database& db, const Address& address) {
  SQLite::Statement query(db, "SELECT owner, version, fields FROM documents WHERE collection = ? AND id = ?");
  query.bind(1, address.collection);
  query.bind(2, address.id);
  if (!query.executeStep()) return std::nullopt;
  return Stored{query.getColumn(0).getString(), query.getColumn(1).getInt64(),
                json::parse(query.getColumn(2).getString())};
}

}  // namespace

Response DocumentService::Handle(const Request& request) {
  try {
    const auto uid = AccountForTicket(context_.db, request.ticket);
    if (!uid) return ErrorResponse(documents_error::kUnauthenticated, "no valid ticket");
    if (request.operation == "Get") return Get(*uid, request.body);
    if (request.operation == "Set") return Set(*uid, request.body);
    if (request.operation == "Delete") return Delete(*uid, request.body);
    return ErrorResponse(documents_error::kUnimplemented);
  } catch (const BadRequest& bad) {
    return ErrorResponse(documents_error::kInvalidArgument, bad.what());
  } catch (const json::exception&) {
    return ErrorResponse(documents_error::kInvalidArgument, "the fields do not make a JSON document");
  } catch (const std::exception&) {
    return ErrorResponse(documents_error::kInternal, "the document database could not complete the call");
  }
}

Response DocumentService::Get(const std::string& uid, const json& body) {
  const Address address = ReadAddress(body);
  const auto stored = Load(context_.db, address);
  if (!stored) return OkResponse({{"exists", false}, {"version", 0}, {"fields", json::object()}});
  if (stored->owner != uid) return ErrorResponse(documents_error::kPermissionDenied);
  return OkResponse({{"exists", true}, {"version", stored->version}, {"fields", stored->fields}});
}

Response DocumentService::Set(const std::string& uid, const json& body) {
  const Address address = ReadAddress(body);
  const json& fields = ObjectField(body, "fields");
  const bool merge = BoolField(body, "merge", false);
  const auto serverTimeFields = OptionalTextList(body, "serverTimeFields", kMaxServerTimeFields, {1, 256});
  const auto ifVersion = OptionalIntField(body, "ifVersion", 0, INT64_MAX);

  SQLite::Transaction transaction(context_.db);
  const auto stored = Load(context_.db, address);
  if (stored && stored->owner != uid) return ErrorResponse(documents_error::kPermissionDenied);
  const std::int64_t version = stored ? stored->version : 0;
  if (ifVersion && *ifVersion != version) {
    return ErrorResponse(documents_error::kAborted, "the document changed since it was read");
  }
  json document = merge && stored ? stored->fields : json::object();
  for (const auto& [name, value] : fields.items()) document[name] = value;
  if (serverTimeFields) {
    for (const std::string& name : *serverTimeFields) document[name] = FormatUtc(context_.Now());
  }
  const std::string text = document.dump();
  if (text.size() > kMaxDocumentBytes) return ErrorResponse(documents_error::kResourceExhausted);

  SQLite::Statement write(
      context_.db,
      "INSERT INTO documents(collection, id, owner, version, fields) VALUES(?, ?, ?, ?, ?) "
      "ON CONFLICT(collection, id) DO UPDATE SET version = excluded.version, "
      "fields = excluded.fields");
  write.bind(1, address.collection);
  write.bind(2, address.id);
  write.bind(3, uid);
  write.bind(4, version + 1);
  write.bind(5, text);
  write.exec();
  transaction.commit();
  return OkResponse({{"version", version + 1}});
}

Response DocumentService::Delete(const std::string& uid, const json& body) {
  const Address address = ReadAddress(body);
  SQLite::Transaction transaction(context_.db);
  const auto stored = Load(context_.db, address);
  if (!stored) return OkResponse(json::object());
  if (stored->owner != uid) return ErrorResponse(documents_error::kPermissionDenied);
  SQLite::Statement remove(context_.db, "DELETE FROM documents WHERE collection = ? AND id = ?");
  remove.bind(1, address.collection);
  remove.bind(2, address.id);
  remove.exec();
  transaction.commit();
  return OkResponse(json::object());
}

}  // namespace cardfort
