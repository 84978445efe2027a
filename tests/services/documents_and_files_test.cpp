/*
 * Exercises the document and file services, passing an account's ticket with each request. Both
 * services tie an entry to the account that wrote it first; the tests write as one account, try
 * the same entry as another, then read as the owner again to see that nothing changed. The error
 * names differ between the two: a foreign document answers PermissionDenied, a foreign file
 * Unauthorized, both with status 403.
 */
#include <string>

#include <gtest/gtest.h>

#include "service_fixture.h"
#include "services/crypto.h"

namespace cardfort {
namespace {

using nlohmann::json;

class Documents : public ServiceTest {
 protected:
  Response Get(const std::string& ticket, const std::string& id = "player1") {
    return Call("documents", "Get", ticket, {{"collection", "UserData"}, {"id", id}});
  }
  // Keys in extra are merged over the collection and id, so a test names just the fields and flags
  // it is about.
  Response Set(const std::string& ticket, json extra, const std::string& id = "player1") {
    json body = {{"collection", "UserData"}, {"id", id}};
    body.update(extra);
    return Call("documents", "Set", ticket, body);
  }
};

TEST_F(Documents, CreatesOnceAndMergesLaterWrites) {
  const std::string owner = Anonymous();
  // A missing document is a normal answer with exists set to false, not an error.
  EXPECT_FALSE(Get(owner).body["exists"].get<bool>());
  // An ifVersion of 0 demands that the document does not exist yet. The first create passes and
  // leaves version 1, so a second write with 0 is aborted.
  const Response created = Set(
      owner, {{"fields", {{"firebaseUid", "u1"}}}, {"serverTimeFields", {"createdAt"}}, {"ifVersion", 0}});
  ASSERT_TRUE(created.ok()) << created.error;
  EXPECT_EQ(created.body["version"], 1);
  EXPECT_EQ(Set(owner, {{"fields", json::object()}, {"ifVersion", 0}}).error, "Aborted")
      << "a create races with a document that exists";

  clock_->Set(At("2026-01-06T10:30:00Z"));
  // The merge adds lastSaveAt beside the two older fields. The version goes from 1 to 2, since the
  // aborted write in between did not count.
  ASSERT_TRUE(Set(owner, {{"fields", {{"lastSaveAt", "2026-01-06T10:30:00Z"}}}, {"merge", true}}).ok());
  const Response read = Get(owner);
  EXPECT_EQ(read.body["version"], 2);
  EXPECT_EQ(read.body["fields"], (json{{"createdAt", "2026-01-05T09:00:00Z"},
                                       {"firebaseUid", "u1"},
                                       {"lastSaveAt", "2026-01-06T10:30:00Z"}}));
  ASSERT_TRUE(Set(owner, {{"fields", {{"only", 1}}}}).ok());
  EXPECT_EQ(Get(owner).body["fields"], (json{{"only", 1}})) << "a write without merge replaces the document";
}

TEST_F(Documents, AnotherAccountCanNeitherReadNorChangeADocument) {
  const std::string owner = Anonymous(), other = Anonymous();
  ASSERT_TRUE(Set(owner, {{"fields", {{"firebaseUid", "mine"}}}}).ok());
  EXPECT_EQ(Get(other).error, "PermissionDenied");
  EXPECT_EQ(Get(other).status, 403);
  EXPECT_EQ(Set(other, {{"fields", {{"firebaseUid", "theirs"}}}}).error, "PermissionDenied");
  EXPECT_EQ(Call("documents", "Delete", other, {{"collection", "UserData"}, {"id", "player1"}}).error,
            "PermissionDenied");
  EXPECT_EQ(Get(owner).body["fields"]["firebaseUid"], "mine");
  // A call with no ticket is told apart from one with the wrong account's ticket.
  EXPECT_EQ(Get("").error, "Unauthenticated");
  EXPECT_EQ(Get(owner, "../etc").error, "InvalidArgument");

  ASSERT_TRUE(Call("documents", "Delete", owner, {{"collection", "UserData"}, {"id", "player1"}}).ok());
  EXPECT_FALSE(Get(owner).body["exists"].get<bool>());
}

class Files : public ServiceTest {
 protected:
  Response Put(const std::string& ticket, const std::string& path, const std::string& bytes) {
    return Call("files", "Put", ticket, {{"path", path}, {"data", EncodeBase64(bytes)}});
  }
  // A null maxBytes is left out of the request, so that reads without a limit are covered too.
  Response Get(const std::string& ticket, const std::string& path, json maxBytes = nullptr) {
    json body = {{"path", path}};
    if (!maxBytes.is_null()) body["maxBytes"] = maxBytes;
    return Call("files", "Get", ticket, body);
  }
};

TEST_F(Files, StoreBytesForTheirOwnerOnly) {
  const std::string owner = Anonymous(), other = Anonymous();
  // The length 7 counts the zero byte, 0x01, four letters and 0xff; without it the string would be
  // empty.
  const std::string bytes("\0\x01save\xff", 7);
  ASSERT_TRUE(Put(owner, "SaveDataByUid/u1.es3", bytes).ok());
  const Response read = Get(owner, "SaveDataByUid/u1.es3");
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(DecodeBase64(read.body["data"].get<std::string>()), bytes);

  EXPECT_EQ(Get(other, "SaveDataByUid/u1.es3").error, "Unauthorized");
  EXPECT_EQ(Put(other, "SaveDataByUid/u1.es3", "overwritten").error, "Unauthorized");
  EXPECT_EQ(Call("files", "Delete", other, {{"path", "SaveDataByUid/u1.es3"}}).status, 403);
  EXPECT_EQ(DecodeBase64(Get(owner, "SaveDataByUid/u1.es3").body["data"].get<std::string>()), bytes);
  EXPECT_EQ(Get("", "SaveDataByUid/u1.es3").error, "Unauthenticated");

  ASSERT_TRUE(Put(owner, "SaveDataByUid/u1.es3", "newer").ok());
  EXPECT_EQ(Get(owner, "SaveDataByUid/u1.es3").body["size"], 5);
  ASSERT_TRUE(Call("files", "Delete", owner, {{"path", "SaveDataByUid/u1.es3"}}).ok());
  EXPECT_EQ(Get(owner, "SaveDataByUid/u1.es3").error, "ObjectNotFound");
  EXPECT_EQ(Call("files", "Delete", owner, {{"path", "SaveDataByUid/u1.es3"}}).error, "ObjectNotFound");
}

TEST_F(Files, RefusesPathsThatLeaveTheirFolder) {
  const std::string owner = Anonymous();
  // Split at slashes, each path has an empty, dot or dot-dot segment, or else holds a backslash.
  // Dots inside a name, as in u1.es3.bk below, remain allowed.
  for (const char* path :
       {"../u1.es3", "SaveDataByUid/../x", "/etc/passwd", "a//b", "a/./b", "a\\b", "", "a/"}) {
    const Response answer = Put(owner, path, "x");
    EXPECT_EQ(answer.error, "InvalidArgument") << path;
    EXPECT_EQ(answer.status, 400) << path;
  }
  EXPECT_TRUE(Put(owner, "SaveDataByUid/u1.es3.bk", "x").ok());
}

TEST_F(Files, AnswersAFileOverTheReadLimitWithAnError) {
  const std::string owner = Anonymous();
  ASSERT_TRUE(Put(owner, "big", std::string(1000, 'x')).ok());
  // The limit is inclusive: 1000 stored bytes fail against 999 and pass against 1000.
  EXPECT_EQ(Get(owner, "big", 999).error, "DownloadSizeExceeded");
  EXPECT_TRUE(Get(owner, "big", 1000).ok());
  EXPECT_EQ(Call("files", "Put", owner, {{"path", "bad"}, {"data", "not base64!"}}).error, "InvalidArgument");
}

}  // namespace
}  // namespace cardfort
