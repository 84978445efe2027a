/*
 * Checks the start-up test for a complete asset folder, first against small folders built in a
 * temporary place and then against the folder of the real build.
 */
#include "engine/assets.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace cardfort::engine {
namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Turns the exception into its message, with an empty string for a complete folder, so the tests
// can search the text for a file name.
std::string FailureOf(const std::filesystem::path& root) {
  try {
    Assets::CheckComplete(root);
  } catch (const MissingAsset& missing) {
    return missing.what();
  }
  return "";
}

TEST(AssetCheck, NamesTheFirstMissingFileOrTheMissingList) {
  TempFolder root;
  EXPECT_NE(FailureOf(root.path()).find("assets.txt"), std::string::npos);

  // The list is written before the files it names. With settings.json present and the picture
  // absent, the message has to name the picture; adding it makes the same folder pass.
  Write(root / "assets.txt", "settings.json\nart/bg/title.png\n");
  Write(root / "settings.json", "{}");
  EXPECT_NE(FailureOf(root.path()).find("art/bg/title.png"), std::string::npos);

  Write(root / "art/bg/title.png", "png");
  EXPECT_EQ(FailureOf(root.path()), "");
}

TEST(AssetCheck, TheBuiltFolderIsComplete) { EXPECT_EQ(FailureOf(CARDFORT_ASSET_ROOT), ""); }

}  // namespace
}  // namespace cardfort::engine
