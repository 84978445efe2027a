/*
 * Keeps one process-wide hook and passes it each announced step; null means no hook.
 */
#include "engine/storage/file_steps.h"

namespace cardfort::engine {
namespace {
FileStepHook stepHook = nullptr;
}

void SetFileStepHook(FileStepHook hook) { stepHook = hook; }

void AnnounceFileStep(std::string_view step) {
  if (stepHook != nullptr) stepHook(step);
}

}  // namespace cardfort::engine
