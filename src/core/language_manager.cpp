/*
 * Keeps a scene's fixed labels in step with the chosen language, holding each with both texts
 * under its index in textSetBOX.
 */
#include "core/language_manager.h"

namespace cardfort {

int LanguageManager::AddLabel(engine::Label& label, const LanguageText& text) {
  textSetBOX.push_back({&label, text.JAP, text.ENG});
  const int num = static_cast<int>(textSetBOX.size()) - 1;
  TextLangCheck(num);
  return num;
}

void LanguageManager::LangChange() {
  lang = language_;
  for (int num = 0; num < static_cast<int>(textSetBOX.size()); ++num) TextLangCheck(num);
}

void LanguageManager::TextLangCheck(int num) {
  if (num < 0 || num >= static_cast<int>(textSetBOX.size())) return;
  const LanguageTextSet& set = textSetBOX[num];
  if (set.textObj != nullptr) set.textObj->SetText(PickLanguage(lang, set.japText, set.engText));
}

void LanguageManager::LangChangeButton(int language) {
  if (openSound) openSound();
  // Must come before LangChange, which copies this value into lang; the other order would relabel
  // in the old language.
  language_ = language;
  LangChange();
}

}  // namespace cardfort
