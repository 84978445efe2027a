/*
 * Creates accounts, checks passwords and hands out tickets, with everything kept in SQLite. Handle
 * picks the operation by name and turns exceptions into error responses. Both ways of signing in
 * finish in IssueTicket, and LinkEmail and DeleteAccount later find the account again through
 * FindByTicket. A password sign-in first asks ThrottleWait, which reads the failure counts that
 * RecordFailure raises and ClearFailures removes.
 */
#include "services/logic/auth_service.h"

#include <algorithm>
#include <cctype>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <nlohmann/json.hpp>

#include "services/crypto.h"
#include "services/errors.h"
#include "services/logic/body_fields.h"
#include "services/logic/tickets.h"

namespace cardfort {

using nlohmann::json;

namespace {

constexpr std::size_t kUidLength = 32;
constexpr std::size_t kMaxEmailBytes = 254;
constexpr std::size_t kMinPasswordBytes = 8;
constexpr std::size_t kMaxPasswordBytes = 1024;
// Wrong passwords that cost nothing; each further one doubles the wait, up to the cap.
constexpr std::int64_t kFreeFailures = 5;
constexpr std::int64_t kMaxWaitSeconds = 15 * 60;
constexpr std::int64_t kForgetFailuresAfterSeconds = 24 * 60 * 60;

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool ValidEmail(const std::string& email) {
  if (email.size() < 5 || email.size() > kMaxEmailBytes) return false;
  if (std::any_of(email.begin(), email.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; })) {
    return false;
  }
  const std::size_t at = email.find('@');
  if (at == std::string::npos || at == 0 || email.find('@', at + 1) != std::string::npos) return false;
  const std::string domain = email.substr(at + 1);
  const std::size_t dot = domain.rfind('.');
  return dot != std::string::npos && dot > 0 && dot + 1 < domain.size() && domain.front() != '.';
}

Response UserAnswer(const std::string& uid, const std::string& ticket, const std::string& email) {
  Response response;
  response.body = {{"uid", uid}, {"ticket", ticket}, {"email", email}, {"isAnonymous", email.empty()}};
  return response;
}

struct Account {
  std::int64_t id;
  std::string uid;
  std::string email;
};

// The table holds digests, so the ticket is hashed before the lookup. An account without an
// address comes back with an empty email, which LinkEmail and UserAnswer take to mean anonymous.
std::optional<Account> FindByTicket(SQLite::Database& db, const std::string& ticket) {
  if (ticket.empty()) return std::nullopt;
  SQLite::Statement query(db,
                          "SELECT a.id, a.uid, COALESCE(a.email, '') FROM auth_tickets t "
                          "JOIN accounts a ON a.id = t.account WHERE t.hash = ?");
  query.bind(1, TicketDigest(ticket));
  if (!query.executeStep()) return std::nullopt;
  return Account{query.getColumn(0).getInt64(), query.getColumn(1).getString(),
                 query.getColumn(2).getString()};
}

}  // namespace

std::optional<std::string> AccountForTicket(SQLite::Database& db, const std::string& ticket) {
  auto account = FindByTicket(db, ticket);
  if (!account) return std::nullopt;
  return account->uid;
}

Response AuthService::Handle(const Request& request) {
  try {
    if (request.operation == "SignInAnonymously") return SignInAnonymously();
    if (request.operation == "SignInWithEmail") return SignInWithEmail(request.body);
    if (request.operation == "LinkEmail") return LinkEmail(request.ticket, request.body);
    if (request.operation == "DeleteAccount") return DeleteAccount(request.ticket);
    return ErrorResponse(auth_error::kUnknownOperation);
  } catch (const BadRequest& bad) {
    return ErrorResponse(auth_error::kInvalidArgument, bad.what());
  } catch (const std::exception&) {
    // The exception's own text is left out, so database details do not reach the caller; a
    // BadRequest, by contrast, passes its message on.
    return ErrorResponse(auth_error::kFailure, "the authentication service could not complete the call");
  }
}

// Both callers open a transaction before this and commit after it, so the ticket row is kept or
// dropped together with their other changes. The ticket itself appears only in the answer, because
// the row holds its digest.
Response AuthService::IssueTicket(std::int64_t account, const std::string& uid, const std::string& email) {
  const std::string ticket = NewTicket();
  SQLite::Statement grant(context_.db, "INSERT INTO auth_tickets(hash, account) VALUES(?, ?)");
  grant.bind(1, TicketDigest(ticket));
  grant.bind(2, account);
  grant.exec();
  return UserAnswer(uid, ticket, email);
}

Response AuthService::SignInAnonymously() {
  SQLite::Transaction transaction(context_.db);
  const std::string uid = RandomToken(kUidLength);
  SQLite::Statement insert(context_.db, "INSERT INTO accounts(uid, created_at) VALUES(?, ?)");
  insert.bind(1, uid);
  insert.bind(2, context_.NowSeconds());
  insert.exec();
  // The row id is read before IssueTicket does its own insert, which could otherwise change the
  // last inserted id.
  Response answer = IssueTicket(context_.db.getLastInsertRowid(), uid, "");
  transaction.commit();
  return answer;
}

Response AuthService::SignInWithEmail(const json& body) {
  const std::string email = Lowered(TextField(body, "email", {1, kMaxEmailBytes}));
  const std::string password = TextField(body, "password", {0, kMaxPasswordBytes});
  // Asked before any password work, so a blocked attempt costs no hashing. It also returns before
  // RecordFailure, so trying during the wait does not lengthen it.
  if (ThrottleWait(email) > 0) {
    return ErrorResponse(auth_error::kTooManyRequests, "too many wrong passwords; try again later");
  }
  SQLite::Statement find(context_.db, "SELECT id, uid, password_hash FROM accounts WHERE email = ?");
  find.bind(1, email);
  const bool known = find.executeStep();
  const std::int64_t account = known ? find.getColumn(0).getInt64() : 0;
  const std::string uid = known ? find.getColumn(1).getString() : "";
  // An unknown address costs the same work as a wrong password, and answers the same.
  const std::string stored = known ? find.getColumn(2).getString() : DecoyHash();
  // The columns were copied out above because the row cannot be read after a reset. The reset also
  // ends this read before the writes below begin.
  find.reset();
  // VerifyPassword has to stand first: with !known in front, the short circuit would skip the
  // hashing for unknown addresses and make them answer faster.
  if (!VerifyPassword(password, stored) || !known) {
    // Unknown addresses are counted too, so the throttle does not tell them apart from known ones.
    RecordFailure(email);
    return ErrorResponse(auth_error::kInvalidCredential, "the address or the password is wrong");
  }
  SQLite::Transaction transaction(context_.db);
  ClearFailures(email);
  Response answer = IssueTicket(account, uid, email);
  transaction.commit();
  return answer;
}

Response AuthService::LinkEmail(const std::string& ticket, const json& body) {
  const auto account = FindByTicket(context_.db, ticket);
  if (!account) return ErrorResponse(auth_error::kInvalidUserToken, "no valid ticket");
  // The limit is wider than kMaxEmailBytes so that an address of, say, 300 bytes reaches
  // ValidEmail and is answered with kInvalidEmail, not as a bad argument. The password's minimum
  // of 0 does the same for kWeakPassword.
  const std::string email = Lowered(TextField(body, "email", {0, 4096}));
  const std::string password = TextField(body, "password", {0, kMaxPasswordBytes});
  if (!ValidEmail(email)) return ErrorResponse(auth_error::kInvalidEmail);
  if (password.size() < kMinPasswordBytes) return ErrorResponse(auth_error::kWeakPassword);
  if (!account->email.empty()) return ErrorResponse(auth_error::kProviderAlreadyLinked);

  // Hashing is slow on purpose, so it is done before the transaction opens.
  const std::string hash = HashPassword(password, context_.settings.passwordCost);
  SQLite::Transaction transaction(context_.db);
  SQLite::Statement taken(context_.db, "SELECT 1 FROM accounts WHERE email = ?");
  taken.bind(1, email);
  // Returning without a commit rolls the transaction back when it is destroyed.
  if (taken.executeStep()) return ErrorResponse(auth_error::kEmailAlreadyInUse);
  SQLite::Statement link(context_.db, "UPDATE accounts SET email = ?, password_hash = ? WHERE id = ?");
  link.bind(1, email);
  link.bind(2, hash);
  link.bind(3, account->id);
  link.exec();
  transaction.commit();
  // The caller keeps the ticket it came with; linking does not issue a new one.
  return UserAnswer(account->uid, ticket, email);
}

Response AuthService::DeleteAccount(const std::string& ticket) {
  const auto account = FindByTicket(context_.db, ticket);
  if (!account) return ErrorResponse(auth_error::kInvalidUserToken, "no valid ticket");
  SQLite::Statement remove(context_.db, "DELETE FROM accounts WHERE id = ?");
  remove.bind(1, account->id);
  remove.exec();
  return Response{};
}

std::int64_t AuthService::ThrottleWait(const std::string& email) {
  SQLite::Statement query(context_.db, "SELECT failures, last_at FROM sign_in_failures WHERE email = ?");
  query.bind(1, email);
  if (!query.executeStep()) return 0;
  const std::int64_t failures = query.getColumn(0).getInt64();
  if (failures < kFreeFailures) return 0;
  // The cap of 20 keeps the shift within 64 bits however large the count grows, and 2^20 is
  // already far above the longest wait.
  const std::int64_t doublings = std::min<std::int64_t>(failures - kFreeFailures, 20);
  // With 5 failures the wait is 1 second, with 8 it is 8 seconds, and with 15 the 1024 seconds are
  // cut to 900.
  const std::int64_t wait = std::min<std::int64_t>(std::int64_t{1} << doublings, kMaxWaitSeconds);
  // Counted from the last failure: 7 failures with the last at 1000 mean a wait of 4, so 3 seconds
  // remain at 1001 and none from 1004 on.
  return std::max<std::int64_t>(0, query.getColumn(1).getInt64() + wait - context_.NowSeconds());
}

void AuthService::RecordFailure(const std::string& email) {
  const std::int64_t now = context_.NowSeconds();
  SQLite::Transaction transaction(context_.db);
  // Removes old rows for all addresses, not just this one. When this address's own row is among
  // them, the insert below starts again at 1.
  SQLite::Statement forget(context_.db, "DELETE FROM sign_in_failures WHERE last_at < ?");
  forget.bind(1, now - kForgetFailuresAfterSeconds);
  forget.exec();
  SQLite::Statement count(
      context_.db,
      "INSERT INTO sign_in_failures(email, failures, last_at) VALUES(?, 1, ?) "
      "ON CONFLICT(email) DO UPDATE SET failures = failures + 1, last_at = excluded.last_at");
  count.bind(1, email);
  count.bind(2, now);
  count.exec();
  transaction.commit();
}

void AuthService::ClearFailures(const std::string& email) {
  SQLite::Statement clear(context_.db, "DELETE FROM sign_in_failures WHERE email = ?");
  clear.bind(1, email);
  clear.exec();
}

// Made on first use and then kept, so later unknown addresses cost one verification and no extra
// hashing. It uses the same cost setting as real passwords, which keeps the two checks comparable
// in time.
const std::string& AuthService::DecoyHash() {
  if (decoyHash_.empty()) decoyHash_ = HashPassword(RandomToken(16), context_.settings.passwordCost);
  return decoyHash_;
}

}  // namespace cardfort
