#pragma once

#include <string>

namespace cardfort {

// Collections and document ids: 1 to 128 letters, digits, '_' and '-'.
bool ValidDocumentName(const std::string& name);
// Stored-file paths: segments of letters, digits, '_', '-' and '.', joined by '/', none of them empty,
// "." or ".."; at most 512 bytes. So a path never climbs out of its folder or names a device.
bool ValidFilePath(const std::string& path);

}  // namespace cardfort
