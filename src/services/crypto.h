#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Random ids, digests and password hashes, all from the system's cryptographic library.
namespace cardfort {

// `length` letters and digits from a cryptographic source, each of the 62 equally likely.
std::string RandomToken(std::size_t length);
// `length` upper-case hexadecimal digits from a cryptographic source.
std::string RandomHex(std::size_t length);

// SHA-256 of the bytes, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

// The work that one password hash costs: 2^log2N rounds of memory-hard mixing.
struct ScryptCost {
  int log2N = 15;
  int r = 8;
  int p = 1;
};

// A salted scrypt hash with its parameters, as one text: "scrypt$<log2N>$<r>$<p>$<salt>$<hash>".
std::string HashPassword(std::string_view password, ScryptCost cost);
// Compares in constant time; false for a text that HashPassword did not make.
bool VerifyPassword(std::string_view password, std::string_view stored);

std::string EncodeBase64(std::string_view bytes);
// Strict standard base64 with padding; nothing for any other text.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace cardfort
