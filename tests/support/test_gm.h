#pragma once

#include <filesystem>
#include <memory>
#include <utility>

#include "core/gm.h"

namespace cardfort::testing {

// A game manager on `folder` with the tests' save password, set up as at the start of a run.
inline std::unique_ptr<GM> StartTestGM(const std::filesystem::path& folder, Content content,
                                       GMConfig config = {}) {
  config.dataFolder = folder;
  if (config.EncryptionPassword.empty()) config.EncryptionPassword = "test password";
  auto gm = std::make_unique<GM>(std::move(config), std::move(content));
  gm->GMInit();
  return gm;
}

// A new player's record that may be saved: the start-up's version check has answered.
inline void StartNewGame(GM& gm) {
  gm.InitSaveDataIfNeeded();
  gm.TitleInitFinish(InitStep::VersionChecked);
}

}  // namespace cardfort::testing
