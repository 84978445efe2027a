#include "services/logic/file_service.h"

#include <optional>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <nlohmann/json.hpp>

#include "services/crypto.h"
#include "services/errors.h"
#include "services/logic/auth_service.h"
#include "services/logic/body_fields.h"
#include "services/logic/names.h"

namespace cardfort {

using nlohmann::json;

namespace {

std::string ReadPath(const json& body) {
  std::string path = TextField(body, "path", {1, 512});
  if (!ValidFilePath(path)) throw BadRequest("not a storage path");
  return path;
}

std::optional<std::string> Owner(SQLite::Database& db, const std::string& path) {
  SQLite::Statement query(db, "SELECT owner FROM files WHERE path = ?");
  query.bind(1, path);
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getString();
}

}  // namespace

Response FileService::Handle(const Request& request) {
  try {
    const auto uid = AccountForTicket(context_.db, request.ticket);
    if (!uid) return ErrorResponse(files_error::kUnauthenticated, "no valid ticket");
    if (request.operation == "Put") return Put(*uid, request.body);
    if (request.operation == "Get") return Get(*uid, request.body);
    if (request.operation == "Delete") return Delete(*uid, request.body);
    return ErrorResponse(files_error::kUnknownOperation);
  } catch (const BadRequest& bad) {
    return ErrorResponse(files_error::kInvalidArgument, bad.what());
  } catch (const std::exception&) {
    return ErrorResponse(files_error::kUnknown, "the file storage could not complete the call");
  }
}

Response FileService::Put(const std::string& uid, const json& body) {
  const std::string path = ReadPath(body);
  const std::string encoded = TextField(body, "data", {0, (kMaxFileBytes + 2) / 3 * 4});
  const auto bytes = DecodeBase64(encoded);
  if (!bytes) throw BadRequest("data must be base64");
  if (bytes->size() > kMaxFileBytes) return ErrorResponse(files_error::kObjectTooLarge);

  SQLite::Transaction transaction(context_.db);
  if (const auto owner = Owner(context_.db, path); owner && *owner != uid) {
    return ErrorResponse(files_error::kUnauthorized);
  }
  SQLite::Statement write(
      context_.db,
      "INSERT INTO files(path, owner, bytes, updated_at) VALUES(?, ?, ?, ?) "
      "ON CONFLICT(path) DO UPDATE SET bytes = excluded.bytes, updated_at = excluded.updated_at");
  write.bind(1, path);
  write.bind(2, uid);
  write.bind(3, bytes->data(), static_cast<int>(bytes->size()));
  write.bind(4, context_.NowSeconds());
  write.exec();
  transaction.commit();
  return OkResponse({{"size", bytes->size()}});
}

Response FileService::Get(const std::string& uid, const json& body) {
  const std::string path = ReadPath(body);
  const std::int64_t limit = OptionalIntField(body, "maxBytes", 0, kMaxFileBytes).value_or(kMaxFileBytes);
  SQLite::Statement query(context_.db, "SELECT owner, length(bytes) FROM files WHERE path = ?");
  query.bind(1, path);
  if (!query.executeStep()) return ErrorResponse(files_error::kObjectNotFound);
  if (query.getColumn(0).getString() != uid) return ErrorResponse(files_error::kUnauthorized);
  const std::int64_t size = query.getColumn(1).getInt64();
  if (size > limit) return ErrorResponse(files_error::kDownloadSizeExceeded);
  query.reset();

  SQLite::Statement read(context_.db, "SELECT bytes FROM files WHERE path = ?");
  read.bind(1, path);
  read.executeStep();
  const SQLite::Column column = read.getColumn(0);
  const std::string bytes(static_cast<const char*>(column.getBlob()),
                          static_cast<std::size_t>(column.getBytes()));
  return OkResponse({{"data", EncodeBase64(bytes)}, {"size", size}});
}

Response FileService::Delete(const std::string& uid, const json& body) {
  const std::string path = ReadPath(body);
  SQLite::Transaction transaction(context_.db);
  const auto owner = Owner(context_.db, path);
  if (!owner) return ErrorResponse(files_error::kObjectNotFound);
  if (*owner != uid) return ErrorResponse(files_error::kUnauthorized);
  SQLite::Statement remove(context_.db, "DELETE FROM files WHERE path = ?");
  remove.bind(1, path);
  remove.exec();
  transaction.commit();
  return OkResponse(json::object());
}

}  // namespace cardfort
