#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace cardfort {

// The bytes of a save file could not be made or read: wrong password, damage, unknown format,
// or a document that would unpack beyond the size limit.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SaveFileOptions {
  bool compress = true;
  bool encrypt = true;
  std::string password;
};

// The largest document a save file may unpack to; anything larger is refused as damage.
inline constexpr std::size_t kMaxSaveDocumentBytes = 16 * 1024 * 1024;
// The largest save file that is read at all.
inline constexpr std::size_t kMaxSaveFileBytes = 8 * 1024 * 1024;

// A save file is a short header (magic, format version, flags), then the document: gzip-compressed
// when asked, then sealed with AES-256-GCM under a fresh nonce, the header authenticated with it.
// The key is derived from the password with scrypt once a run.
std::string EncodeSaveFile(std::string_view document, const SaveFileOptions& options);

// The document of a save file. Throws SaveFormatError.
std::string DecodeSaveFile(std::string_view bytes, const std::string& password);

// gzip, as the save file uses it.
std::string GzipCompress(std::string_view bytes);
std::string GzipDecompress(std::string_view bytes, std::size_t maxBytes);

// AES-256-GCM with a fresh nonce; the result is nonce, sealed bytes and tag.
std::string Seal(std::string_view bytes, std::string_view header, const std::string& password);

}  // namespace cardfort
