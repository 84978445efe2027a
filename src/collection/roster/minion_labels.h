#pragma once

#include <string>
#include <vector>

#include "content/language_text.h"
#include "engine/geometry.h"

namespace cardfort::roster {

// The designers' labels of the roster and its detail window (data/MinionManager.json).
struct MinionLabels {
  std::vector<LanguageText> subTitleStrBOX;     // [0] monsters, [1] sub-monsters
  std::vector<LanguageText> statusLangBOX;      // the status lines' labels, at least 20
  std::vector<LanguageText> raceLangBOX;        // by race number
  std::vector<LanguageText> typeLangBOX;        // by element number
  LanguageText typeAndLang;                     // put between two element names
  std::vector<LanguageText> formaitionLangBOX;  // 0 front, 1 middle, 2 back
  LanguageText stsUpLang;                       // a level-up that brings no named change
  std::vector<engine::Color> paperColorBOX;     // [0] monster papers, [1] sub-monster papers

  // Entry n of a list in the language; "" outside the list.
  static const std::string& Of(const std::vector<LanguageText>& list, int n, int language);
  static const std::string& Of(const LanguageText& text, int language);
};

// Reads the labels; a missing or damaged file leaves them empty (and logs why), with every list long
// enough to be indexed as the window does.
MinionLabels LoadMinionLabels(const std::string& fileText);

}  // namespace cardfort::roster
