/*
 * Stores data through the backend, auth, document and file services, reopens them and reads it all
 * back, so that anything held only in memory would show as missing. A second test checks that a
 * host refuses to start on a file of plain text.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "service_fixture.h"
#include "services/crypto.h"

namespace cardfort {
namespace {

using nlohmann::json;

class Persistence : public ServiceTest {};

TEST_F(Persistence, EverythingStoredIsThereAfterReopening) {
  // Both tickets are taken before the reopening and used after it, so they have to outlast the
  // host that issued them.
  const std::string backend = Login("player-a");
  const std::string account = Anonymous();
  ASSERT_TRUE(
      Call("auth", "LinkEmail", account, {{"email", "lord@example.com"}, {"password", "password1"}}).ok());
  ASSERT_TRUE(Backend("UpdateUserData", backend, {{"data", {{"saveUploadCount", "2"}}}}).ok());
  ASSERT_TRUE(
      Backend("UpdateStatistics", backend, {{"statistics", {{{"name", "weekKillEnemy"}, {"value", 77}}}}})
          .ok());
  ASSERT_TRUE(
      Call("documents", "Set", account, {{"collection", "UserData"}, {"id", "p"}, {"fields", {{"a", 1}}}})
          .ok());
  ASSERT_TRUE(
      Call("files", "Put", account, {{"path", "SaveDataByUid/u.es3"}, {"data", EncodeBase64("save")}}).ok());

  Reopen();

  EXPECT_EQ(Backend("GetUserData", backend).body["data"]["saveUploadCount"]["value"], "2");
  const Response top =
      Backend("GetTopList", backend,
              {{"statisticName", "weekKillEnemy"}, {"startPosition", 0}, {"maxResultsCount", 1}});
  EXPECT_EQ(top.body["entries"][0]["value"], 77);
  EXPECT_EQ(Call("documents", "Get", account, {{"collection", "UserData"}, {"id", "p"}}).body["fields"]["a"],
            1);
  EXPECT_EQ(Call("files", "Get", account, {{"path", "SaveDataByUid/u.es3"}}).body["data"],
            EncodeBase64("save"));
  // This passes only if the account, its linked address and what is needed to check its password
  // were all kept.
  EXPECT_TRUE(
      Call("auth", "SignInWithEmail", "", {{"email", "lord@example.com"}, {"password", "password1"}}).ok());
  // createAccount is left out, so the login succeeds only if the account is still there.
  EXPECT_FALSE(Backend("Login", "", {{"customId", "player-a"}}).body["newlyCreated"].get<bool>());
}

TEST_F(Persistence, RefusesAFileThatIsNoDatabase) {
  host_.reset();
  const auto junk = folder_ / "junk.db";
  { std::ofstream(junk) << "this is not a database, only some text that is long enough to be read"; }
  // The constructor itself must throw, so that a caller never gets a host over a file it cannot
  // use.
  EXPECT_ANY_THROW(ServiceHost(junk, clock_, TestSettings()));
}

}  // namespace
}  // namespace cardfort
