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

}  // namespace cardfort
