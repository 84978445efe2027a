/*
 * Turns the text of the labels JSON into a MinionLabels and picks single labels out of it by index
 * and language. LoadMinionLabels fills the lists in turn through ListOf, TextOf and ColourOf, then
 * pads some of them. Of is the bounds-checked way to read a list.
 */
#include "collection/roster/minion_labels.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace cardfort::roster {
namespace {

constexpr size_t kStatusLabels = 20;
constexpr size_t kRows = 3;

LanguageText TextOf(const nlohmann::json& value) {
  return {value.value("ja", std::string()), value.value("en", std::string())};
}

std::vector<LanguageText> ListOf(const nlohmann::json& json, const char* key) {
  std::vector<LanguageText> list;
  if (json.contains(key))
    for (const auto& entry : json.at(key)) list.push_back(TextOf(entry));
  return list;
}

engine::Color ColourOf(const std::string& hex) {
  // Anything but '#' plus six characters gives white. "#ff8000" is read as 0xff8000; if no hex
  // number can be read, stoul throws and ends the load in LoadMinionLabels.
  if (hex.size() != 7 || hex[0] != '#') return {1, 1, 1, 1};
  return engine::Color::Hex(static_cast<std::uint32_t>(std::stoul(hex.substr(1), nullptr, 16)));
}

}  // namespace

const std::string& MinionLabels::Of(const std::vector<LanguageText>& list, int n, int language) {
  // Static, because a reference to it is returned and must outlive the call.
  static const std::string kNone;
  if (n < 0 || n >= static_cast<int>(list.size())) return kNone;
  return Of(list[n], language);
}

const std::string& MinionLabels::Of(const LanguageText& text, int language) {
  return PickLanguage(language, text.JAP, text.ENG);
}

MinionLabels LoadMinionLabels(const std::string& fileText) {
  MinionLabels labels;
  try {
    auto json = nlohmann::json::parse(fileText);
    labels.subTitleStrBOX = ListOf(json, "subTitleStrBOX");
    labels.statusLangBOX = ListOf(json, "statusLangBOX");
    labels.raceLangBOX = ListOf(json, "raceLangBOX");
    labels.typeLangBOX = ListOf(json, "typeLangBOX");
    labels.formaitionLangBOX = ListOf(json, "formaitionLangBOX");
    if (json.contains("typeAndLang")) labels.typeAndLang = TextOf(json.at("typeAndLang"));
    if (json.contains("stsUpLang")) labels.stsUpLang = TextOf(json.at("stsUpLang"));
    for (const auto& c : json.value("paperColorBOX", std::vector<std::string>()))
      labels.paperColorBOX.push_back(ColourOf(c));
  } catch (const std::exception& e) {
    // What was read before the throw is kept; the rest stays empty until the padding below.
    engine::LogWarning("[Roster] The roster's labels do not read: {}", e.what());
  }
  // Padding runs after success and failure alike and never shortens: 5 labels become 20, 23 stay
  // 23. The race and type lists keep the file's length, so read them through Of.
  labels.statusLangBOX.resize(std::max(labels.statusLangBOX.size(), kStatusLabels));
  labels.formaitionLangBOX.resize(std::max(labels.formaitionLangBOX.size(), kRows));
  labels.subTitleStrBOX.resize(std::max<size_t>(labels.subTitleStrBOX.size(), 2));
  labels.paperColorBOX.resize(std::max<size_t>(labels.paperColorBOX.size(), 2), engine::Color{1, 1, 1, 1});
  return labels;
}

}  // namespace cardfort::roster
