/*
 * Checks that replacing a file leaves either the old contents or the new, and that reading tells
 * an absent file from an oversized one. Writes meant to be cut off or to fail run in forked
 * children, which report through their exit status, while the parent inspects what is left on
 * disk.
 */
#include "engine/storage/atomic_file.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/file_steps.h"
#include "support/temp_folder.h"

namespace cardfort::engine {
namespace {

int stepsLeft = 0;
void DieAtCountedStep(std::string_view) {
  // With a count of 2, two steps pass and the third ends the process. _exit skips destructors and
  // exit handlers, so nothing tidies up after the cut.
  if (--stepsLeft < 0) ::_exit(0);
}

// Runs `work` in a child that is cut off at its n-th file step; returns whether it finished.
template <typename Work>
bool RunCutAt(int step, Work work) {
  pid_t child = ::fork();
  if (child == 0) {
    stepsLeft = step;
    // Set after the fork, so the parent's own writes are never cut.
    SetFileStepHook(DieAtCountedStep);
    work();
    ::_exit(3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 3;
}

TEST(WriteFileAtomically, ACutAtAnyStepLeavesTheOldOrTheNewFile) {
  TempFolder folder;
  const auto file = folder / "data.bin";
  const std::string before(5000, 'a'), after(70000, 'b');
  bool finished = false;
  // The cut moves one step later each round until a child finishes, so the number of steps need
  // not be known here.
  for (int step = 0; !finished; ++step) {
    WriteFileAtomically(file, before);
    finished = RunCutAt(step, [&] { WriteFileAtomically(file, after); });
    std::string now = ReadWholeFile(file, 1 << 20).value();
    EXPECT_TRUE(now == before || now == after) << "cut at step " << step;
    if (finished) {
      EXPECT_EQ(now, after);
    }
  }
}

TEST(WriteFileAtomically, AFullDiskFailsAndKeepsTheOldFile) {
  TempFolder folder;
  const auto file = folder / "data.bin";
  WriteFileAtomically(file, "old contents");
  pid_t child = ::fork();
  if (child == 0) {
    // Writing past the size limit raises this signal, which would kill the child; ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      WriteFileAtomically(file, std::string(50000, 'x'));
    } catch (const FileError&) {
      ::_exit(7);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7);
  EXPECT_EQ(ReadWholeFile(file, 100).value(), "old contents");
  EXPECT_FALSE(std::filesystem::exists(folder / "data.bin.tmp"));
}

TEST(ReadWholeFile, TellsMissingFromTooLong) {
  TempFolder folder;
  EXPECT_FALSE(ReadWholeFile(folder / "none", 10).has_value());
  WriteFileAtomically(folder / "big", std::string(11, 'x'));
  EXPECT_THROW(ReadWholeFile(folder / "big", 10), FileError);
}

}  // namespace
}  // namespace cardfort::engine
