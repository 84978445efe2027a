#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

// Every online call of the game is one Request answered by one Response. The same pair travels through
// the embedded transport and over HTTP, so nothing else passes between the game and its services.
//
// Services, their operations and bodies (all JSON objects; "-> " gives the answer's body):
//
// "platform" (no ticket)
//   InitializeCore {}                        -> {}
//   CheckDependencies {}                     -> {"status": "Available"}
//
// "backend" (every operation but Login needs the ticket that Login answers)
//   Login {"customId", "createAccount"}      -> {"backendId", "ticket", "newlyCreated"}
//   GetServerTime {}                         -> {"time": "2026-01-05T09:03:07Z"}
//   GetTitleData {"keys"?: [..]}             -> {"data": {key: text}}
//   GetUserData {"keys"?: [..]}              -> {"data": {key: {"value": text}}}
//   UpdateUserData {"data": {key: text|null}} -> {}          a null value deletes the key
//   UpdateStatistics {"statistics": [{"name", "value"}]}   -> {}   values are 32-bit signed
//   UpdateDisplayName {"displayName"}        -> {"displayName"}
//   GetTopList {"statisticName", "startPosition", "maxResultsCount"}
//                                            -> {"entries": [entry], "version"}
//   GetListAroundPlayer {"statisticName", "maxResultsCount", "version"?}
//                                            -> {"entries": [entry], "version"}
//       entry = {"position" (0-based), "displayName", "value", "backendId"}; a weekly statistic's version
//       rises by one every Monday 00:00 UTC and older versions stay readable.
//   WritePlayerEvent {"eventName", "body": {..}} -> {}
//   LinkApple {"identityToken"}              -> {}   only a token that the configured verifier accepts;
//       an Apple account links to one player and a player to one Apple account, never re-linked.
//
// "auth" (Link and DeleteAccount need the account's ticket)
//   SignInAnonymously {}                     -> user
//   SignInWithEmail {"email", "password"}    -> user
//   LinkEmail {"email", "password"}          -> user      the same uid, now with an address
//   DeleteAccount {}                         -> {}
//       user = {"uid", "ticket", "email", "isAnonymous"}
//
// "documents" (the account's ticket; a document belongs to the account that created it; a new
// document's id is made on the device with NewDocumentId, client/document_ids.h)
//   Get {"collection", "id"}                 -> {"exists", "version", "fields": {..}}
//   Set {"collection", "id", "fields": {..}, "merge"?, "serverTimeFields"?: [..], "ifVersion"?}
//                                            -> {"version"}
//       merge keeps the fields not named; serverTimeFields are set to the service's UTC time text;
//       ifVersion makes the write conditional (0: only when the document does not exist yet), so a
//       read followed by a conditional write is a transaction that fails with "Aborted" on a race.
//   Delete {"collection", "id"}              -> {}
//
// "files" (the account's ticket; a file belongs to the account that first stored it)
//   Put {"path", "data": base64}             -> {"size"}
//   Get {"path", "maxBytes"?}                -> {"data": base64, "size"}
//   Delete {"path"}                          -> {}
//
// Limits: a backend ticket lasts 7 days; display names have 1 to 25 characters; user-data values up to
// 64 KiB; lists up to 100 entries; a document up to 1 MiB; a file up to 16 MiB. A call beyond them is
// refused with a 4xx error and changes nothing.
//
// Errors carry the service's own names and numbers; see errors.h.
namespace cardfort {

struct Request {
  std::string service;
  std::string operation;
  // The caller's ticket, empty for calls that need none. Never logged.
  std::string ticket;
  nlohmann::json body = nlohmann::json::object();
};

enum class ErrorKind {
  None,          // the call succeeded
  Service,       // the service answered with an error
  NoConnection,  // the call never reached the service (network off)
  Timeout,       // no answer came in time
};

struct Response {
  // HTTP status: 200 on success, the error's status when the service answered, 0 when no answer came.
  int status = 200;
  ErrorKind kind = ErrorKind::None;
  // The name and number of the error in the service's own enumeration (errors.h); "" and 0 on success.
  std::string error;
  int code = 0;
  // A short explanation for the log; never holds a ticket, password or address.
  std::string message;
  nlohmann::json body = nlohmann::json::object();

  bool ok() const { return kind == ErrorKind::None; }
};

// A successful answer with the given body.
inline Response OkResponse(nlohmann::json body = nlohmann::json::object()) {
  Response response;
  response.body = std::move(body);
  return response;
}

}  // namespace cardfort
