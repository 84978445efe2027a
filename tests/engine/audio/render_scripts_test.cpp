/*
 * Runs the build's two render scripts on small sources, one good of each kind and several broken
 * in one way each. The script's exit status and the presence of the output file must both agree
 * with what the table expects. Each table row is a test of its own.
 */
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

// The asset build must stop on a broken tune or recipe rather than ship silence or noise.
namespace cardfort {
namespace {

struct Source {
  const char* what;
  const char* script;
  const char* extension;
  const char* text;
  bool renders;
};

// The smallest valid tune: two bars of 4/4 counted in eighths, each adding up to 8, with a loop
// length of 2 that matches.
constexpr const char* kTune =
    "X:1\nT:t\n% loop: 2 bars\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI program 0\nc2e2g2e2 | c8 |\n";

// Each failing tune differs from the plain one in a single respect: a bar of 6 eighths instead of
// 8, a loop of 9 bars over 2 written, or no loop line at all. The effects do the same with level
// and wording.
const Source kSources[] = {
    {"a plain effect", "render-sound", ".sox", "part 0 synth 0.2 sine 440 fade h 0.01 0.2 0.1\n", true},
    {"a silent effect", "render-sound", ".sox", "part 0 synth 0.2 sine 440 gain -90\n", false},
    {"an effect that clips", "render-sound", ".sox", "part 0 synth 0.2 sine 440 gain 12\n", false},
    {"a recipe line it does not know", "render-sound", ".sox", "parts 0 synth 0.2 sine 440\n", false},
    {"a voice setting it does not know", "render-sound", ".sox", "babble pitch=100 volume=3\n", false},
    {"a plain tune", "render-music", ".abc", kTune, true},
    {"a tune whose bar is short", "render-music", ".abc",
     "X:1\nT:t\n% loop: 2 bars\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\nc2e2g2e2 | c6 | c8 |\n", false},
    {"a tune that miscounts its loop", "render-music", ".abc",
     "X:1\nT:t\n% loop: 9 bars\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\nc2e2g2e2 | c8 |\n", false},
    {"a tune without its loop length", "render-music", ".abc",
     "X:1\nT:t\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\nc2e2g2e2 | c8 |\n", false},
};

class RenderScript : public ::testing::TestWithParam<Source> {};

TEST_P(RenderScript, FailsLoudlyOnABrokenSource) {
  const Source& source = GetParam();
  TempFolder folder;
  const auto input = folder / (std::string("in") + source.extension);
  const auto output = folder / "out.ogg";
  std::ofstream(input) << source.text;
  // The paths are quoted for the shell, and the scripts' error text is dropped because the
  // failures are expected.
  const std::string command = std::string(CARDFORT_BUILD_TOOLS) + "/" + source.script + " '" +
                              input.string() + "' '" + output.string() + "' 2>/dev/null";
  const bool rendered = std::system(command.c_str()) == 0;
  EXPECT_EQ(rendered, source.renders) << source.what;
  // A failed render must leave no file behind, or a later step could take a partial one for a
  // finished clip.
  EXPECT_EQ(std::filesystem::exists(output), source.renders) << source.what;
}

INSTANTIATE_TEST_SUITE_P(Sources, RenderScript, ::testing::ValuesIn(kSources));

}  // namespace
}  // namespace cardfort
