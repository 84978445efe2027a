#pragma once

#include <string>
#include <vector>

#include "collection/collection_text_ids.h"
#include "content/language_text.h"

namespace cardfort {

// The collection screens' numbered texts (text/collection.json under the game's share folder).
class CollectionTexts {
 public:
  CollectionTexts() = default;
  explicit CollectionTexts(std::vector<LanguageText> texts) : texts_(std::move(texts)) {}
  // Reads the table; a missing or damaged file leaves it empty and logs why.
  static CollectionTexts Load(const std::string& fileText);

  // Text n in the language (0 Japanese, else English); empty when the table lacks it.
  const std::string& Get(int n, int language) const;
  int Size() const { return static_cast<int>(texts_.size()); }

 private:
  std::vector<LanguageText> texts_;
};

// "a|b|c" → its n-th part.
std::string PartOf(const std::string& joined, int n);
// Replaces "{0}" in a text.
std::string WithNumber(const std::string& text, const std::string& value);

}  // namespace cardfort
