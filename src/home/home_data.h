#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/language_text.h"
#include "engine/geometry.h"

namespace cardfort {

// The home scene's own designer data (data/homeScene.json) and its numbered texts (text/home.json).
struct HomeData {
  std::vector<LanguageText> lang;     // the home texts by number
  std::vector<int> p_requiredExpBOX;  // entry L: the experience that level L needs; entry 0 unused
  std::vector<int> homeCanvasBgmBOX;  // music by tab
  std::vector<engine::Color> iconColorBOX;
  std::vector<std::string> iconSpriteBOX;
  std::vector<LanguageText> iconSTR, discordSTR;
  std::vector<LanguageText> dayQuestTitleSTR, weekQuestTitleSTR, monthQuestTitleSTR;
  std::vector<std::string> dayQuestValueSTR;
  std::vector<LanguageText> j_WeekSTR;
  std::vector<std::string> j_LevelSTR;

  // Reads both files under the share folder; what is missing stays empty and is logged.
  static HomeData Load(const std::filesystem::path& root);
};

}  // namespace cardfort
