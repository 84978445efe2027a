/*
 * Checks the text helpers the services build on: Base64, password hashing, random tokens, SHA-256
 * and UTC times. Encoders and decoders are run against each other and also held to fixed texts, so
 * that a matching mistake in both directions still shows. The tests share no state and can run in
 * any order.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "service_fixture.h"
#include "services/client/document_ids.h"
#include "services/crypto.h"

namespace cardfort {
namespace {

TEST(Base64, RoundTripsEveryLengthAndRefusesOtherTexts) {
  // The explicit length 9 keeps the leading zero byte, at which a plain C string would end; four
  // raw bytes and five letters make up the nine.
  const std::string bytes("\0\x01\xfe\xffhello", 9);
  // Lengths 0 to 9 cover each remainder modulo 3, and so the endings with no, one and two equals
  // signs.
  for (std::size_t length = 0; length <= bytes.size(); ++length) {
    const std::string part = bytes.substr(0, length);
    EXPECT_EQ(DecodeBase64(EncodeBase64(part)), part) << length;
  }
  EXPECT_EQ(EncodeBase64("Man"), "TWFu");
  EXPECT_EQ(EncodeBase64("Ma"), "TWE=");
  for (const char* bad : {"TWE", "TW=u", "T===", "TWFu=", "TW E", "====", "TWE=TWFu"}) {
    EXPECT_FALSE(DecodeBase64(bad)) << bad;
  }
}

TEST(Passwords, VerifyOnlyTheHashedPassword) {
  const std::string stored = HashPassword("password1", {10, 8, 1});
  EXPECT_NE(stored, HashPassword("password1", {10, 8, 1})) << "salted";
  EXPECT_TRUE(VerifyPassword("password1", stored));
  EXPECT_FALSE(VerifyPassword("password2", stored));
  EXPECT_FALSE(VerifyPassword("password1", "scrypt$10$8$1$AAAA$AAAA"));
  EXPECT_FALSE(VerifyPassword("password1", "password1"));
  // The tail of a genuine hash is put behind 99 in place of 10, so the text must be refused even
  // though its end comes from the right password.
  EXPECT_FALSE(VerifyPassword("password1", "scrypt$99$8$1$" + stored.substr(stored.rfind('$') - 24)));
}

TEST(RandomTokens, HaveTheirLengthAndAlphabetAndDoNotRepeat) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string token = RandomToken(32);
    ASSERT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              std::string::npos);
    seen.insert(token);
  }
  EXPECT_EQ(seen.size(), 200u);
  EXPECT_EQ(NewDocumentId().size(), 32u);
  EXPECT_EQ(RandomHex(16).find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(UtcText, ReadsBackWhatItWritesAndNothingElse) {
  EXPECT_EQ(FormatUtc(At("2026-01-05T09:03:07Z")), "2026-01-05T09:03:07Z");
  EXPECT_EQ(FormatUtc(At("2024-02-29T23:59:59Z")), "2024-02-29T23:59:59Z");
  for (const char* bad : {"2026-02-30T00:00:00Z", "2026-01-05T24:00:00Z", "2026-01-05 09:03:07Z",
                          "2026-01-05T09:03:07", "SERVER_TIME_UNAVAILABLE", ""}) {
    EXPECT_FALSE(ParseUtc(bad)) << bad;
  }
}

TEST(UtcText, WeeksStartOnMondayAtMidnight) {
  // WeekStartDay yields a day number, so neighbouring weeks differ by exactly 7; 2026-01-05 is a
  // Monday.
  const std::int64_t monday = WeekStartDay(At("2026-01-05T00:00:00Z"));
  EXPECT_EQ(WeekStartDay(At("2026-01-11T23:59:59Z")), monday) << "Sunday night still belongs to it";
  EXPECT_EQ(WeekStartDay(At("2026-01-07T12:00:00Z")), monday);
  EXPECT_EQ(WeekStartDay(At("2026-01-12T00:00:00Z")), monday + 7);
  EXPECT_EQ(WeekStartDay(At("2026-01-04T23:59:59Z")), monday - 7);
}

}  // namespace
}  // namespace cardfort
