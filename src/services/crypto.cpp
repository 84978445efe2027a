/*
 * Makes random tokens, SHA-256 digests and scrypt password hashes with OpenSSL, and converts
 * base64 with its own code. HashPassword stores the cost and the salt beside the key, so that
 * VerifyPassword can repeat the same derivation and compare the two keys. A failing random source
 * or digest throws, while malformed text gives false or an empty result.
 */
#include "services/crypto.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace cardfort {
namespace {

constexpr std::string_view kAlphanumeric = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kHex = "0123456789ABCDEF";
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
// scrypt needs about 128 * r * 2^log2N bytes: the default cost takes 32 MiB, while log2N 18 with r
// 8 goes just over this limit. A cost within the ranges that Scrypt checks can therefore still
// fail.
constexpr std::uint64_t kScryptMaxMemory = 256ull * 1024 * 1024;

void FillRandom(unsigned char* bytes, std::size_t count) {
  if (RAND_bytes(bytes, static_cast<int>(count)) != 1) throw std::runtime_error("no random bytes");
}

// Draws characters of `alphabet` uniformly: bytes past the last whole multiple of its size are
// thrown away rather than folded in, which would favour the first characters.
std::string RandomFrom(std::string_view alphabet, std::size_t length) {
  // With 62 characters the limit is 256 - 8 = 248, so each character is hit by exactly four byte
  // values; with 16 it is 256 and no byte is dropped.
  const unsigned limit = 256 - 256 % alphabet.size();
  std::string text;
  text.reserve(length);
  std::array<unsigned char, 64> pool{};
  // Dropped bytes make the number needed unpredictable, so the pool is refilled until the text is
  // long enough.
  while (text.size() < length) {
    FillRandom(pool.data(), pool.size());
    for (unsigned char byte : pool) {
      if (byte < limit && text.size() < length) text += alphabet[byte % alphabet.size()];
    }
  }
  return text;
}

std::optional<std::string> Scrypt(std::string_view password, std::string_view salt, ScryptCost cost) {
  // The cost may come from a stored text, so it is bounded here before it is used as a shift and
  // as an amount of work.
  if (cost.log2N < 1 || cost.log2N > 20 || cost.r < 1 || cost.r > 32 || cost.p < 1 || cost.p > 16) {
    return std::nullopt;
  }
  std::string key(kHashBytes, '\0');
  if (EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                     salt.size(), std::uint64_t{1} << cost.log2N, cost.r, cost.p, kScryptMaxMemory,
                     reinterpret_cast<unsigned char*>(key.data()), key.size()) != 1) {
    return std::nullopt;
  }
  return key;
}

std::optional<int> ReadInt(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first foreign character, so the end is compared too: "15x" is
  // refused, and so is an empty text.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Empty parts are kept, so "a$$b" gives three. The parts point into the text and must not outlive
// it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

std::string RandomToken(std::size_t length) { return RandomFrom(kAlphanumeric, length); }

std::string RandomHex(std::size_t length) { return RandomFrom(kHex, length); }

std::string Sha256Hex(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  std::string hex;
  for (unsigned i = 0; i < size; ++i) {
    hex += "0123456789abcdef"[digest[i] >> 4];
    hex += "0123456789abcdef"[digest[i] & 15];
  }
  return hex;
}

std::string HashPassword(std::string_view password, ScryptCost cost) {
  std::string salt(kSaltBytes, '\0');
  FillRandom(reinterpret_cast<unsigned char*>(salt.data()), salt.size());
  auto key = Scrypt(password, salt, cost);
  if (!key) throw std::runtime_error("scrypt failed");
  return "scrypt$" + std::to_string(cost.log2N) + "$" + std::to_string(cost.r) + "$" +
         std::to_string(cost.p) + "$" + EncodeBase64(salt) + "$" + EncodeBase64(*key);
}

bool VerifyPassword(std::string_view password, std::string_view stored) {
  const auto parts = Split(stored, '$');
  // '$' is not a base64 character, so a salt or key can never add a part to the six.
  if (parts.size() != 6 || parts[0] != "scrypt") return false;
  const auto log2N = ReadInt(parts[1]), r = ReadInt(parts[2]), p = ReadInt(parts[3]);
  const auto salt = DecodeBase64(parts[4]), expected = DecodeBase64(parts[5]);
  // The length check comes before the comparison, which reads kHashBytes from both keys.
  if (!log2N || !r || !p || !salt || !expected || expected->size() != kHashBytes) return false;
  const auto key = Scrypt(password, *salt, {*log2N, *r, *p});
  return key && CRYPTO_memcmp(key->data(), expected->data(), kHashBytes) == 0;
}

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // Going through uint8_t keeps a byte above 127 from being sign-extended over the rest of the
    // block.
    const unsigned block = unsigned(std::uint8_t(bytes[i])) << 16 |
                           unsigned(std::uint8_t(bytes[i + 1])) << 8 | std::uint8_t(bytes[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) text += kBase64[(block >> shift) & 63];
  }
  // One byte left over gives two characters and "==", two bytes give three and "=". For example
  // "M" is 0x4D, whose bits split into 19 and 16: "TQ==".
  if (const std::size_t rest = bytes.size() - i; rest > 0) {
    unsigned block = unsigned(std::uint8_t(bytes[i])) << 16;
    if (rest == 2) block |= unsigned(std::uint8_t(bytes[i + 1])) << 8;
    text += kBase64[(block >> 18) & 63];
    text += kBase64[(block >> 12) & 63];
    text += rest == 2 ? kBase64[(block >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    unsigned block = 0;
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + k];
      unsigned value = 0;
      // Padding counts only at the end of the last group, and in third place only if the fourth is
      // '=' too: "TQ==" passes, "TQ=A" and "T===" do not.
      if (c == '=' && last && k >= 2 && (k == 3 || text[i + 3] == '=')) {
        ++padding;
      } else if (const auto at = kBase64.find(c); at != std::string_view::npos && padding == 0) {
        value = unsigned(at);
      } else {
        return std::nullopt;
      }
      block = block << 6 | value;
    }
    bytes += char(block >> 16);
    if (padding < 2) bytes += char((block >> 8) & 255);
    if (padding < 1) bytes += char(block & 255);
  }
  return bytes;
}

}  // namespace cardfort
