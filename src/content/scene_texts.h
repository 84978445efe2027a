#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/language_text.h"

namespace cardfort {

// The numbered texts of one scene. text/<scene>.json is either an array of {"ja", "en"} (the
// messages) or an object with the arrays "messages", "lines" (one-line texts) and "areas" (texts of
// several lines).
struct SceneTexts {
  std::vector<LanguageText> messages;
  std::vector<LanguageText> lines;
  std::vector<LanguageTextArea> areas;
};

// The scenes whose tables the game reads.
inline const char* const kSceneTextNames[] = {"title", "home", "battle", "event", "common"};

using SceneTextTables = std::map<std::string, SceneTexts>;

}  // namespace cardfort
