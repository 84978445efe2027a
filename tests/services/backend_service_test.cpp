/*
 * Drives the backend service's operations as a client would: a login by custom id gives a ticket,
 * and the later calls carry it to read or write that player's data. Some tests log in two players
 * to show that their data stays apart, and others reopen the service with new settings over the
 * stored data. Refusals are told apart by error name and, in places, by HTTP status. Expiry is
 * tested by moving the fixture's clock.
 */
#include <string>

#include <gtest/gtest.h>

#include "service_fixture.h"

namespace cardfort {
namespace {

using nlohmann::json;

class BackendService : public ServiceTest {};

TEST_F(BackendService, LoginCreatesThePlayerOnceAndAnswersTheSameIdAfterwards) {
  const Response first = Backend("Login", "", {{"customId", "player-a"}, {"createAccount", true}});
  // The createAccount flag permits creation but does not force it, so the second call with the
  // same id has to find the first player.
  const Response again = Backend("Login", "", {{"customId", "player-a"}, {"createAccount", true}});
  ASSERT_TRUE(first.ok() && again.ok());
  EXPECT_TRUE(first.body["newlyCreated"].get<bool>());
  EXPECT_FALSE(again.body["newlyCreated"].get<bool>());
  EXPECT_EQ(first.body["backendId"], again.body["backendId"]);
  EXPECT_NE(first.body["backendId"], "player-a") << "the public id must not give away the login id";
  EXPECT_NE(first.body["ticket"], again.body["ticket"]);
  // Both logins stay valid, as two devices of one player would need.
  EXPECT_TRUE(Backend("GetServerTime", first.body["ticket"]).ok());
  EXPECT_TRUE(Backend("GetServerTime", again.body["ticket"]).ok());

  const Response unknown = Backend("Login", "", {{"customId", "player-b"}, {"createAccount", false}});
  EXPECT_EQ(unknown.error, "AccountNotFound");
  EXPECT_EQ(unknown.status, 404);
}

TEST_F(BackendService, RefusesCallsWithoutAValidTicket) {
  const std::string ticket = Login("player-a");
  EXPECT_EQ(Backend("GetServerTime", "").error, "NotAuthorized");
  // One extra character must spoil the ticket, so a match on its beginning is not enough.
  EXPECT_EQ(Backend("GetServerTime", ticket + "x").status, 401);
  // An authentication ticket is no backend ticket.
  EXPECT_EQ(Backend("GetServerTime", Anonymous()).error, "NotAuthorized");
  // The clock lands exactly 24 * 7 = 168 hours after the login, so a lifetime of seven days would
  // have to exclude its last instant.
  clock_->Advance(std::chrono::hours(24 * 7));
  EXPECT_EQ(Backend("GetServerTime", ticket).error, "NotAuthorized") << "tickets expire";
}

TEST_F(BackendService, ABannedPlayerCannotLogInOrUseAnOldTicket) {
  const std::string ticket = Login("player-a");
  // The ticket was issued before the ban, so the ban has to be checked on later calls as well as
  // at login.
  ASSERT_TRUE(host_->SetBanned("player-a", true));
  const Response login = Backend("Login", "", {{"customId", "player-a"}, {"createAccount", true}});
  EXPECT_EQ(login.error, "AccountBanned");
  EXPECT_EQ(login.status, 403);
  EXPECT_EQ(Backend("GetUserData", ticket).error, "AccountBanned");
  // Banning an id that no player has reports false.
  EXPECT_FALSE(host_->SetBanned("nobody", true));
}

TEST_F(BackendService, AnswersTheServerTimeAndTheTitleData) {
  const std::string ticket = Login("player-a");
  EXPECT_EQ(Backend("GetServerTime", ticket).body["time"], "2026-01-05T09:00:00Z");
  EXPECT_EQ(Backend("GetTitleData", ticket).body["data"], (json{{"LatestVersion", "1.2.0"}}));
  // A requested key that is not stored is left out of the answer, which is still an object and not
  // an error.
  EXPECT_EQ(Backend("GetTitleData", ticket, {{"keys", {"Other"}}}).body["data"], json::object());

  // Settings seed a missing key only; a value already stored stays.
  ServiceSettings later = TestSettings();
  // LatestVersion is already stored as 1.2.0, so 9.9 is ignored, while Motd is new and gets added.
  // The ticket from before the reopening must also still work.
  later.titleData = {{"LatestVersion", "9.9"}, {"Motd", "hello"}};
  Reopen(later);
  EXPECT_EQ(Backend("GetTitleData", ticket).body["data"],
            (json{{"LatestVersion", "1.2.0"}, {"Motd", "hello"}}));
}

TEST_F(BackendService, UserDataIsWrittenReadAndDeletedPerPlayer) {
  const std::string a = Login("player-a"), b = Login("player-b");
  ASSERT_TRUE(
      Backend("UpdateUserData", a, {{"data", {{"saveUploadCount", "3"}, {"rankingNameNG", "true"}}}}).ok());
  // A null value deletes its key, and keys that the call does not name, here saveUploadCount, keep
  // their values.
  ASSERT_TRUE(Backend("UpdateUserData", a, {{"data", {{"rankingNameNG", nullptr}}}}).ok());
  EXPECT_EQ(Backend("GetUserData", a).body["data"], (json{{"saveUploadCount", {{"value", "3"}}}}));
  EXPECT_EQ(Backend("GetUserData", a, {{"keys", {"rankingNameNG"}}}).body["data"], json::object());
  EXPECT_EQ(Backend("GetUserData", b).body["data"], json::object());

  // One bad entry refuses the whole write.
  const Response bad = Backend("UpdateUserData", a, {{"data", {{"fine", "1"}, {"wrong", 5}}}});
  EXPECT_EQ(bad.error, "InvalidParams");
  EXPECT_EQ(bad.status, 400);
  // Json objects keep their keys sorted, so "fine" comes before "wrong"; a service that stored
  // entries as it checked them would have left it behind.
  EXPECT_FALSE(Backend("GetUserData", a).body["data"].contains("fine"));
}

TEST_F(BackendService, TextsWithQuotesAreStoredAsTheyAre) {
  // The quotes, bracket and semicolon would end a string and start a new statement if the text
  // were pasted into SQL. It serves as login id, data key and value, so it passes through several
  // queries.
  const std::string awkward = "O'Brien\"); DROP TABLE players;--";
  const std::string ticket = Login(awkward);
  ASSERT_TRUE(Backend("UpdateUserData", ticket, {{"data", {{awkward, awkward}}}}).ok());
  EXPECT_EQ(Backend("GetUserData", ticket).body["data"][awkward]["value"], awkward);
  ASSERT_TRUE(Backend("UpdateDisplayName", ticket, {{"displayName", "Bob'); --\"x"}}).ok());
  ASSERT_TRUE(Backend("UpdateStatistics", ticket, {{"statistics", {{{"name", "it's"}, {"value", 7}}}}}).ok());
  const Response top = Backend("GetTopList", ticket,
                               {{"statisticName", "it's"}, {"startPosition", 0}, {"maxResultsCount", 5}});
  ASSERT_EQ(top.body["entries"].size(), 1u);
  EXPECT_EQ(top.body["entries"][0]["displayName"], "Bob'); --\"x");
  // The awkward id must find its existing player again, which also shows that the players survived
  // the earlier calls.
  EXPECT_FALSE(Backend("Login", "", {{"customId", awkward}}).body["newlyCreated"].get<bool>());
}

TEST_F(BackendService, DisplayNamesHaveOneToTwentyFiveCharacters) {
  const std::string ticket = Login("player-a");
  // This name has 15 characters but takes 27 bytes in UTF-8, so the limit of 25 has to count
  // characters and not bytes.
  EXPECT_TRUE(Backend("UpdateDisplayName", ticket, {{"displayName", "魔王のしもべ#AB120000"}}).ok());
  EXPECT_TRUE(Backend("UpdateDisplayName", ticket, {{"displayName", std::string(25, 'x')}}).ok());
  EXPECT_EQ(Backend("UpdateDisplayName", ticket, {{"displayName", std::string(26, 'x')}}).error,
            "InvalidParams");
  EXPECT_EQ(Backend("UpdateDisplayName", ticket, {{"displayName", ""}}).error, "InvalidParams");
  // Three characters are within the limit, so it is the line break that gets this name refused.
  EXPECT_EQ(Backend("UpdateDisplayName", ticket, {{"displayName", "a\nb"}}).error, "InvalidParams");
}

TEST_F(BackendService, StatisticsAreThirtyTwoBitAndAnUnknownOperationIsRefused) {
  const std::string ticket = Login("player-a");
  // Taking json lets the helper send numbers beyond 32 bits and even text, which a plain int
  // parameter could not carry.
  auto write = [&](json value) {
    return Backend("UpdateStatistics", ticket,
                   {{"statistics", {{{"name", "loginCount"}, {"value", value}}}}});
  };
  EXPECT_TRUE(write(2147483647).ok());
  EXPECT_TRUE(write(-2147483648LL).ok());
  // One above the largest signed 32-bit value must be refused, not wrapped round to -2147483648.
  EXPECT_EQ(write(2147483648LL).error, "InvalidParams");
  // Text made of digits is not converted to a number.
  EXPECT_EQ(write("12").error, "InvalidParams");
  EXPECT_EQ(Backend("DropEverything", ticket).error, "UnknownOperation");
  // Here the service name itself is unknown, unlike the unknown operation of a real service above.
  EXPECT_EQ(Call("nothing", "Login").status, 404);
}

TEST_F(BackendService, WritesPlayerEvents) {
  const std::string ticket = Login("player-a");
  EXPECT_TRUE(
      Backend("WritePlayerEvent", ticket, {{"eventName", "FinishChapter"}, {"body", {{"finishChapter", 13}}}})
          .ok());
  // An event's body has to be an object; the bare number 13 is refused although the same number is
  // accepted as a field.
  EXPECT_EQ(Backend("WritePlayerEvent", ticket, {{"eventName", "FinishChapter"}, {"body", 13}}).error,
            "InvalidParams");
}

}  // namespace
}  // namespace cardfort
