#pragma once

#include <string>
#include <vector>

namespace cardfort {

// One problem found in the content: the file, the entry within it ("CD[3].cardName") and what is wrong.
struct ContentIssue {
  std::string file;
  std::string entry;
  std::string message;
};

// A picture or clip that the content names, with where it is named.
struct AssetUse {
  std::string file;
  std::string entry;
  std::string name;
};

struct ContentReport {
  std::vector<ContentIssue> issues;
  std::vector<AssetUse> sprites;
  std::vector<AssetUse> clips;

  void Add(std::string file, std::string entry, std::string message) {
    issues.push_back({std::move(file), std::move(entry), std::move(message)});
  }
};

}  // namespace cardfort
