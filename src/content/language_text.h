#pragma once

#include <string>

namespace cardfort {

// A one-line text in Japanese and English (names, captions, labels). Stored as {"ja": ..., "en": ...}.
struct LanguageText {
  std::string JAP;
  std::string ENG;
};

// The same for a text of several lines (descriptions, help texts, present messages).
struct LanguageTextArea {
  std::string JAP;
  std::string ENG;
};

// Language 0 is Japanese; every other value shows English.
inline const std::string& PickLanguage(int language, const std::string& japanese,
                                       const std::string& english) {
  return language == 0 ? japanese : english;
}

}  // namespace cardfort
