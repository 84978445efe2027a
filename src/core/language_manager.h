#pragma once

#include <string>
#include <vector>

#include "content/scene_texts.h"

namespace cardfort {

// One scene's numbered texts, picked by the game manager's language at the moment of the call.
class LanguageManager {
 public:
  LanguageManager(const SceneTexts& texts, const int& language) : texts_(texts), language_(language) {}

  // One-line text, multi-line text and message number n; empty when the table lacks it.
  std::string Lang(int n) const { return Pick(texts_.lines, n); }
  std::string LangArea(int n) const { return Pick(texts_.areas, n); }
  std::string ReturnLangSTR(int n) const { return Pick(texts_.messages, n); }

 private:
  template <typename Text>
  std::string Pick(const std::vector<Text>& table, int n) const {
    if (n < 0 || n >= static_cast<int>(table.size())) return "";
    return language_ == 0 ? table[n].JAP : table[n].ENG;
  }

  const SceneTexts& texts_;
  const int& language_;
};

// One step of a typewriter comment: the text shown so far, whether the typing sound plays, and how
// long until the next step (a frame when waitSeconds is 0).
struct TypewriterStep {
  std::string shown;
  bool sound;
  float waitSeconds;
};

// The steps of a comment, character by character (never byte by byte): pauses after 、。,. and line
// feeds, a frame for each space, and a letter wait of 0.1 s in Japanese and 0.04 s in English.
std::vector<TypewriterStep> TypewriterSteps(const std::string& text, int language, bool soundBool);

// The characters of a UTF-8 text; a byte that starts no valid character stands for itself.
std::vector<std::string> SplitCharacters(const std::string& text);

// The longest prefix that fits in `units` UTF-16 code units, never cutting a character in half.
std::string TruncateToUtf16Units(const std::string& text, std::size_t units);

}  // namespace cardfort
