#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cardfort::engine {

// Texts are walked by character. Bytes that are not valid UTF-8 read as U+FFFD, one per bad byte.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::string EncodeUtf8(char32_t character);
// Length in 16-bit units, as a limit on a typed name counts it.
std::size_t Utf16Length(std::string_view text);
// The longest prefix of whole characters within `units` 16-bit units.
std::string TruncateUtf16(std::string_view text, std::size_t units);
// Removes the last whole character (for a backspace).
std::string DropLastCharacter(std::string_view text);

}  // namespace cardfort::engine
