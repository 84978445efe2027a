#pragma once

#include <cstddef>
#include <string>

namespace cardfort {

// Ids of new documents are made on the device, before anything is written: 32 letters and digits from a
// cryptographic source. The game's player id is one of them, and works as a credential (it is the
// backend's login id), so it must not be guessable; the title shows only its first 12 characters.
inline constexpr std::size_t kDocumentIdLength = 32;

std::string NewDocumentId();

}  // namespace cardfort
