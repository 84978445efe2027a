/*
 * Gathers the home screen's designer data from three JSON files into one HomeData value. Reading
 * is tolerant: a file that is missing or does not parse counts as an empty object, and an absent
 * key gives an empty list, so the load carries on with what it has. At the end the lists that must
 * not be empty or short are padded.
 */
#include "home/home_data.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace cardfort {
namespace {

using nlohmann::json;

json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    engine::LogError("[Home] Missing {}", file.string());
    return json::object();
  }
  try {
    return json::parse(in);
  } catch (const json::exception& error) {
    engine::LogError("[Home] {} does not read: {}", file.string(), error.what());
    return json::object();
  }
}

std::vector<LanguageText> Texts(const json& array) {
  std::vector<LanguageText> texts;
  if (!array.is_array()) return texts;
  // A language missing from an entry becomes an empty string; the entry keeps its place, because
  // texts are looked up by number.
  for (const json& item : array) texts.push_back({item.value("ja", ""), item.value("en", "")});
  return texts;
}

template <typename T>
std::vector<T> Values(const json& doc, const char* key) {
  // The key is tested first because a const json object must not be indexed by a key it lacks.
  if (!doc.contains(key) || !doc[key].is_array()) return {};
  return doc[key].get<std::vector<T>>();
}

engine::Color ColorOf(const std::string& hex) {
  // "#6b4fb0" gives 0x6b4fb0; text of another length or without the "#" gives the default colour,
  // which still takes up its place in the list.
  if (hex.size() != 7 || hex[0] != '#') return engine::Color{};
  return engine::Color::Hex(static_cast<std::uint32_t>(std::stoul(hex.substr(1), nullptr, 16)));
}

}  // namespace

HomeData HomeData::Load(const std::filesystem::path& root) {
  HomeData data;
  data.lang = Texts(ReadJson(root / "text" / "home.json"));
  // The level table is the game's content, made with the rest of it; the other values are the scene's.
  try {
    data.p_requiredExpBOX = Values<int>(ReadJson(root / "data" / "HomeManager.json"), "p_requiredExpBOX");
  } catch (const json::exception& error) {
    engine::LogError("[Home] HomeManager.json: {}", error.what());
  }
  json doc = ReadJson(root / "data" / "homeScene.json");
  // The fields share one try: a wrongly typed value ends the reading there, so earlier fields keep
  // their values and later ones stay empty.
  try {
    data.homeCanvasBgmBOX = Values<int>(doc, "homeCanvasBgmBOX");
    for (const auto& hex : Values<std::string>(doc, "iconColorBOX"))
      data.iconColorBOX.push_back(ColorOf(hex));
    data.iconSpriteBOX = Values<std::string>(doc, "iconSpriteBOX");
    data.iconSTR = Texts(doc.value("iconSTR", json()));
    data.discordSTR = Texts(doc.value("discordSTR", json()));
    data.dayQuestTitleSTR = Texts(doc.value("dayQuestTitleSTR", json()));
    data.dayQuestValueSTR = Values<std::string>(doc, "dayQuestValueSTR");
    data.weekQuestTitleSTR = Texts(doc.value("weekQuestTitleSTR", json()));
    data.monthQuestTitleSTR = Texts(doc.value("monthQuestTitleSTR", json()));
    data.j_WeekSTR = Texts(doc.value("j_WeekSTR", json()));
    data.j_LevelSTR = Values<std::string>(doc, "j_LevelSTR");
  } catch (const json::exception& error) {
    engine::LogError("[Home] homeScene.json: {}", error.what());
  }
  // Exactly five entries, since the list is indexed by tab: three tracks gain two zeros, and a
  // sixth would be cut.
  data.homeCanvasBgmBOX.resize(5, 0);
  // The header clamps the saved icon numbers to the last entry, which needs at least one colour
  // and one picture.
  if (data.iconColorBOX.empty()) data.iconColorBOX.push_back(engine::Color::Hex(0x6b4fb0));
  if (data.iconSpriteBOX.empty()) data.iconSpriteBOX.push_back("monster/00-0");
  return data;
}

}  // namespace cardfort
