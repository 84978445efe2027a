#pragma once

#include <string_view>

namespace cardfort::engine {

// Every operation that changes a file on disk announces itself here first ("open", "write", "sync",
// "rename", "sync-folder", "remove"). Crash tests install a hook that ends the process at a chosen
// step; the game never installs one.
using FileStepHook = void (*)(std::string_view step);

void SetFileStepHook(FileStepHook hook);
void AnnounceFileStep(std::string_view step);

}  // namespace cardfort::engine
