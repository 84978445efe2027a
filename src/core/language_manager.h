#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/scene_texts.h"
#include "engine/node.h"
#include "engine/ui/label.h"

namespace cardfort {

// A fixed label of a scene and its two texts.
struct LanguageTextSet {
  engine::Label* textObj = nullptr;
  std::string japText;
  std::string engText;
};

// One scene's texts: its numbered tables, picked by the game manager's language at the moment of the
// call, and its fixed labels, set in the language the scene last relabelled them in (`lang`).
class LanguageManager {
 public:
  LanguageManager(const SceneTexts& texts, int& language) : texts_(texts), language_(language) {}

  // One-line text, multi-line text and message number n; empty when the table lacks it.
  std::string Lang(int n) const { return Pick(texts_.lines, n); }
  std::string LangArea(int n) const { return Pick(texts_.areas, n); }
  std::string ReturnLangSTR(int n) const { return Pick(texts_.messages, n); }

  // Adds a fixed label, set at once in the cached language; returns its number for TextLangCheck.
  int AddLabel(engine::Label& label, const LanguageText& text);
  // Takes the game manager's language and sets every fixed label in it.
  void LangChange();
  // Sets fixed label num in the cached language; a number outside the list sets nothing.
  void TextLangCheck(int num);
  // The scene's language buttons: the open sound, the language, and the scene relabelled.
  void LangChangeButton_JAP() { LangChangeButton(0); }
  void LangChangeButton_ENG() { LangChangeButton(1); }

  // The language the fixed labels were last set in.
  int lang = 0;
  std::vector<LanguageTextSet> textSetBOX;
  // Played by the language buttons (the window-open sound).
  std::function<void()> openSound;

 private:
  template <typename Text>
  std::string Pick(const std::vector<Text>& table, int n) const {
    if (n < 0 || n >= static_cast<int>(table.size())) return "";
    return language_ == 0 ? table[n].JAP : table[n].ENG;
  }
  void LangChangeButton(int language);

  const SceneTexts& texts_;
  int& language_;
};

// Rests on a label inside something shown later (a window): each time it comes into view, the label
// is set again from its scene's fixed labels, so it is right whenever the window opens.
class TextLangCheck : public engine::Node {
 public:
  TextLangCheck(LanguageManager& lang, int num) : lang_(lang), num_(num) {}
  void OnEnable() override { lang_.TextLangCheck(num_); }

 private:
  LanguageManager& lang_;
  int num_;
};

}  // namespace cardfort
