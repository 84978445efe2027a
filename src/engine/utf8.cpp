/*
 * Converts between UTF-8 and code points, and measures or cuts text on character boundaries. Next
 * does the reading and DecodeUtf8 calls it until the text is used up; the length, truncation and
 * backspace helpers work on that decoded form. Text that is cut is encoded anew, so a byte that
 * was read as U+FFFD comes back as the three bytes of that character.
 */
#include "engine/utf8.h"

namespace cardfort::engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one character at `i`, moving `i` past it.
char32_t Next(std::string_view text, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  int length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  // Length 0 covers the bytes 0x80 to 0xC1, which cannot start a character. A sequence cut off by
  // the end of the text is handled the same way, before any byte beyond the end is read.
  if (length == 0 || i + length > text.size()) {
    ++i;
    return kReplacement;
  }
  // The shift leaves just the payload bits of the lead byte. For E4 BA AC the mask is 0x0F, and
  // the value grows from 0x4 to 0x13A to 0x4EAC.
  char32_t value = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    unsigned char next = byte(i + k);
    if ((next & 0xC0) != 0x80) {
      // Moves on by one byte, not by the whole length, because the byte that did not fit may
      // itself start a valid character.
      ++i;
      return kReplacement;
    }
    value = (value << 6) | (next & 0x3F);
  }
  // A value that would have fitted a shorter form is refused, so that a character has one
  // spelling; two-byte cases are already excluded by the lead starting at 0xC2.
  bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (overlong || surrogate || value > 0x10FFFF) {
    ++i;
    return kReplacement;
  }
  i += length;
  return value;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // A character takes at least one byte, so the byte count is enough room for the result.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) out.push_back(Next(text, i));
  return out;
}

// Expects a value of at most 0x10FFFF, which is what four bytes are meant to carry.
std::string EncodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) out += EncodeUtf8(c);
  return out;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  // Characters from 0x10000 up need a surrogate pair in UTF-16 and count as two.
  for (char32_t c : DecodeUtf8(text)) units += c >= 0x10000 ? 2 : 1;
  return units;
}

std::string TruncateUtf16(std::string_view text, std::size_t units) {
  std::string out;
  std::size_t used = 0;
  for (char32_t c : DecodeUtf8(text)) {
    std::size_t width = c >= 0x10000 ? 2 : 1;
    // Stops at the first character that does not fit, so the result stays a prefix: with 3 units,
    // two emoji of width 2 yield only the first.
    if (used + width > units) break;
    used += width;
    out += EncodeUtf8(c);
  }
  return out;
}

std::string DropLastCharacter(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  // A character here is one code point, so a letter followed by a combining accent loses the
  // accent first. The check matters because pop_back on an empty string is undefined.
  if (!characters.empty()) characters.pop_back();
  return EncodeUtf8(characters);
}

}  // namespace cardfort::engine
