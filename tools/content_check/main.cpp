// cardfort-content-check --data-dir DIR: loads the content with the game's own loader and lists every
// problem, one a line as "file: entry: message". Exits 1 when there is any.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "content/content_loader.h"
#include "core/gm_config.h"

int main(int argc, char** argv) {
  CLI::App app{"Checks the game's content"};
  std::string dataDir;
  app.add_option("--data-dir", dataDir, "the game's share folder (holding data/, text/, art/)")->required();
  CLI11_PARSE(app, argc, argv);

  cardfort::ContentReport report;
  try {
    cardfort::Content content = cardfort::LoadContent(dataDir, report);
    cardfort::CheckContent(content, dataDir, report);
    cardfort::GMConfig config;
    cardfort::LoadGMConfig(dataDir, config, report);
  } catch (const std::exception& error) {
    // A folder that cannot be read at all is one problem, not a crash.
    report.Add(dataDir, "", error.what());
  }

  for (const auto& issue : report.issues) {
    fmt::print("{}: {}{}{}\n", issue.file, issue.entry, issue.entry.empty() ? "" : ": ", issue.message);
  }
  if (!report.issues.empty()) {
    fmt::print("{} problems\n", report.issues.size());
    return 1;
  }
  fmt::print("content ok\n");
  return 0;
}
