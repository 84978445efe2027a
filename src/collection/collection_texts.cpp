/*
 * Turns the JSON text table into texts numbered by position, and cuts or fills such strings for
 * display.
 */
#include "collection/collection_texts.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace cardfort {

CollectionTexts CollectionTexts::Load(const std::string& fileText) {
  std::vector<LanguageText> texts;
  try {
    // A missing key gives an empty text, but an entry that is no object, or a value of the wrong
    // type, throws and so drops the whole table.
    for (const auto& entry : nlohmann::json::parse(fileText)) {
      texts.push_back({entry.value("ja", std::string()), entry.value("en", std::string())});
    }
  } catch (const nlohmann::json::exception& e) {
    engine::LogWarning("[Collection] The text table does not read: {}", e.what());
    texts.clear();
  }
  return CollectionTexts(std::move(texts));
}

const std::string& CollectionTexts::Get(int n, int language) const {
  static const std::string kEmpty;
  if (n < 0 || n >= static_cast<int>(texts_.size())) return kEmpty;
  return PickLanguage(language, texts_[n].JAP, texts_[n].ENG);
}

// For "a|b|c" and n = 1, start moves to 2 and end is 3, which gives "b"; too few parts give an
// empty string.
std::string PartOf(const std::string& joined, int n) {
  size_t start = 0;
  for (int i = 0; i < n; ++i) {
    start = joined.find('|', start);
    if (start == std::string::npos) return "";
    ++start;
  }
  size_t end = joined.find('|', start);
  return joined.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string WithNumber(const std::string& text, const std::string& value) {
  std::string out = text;
  // Only the first "{0}" is replaced.
  size_t at = out.find("{0}");
  if (at != std::string::npos) out.replace(at, 3, value);
  return out;
}

}  // namespace cardfort
