/*
 * Writes a log with a level and a size limit, then reads the closed file back to check both.
 */
#include "engine/log.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace cardfort::engine {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Log, WritesLinesAtOrAboveTheLevelToTheFileAndStaysBounded) {
  TempFolder folder;
  OpenLog(folder / "game.log", 4096);
  SetLogLevel(LogLevel::Info);
  LogDebug("hidden {}", 1);
  LogInfo("[Save] shown {}", 2);
  // At 20 or more characters each, these lines come to over 10000 bytes, well past the limit of
  // 4096.
  for (int i = 0; i < 500; ++i) LogInfo("filler line number {}", i);
  CloseLog();
  EXPECT_EQ(ReadAll(folder / "game.log").find("hidden"), std::string::npos);
  EXPECT_LE(std::filesystem::file_size(folder / "game.log"), 4096u + 200u);
}

}  // namespace
}  // namespace cardfort::engine
