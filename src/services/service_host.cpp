/*
 * Routes each request by its service name to one of four service objects, or answers the platform
 * calls itself. The services share one context that refers to the host's database, statement
 * cache, clock and settings. Construction opens the database, builds the services on it and then
 * seeds the title data. The operator's calls skip the router and go straight to the backend
 * service.
 */
#include "services/service_host.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include "services/errors.h"
#include "services/logic/auth_service.h"
#include "services/logic/backend_service.h"
#include "services/logic/document_service.h"
#include "services/logic/file_service.h"
#include "services/store/database.h"

namespace cardfort {
namespace {

// The online-services core and the device check have nothing to wait for here: both complete at once.
Response HandlePlatform(const Request& request) {
  // A default Response is already a success with status 200 and an empty object as its body.
  Response response;
  if (request.operation == "InitializeCore") return response;
  if (request.operation == "CheckDependencies") {
    response.body = {{"status", "Available"}};
    return response;
  }
  return ErrorResponse(platform_error::kUnknownOperation);
}

// Adds only the keys that are absent, so a value set by the operator survives a restart. The rows
// share one transaction, which rolls back if an insert throws before the commit.
void SeedTitleData(SQLite::Database& db, const std::map<std::string, std::string>& titleData) {
  SQLite::Transaction transaction(db);
  SQLite::Statement insert(db, "INSERT INTO title_data(key, value) VALUES(?, ?) ON CONFLICT(key) DO NOTHING");
  for (const auto& [key, value] : titleData) {
    insert.bind(1, key);
    insert.bind(2, value);
    insert.exec();
    // SQLite refuses new bindings on a statement that has been stepped until it is reset.
    insert.reset();
  }
  transaction.commit();
}

}  // namespace

// The order of the fields matters: they are built from top to bottom and destroyed in reverse. The
// context refers to the four fields above it and the services are built from the context, so each
// must come after what it uses. The cached statements also go before their connection closes.
struct ServiceHost::Impl {
  // The clock must not be null, as it is dereferenced to build the context.
  Impl(const std::filesystem::path& file, std::shared_ptr<const ServiceClock> clockSource,
       ServiceSettings set)
      : settings(std::move(set)),
        clock(std::move(clockSource)),
        db(OpenServiceDatabase(file)),
        statements(db),
        context{db, statements, *clock, settings},
        backend(context),
        auth(context),
        documents(context),
        files(context) {}

  ServiceSettings settings;
  std::shared_ptr<const ServiceClock> clock;
  SQLite::Database db;
  StatementCache statements;
  ServiceContext context;
  BackendService backend;
  AuthService auth;
  DocumentService documents;
  FileService files;
};

ServiceHost::ServiceHost(const std::filesystem::path& databaseFile, std::shared_ptr<const ServiceClock> clock,
                         ServiceSettings settings)
    : impl_(std::make_unique<Impl>(databaseFile, std::move(clock), std::move(settings))) {
  // Reads the settings from the Impl because the parameter has been moved from by now.
  SeedTitleData(impl_->db, impl_->settings.titleData);
}

// Defined here, where Impl is a complete type, as unique_ptr needs that to delete it.
ServiceHost::~ServiceHost() = default;

Response ServiceHost::Handle(const Request& request) {
  try {
    if (request.body.is_null()) {
      // An absent body is an empty one.
      Request empty = request;
      // The copy's body is an object, so the call below recurses once at most.
      empty.body = nlohmann::json::object();
      return Handle(empty);
    }
    // Arrays, strings and numbers stop here, so the services are handed only objects.
    if (!request.body.is_object()) return ErrorResponse(kMalformedRequest, "the body must be a JSON object");
    if (request.service == "backend") return impl_->backend.Handle(request);
    if (request.service == "auth") return impl_->auth.Handle(request);
    if (request.service == "documents") return impl_->documents.Handle(request);
    if (request.service == "files") return impl_->files.Handle(request);
    if (request.service == "platform") return HandlePlatform(request);
    return ErrorResponse(kUnknownService);
  } catch (const std::exception&) {
    // The services catch their own failures; this only guards the router.
    return ErrorResponse(kMalformedRequest, "the call could not be read");
  }
}

// Unlike Handle, the operator's calls have no catch here, so an exception leaving the backend
// reaches their caller.
bool ServiceHost::SetBanned(const std::string& customId, bool banned) {
  return impl_->backend.SetBanned(customId, banned);
}

void ServiceHost::SetTitleData(const std::string& key, const std::string& value) {
  impl_->backend.SetTitleData(key, value);
}

bool ServiceHost::SetUserData(const std::string& customId, const std::string& key, const std::string& value) {
  return impl_->backend.SetUserData(customId, key, value);
}

void ServiceHost::LoadStatistic(const std::string& statisticName, const std::vector<StatisticRow>& rows) {
  impl_->backend.LoadStatistic(statisticName, rows);
}

}  // namespace cardfort
