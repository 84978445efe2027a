/*
 * Checks names and paths character by character against a small allowed set; '.' passes in path
 * segments only.
 */
#include "services/logic/names.h"

#include <algorithm>
#include <cctype>

namespace cardfort {
namespace {

bool NameCharacter(char c, bool dotAllowed) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || (dotAllowed && c == '.');
}

}  // namespace

bool ValidDocumentName(const std::string& name) {
  return !name.empty() && name.size() <= 128 &&
         std::all_of(name.begin(), name.end(), [](char c) { return NameCharacter(c, false); });
}

bool ValidFilePath(const std::string& path) {
  if (path.empty() || path.size() > 512) return false;
  std::size_t start = 0;
  while (true) {
    // Without a further '/', find gives npos and min makes it the path's size, so the last segment
    // is checked too. For "a/" the second round starts at 2 and finds an empty segment, which
    // refuses the path.
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (!std::all_of(segment.begin(), segment.end(), [](char c) { return NameCharacter(c, true); }))
      return false;
    if (end == path.size()) return true;
    start = end + 1;
  }
}

}  // namespace cardfort
