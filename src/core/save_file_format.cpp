/*
 * Turns a document into save file bytes and back. EncodeSaveFile builds the header, compresses,
 * then seals; DecodeSaveFile checks the header and undoes those steps in reverse, so the two must
 * change together. Compression comes first because sealed bytes look random and would not shrink.
 * Seal and Open share the keys cached by DerivedKey, which live as long as the process. Failures
 * reported by zlib or OpenSSL leave as SaveFormatError.
 */
#include "core/save_file_format.h"

#include <array>
#include <cstring>
#include <map>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

namespace cardfort {
namespace {

constexpr std::string_view kMagic = "CFSAVE";
constexpr unsigned char kFormatVersion = 1;
// Each flag needs its own bit because both share one header byte: compressed and encrypted
// together give 3.
constexpr unsigned char kCompressedFlag = 1;
constexpr unsigned char kEncryptedFlag = 2;
constexpr std::size_t kHeaderBytes = kMagic.size() + 2;
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;
constexpr std::size_t kKeyBytes = 32;
// Fixed so that the key is derived once a run; every file still gets its own nonce.
constexpr std::string_view kKeySalt = "cardfort save key v1";

using Key = std::array<unsigned char, kKeyBytes>;

// The returned reference stays valid as other passwords are added, because std::map does not move
// its nodes. A failed derivation throws before anything is stored, so the next call tries again.
const Key& DerivedKey(const std::string& password) {
  static std::map<std::string, Key> keys;
  auto found = keys.find(password);
  if (found != keys.end()) return found->second;
  Key key{};
  // These costs make scrypt use 128 × 16384 × 8 bytes, or 16 MiB; raising them past the 64 MiB cap
  // makes the call fail.
  if (EVP_PBE_scrypt(password.data(), password.size(),
                     reinterpret_cast<const unsigned char*>(kKeySalt.data()), kKeySalt.size(), 1 << 14, 8, 1,
                     64 * 1024 * 1024, key.data(), key.size()) != 1) {
    throw SaveFormatError("key derivation failed");
  }
  return keys.emplace(password, key).first->second;
}

// Lets unique_ptr free the context even when DerivedKey throws halfway through the setup.
struct CipherFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Reverses Seal. The minimum length keeps the subtractions below from wrapping; 128 sealed bytes
// split into a 12-byte nonce, 100 of body and a 16-byte tag.
std::string Open(std::string_view sealed, std::string_view header, const std::string& password) {
  if (sealed.size() < kNonceBytes + kTagBytes) throw SaveFormatError("sealed data cut short");
  std::string_view nonce = sealed.substr(0, kNonceBytes);
  std::string_view body = sealed.substr(kNonceBytes, sealed.size() - kNonceBytes - kTagBytes);
  std::string tag(sealed.substr(sealed.size() - kTagBytes));
  Cipher context(EVP_CIPHER_CTX_new());
  std::string plain(body.size(), '\0');
  int length = 0;
  // The order matters: cipher, nonce length, key and nonce, header, body, expected tag. The null
  // output marks the header as data to authenticate without decrypting.
  bool ok =
      context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1 &&
      EVP_DecryptInit_ex(context.get(), nullptr, nullptr, DerivedKey(password).data(), Bytes(nonce)) == 1 &&
      EVP_DecryptUpdate(context.get(), nullptr, &length, Bytes(header), static_cast<int>(header.size())) ==
          1 &&
      EVP_DecryptUpdate(context.get(), Bytes(plain), &length, Bytes(body), static_cast<int>(body.size())) ==
          1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) == 1;
  int finalLength = 0;
  // The tag is compared only here, so plain must not be returned before this succeeds. A wrong
  // password and damaged bytes fail the same comparison and cannot be told apart.
  if (!ok || EVP_DecryptFinal_ex(context.get(), Bytes(plain) + length, &finalLength) != 1) {
    throw SaveFormatError("the file does not open with this password, or it is damaged");
  }
  return plain;
}

}  // namespace

// The buffer is sized up front, since GCM keeps the length, and the nonce, body and tag are
// written in place. The caller must pass Open the same header bytes.
std::string Seal(std::string_view bytes, std::string_view header, const std::string& password) {
  std::string sealed(kNonceBytes + bytes.size() + kTagBytes, '\0');
  unsigned char* nonce = Bytes(sealed);
  if (RAND_bytes(nonce, kNonceBytes) != 1) throw SaveFormatError("no random bytes for the nonce");
  Cipher context(EVP_CIPHER_CTX_new());
  int length = 0, finalLength = 0;
  unsigned char* body = nonce + kNonceBytes;
  // The tag can be fetched only after EVP_EncryptFinal_ex has completed it; it lands directly
  // behind the body.
  bool ok =
      context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1 &&
      EVP_EncryptInit_ex(context.get(), nullptr, nullptr, DerivedKey(password).data(), nonce) == 1 &&
      EVP_EncryptUpdate(context.get(), nullptr, &length, Bytes(header), static_cast<int>(header.size())) ==
          1 &&
      EVP_EncryptUpdate(context.get(), body, &length, Bytes(bytes), static_cast<int>(bytes.size())) == 1 &&
      EVP_EncryptFinal_ex(context.get(), body + length, &finalLength) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, body + bytes.size()) == 1;
  if (!ok) throw SaveFormatError("encryption failed");
  return sealed;
}

std::string GzipCompress(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw SaveFormatError("compression failed");
  }
  // Asked after deflateInit2, the bound allows for the gzip wrapper chosen by 15 + 16, so a single
  // Z_FINISH call has room for the whole output.
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = const_cast<Bytef*>(Bytes(bytes));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = Bytes(packed);
  stream.avail_out = static_cast<uInt>(packed.size());
  int result = deflate(&stream, Z_FINISH);
  // Trims the worst-case buffer to the bytes written. The result is tested after deflateEnd so
  // that a failure still frees the stream.
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw SaveFormatError("compression failed");
  return packed;
}

// Unpacks through a 64 KiB buffer because the final size is not known beforehand. Accepts exactly
// one complete gzip stream.
std::string GzipDecompress(std::string_view bytes, std::size_t maxBytes) {
  z_stream stream{};
  if (inflateInit2(&stream, 15 + 16) != Z_OK) throw SaveFormatError("decompression failed");
  std::string plain;
  std::array<char, 1 << 16> buffer{};
  stream.next_in = const_cast<Bytef*>(Bytes(bytes));
  stream.avail_in = static_cast<uInt>(bytes.size());
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
    stream.avail_out = buffer.size();
    result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) {
      inflateEnd(&stream);
      throw SaveFormatError("compressed data is damaged or cut short");
    }
    plain.append(buffer.data(), buffer.size() - stream.avail_out);
    // Tested after each chunk, so a small input that expands enormously is stopped at most one
    // buffer past the limit.
    if (plain.size() > maxBytes) {
      inflateEnd(&stream);
      throw SaveFormatError("compressed data unpacks beyond the size limit");
    }
    // Input used up with output space left means the stream lacks its end. A full buffer is no
    // such sign, as zlib may still hold output for the next round.
    if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
      inflateEnd(&stream);
      throw SaveFormatError("compressed data is cut short");
    }
  }
  bool trailing = stream.avail_in != 0;
  inflateEnd(&stream);
  if (trailing) throw SaveFormatError("bytes after the compressed data");
  return plain;
}

std::string EncodeSaveFile(std::string_view document, const SaveFileOptions& options) {
  std::string header(kMagic);
  header += static_cast<char>(kFormatVersion);
  header +=
      static_cast<char>((options.compress ? kCompressedFlag : 0) | (options.encrypt ? kEncryptedFlag : 0));
  std::string payload = options.compress ? GzipCompress(document) : std::string(document);
  // The header is complete by now and is authenticated with the payload, so it must not change
  // after this call.
  if (options.encrypt) payload = Seal(payload, header, options.password);
  return header + payload;
}

std::string DecodeSaveFile(std::string_view bytes, const std::string& password) {
  // The length test also protects the reads of the version and flags bytes at positions 6 and 7.
  if (bytes.size() < kHeaderBytes || bytes.substr(0, kMagic.size()) != kMagic) {
    throw SaveFormatError("not a save file");
  }
  if (static_cast<unsigned char>(bytes[kMagic.size()]) != kFormatVersion) {
    throw SaveFormatError("unknown save file format");
  }
  auto flags = static_cast<unsigned char>(bytes[kMagic.size() + 1]);
  // Refuses bits this version does not know, such as 4, rather than misreading the payload.
  if ((flags & ~(kCompressedFlag | kEncryptedFlag)) != 0) throw SaveFormatError("unknown save file flags");
  std::string_view header = bytes.substr(0, kHeaderBytes);
  std::string payload(bytes.substr(kHeaderBytes));
  if (flags & kEncryptedFlag) payload = Open(payload, header, password);
  if (flags & kCompressedFlag) payload = GzipDecompress(payload, kMaxSaveDocumentBytes);
  // Covers documents stored without compression, which never pass GzipDecompress's limit.
  if (payload.size() > kMaxSaveDocumentBytes) throw SaveFormatError("document beyond the size limit");
  return payload;
}

}  // namespace cardfort
