/*
 * Plays typed comments frame by frame in a headless scene and compares the label's text after each
 * frame. The first character appears during the call, and later ones follow as their waits run out
 * at 30 frames a second. Language sets the letter wait, and a paused time scale holds back all but
 * the realtime variant.
 */
#include "core/messages.h"

#include <gtest/gtest.h>

#include "core/hooks.h"
#include "engine/support/headless_engine.h"
#include "engine/ui/label.h"

namespace cardfort {
namespace {

class CountingSounds : public UiSounds {
 public:
  void PlaySE3_UI(int number) override { played.push_back(number); }
  void VolumeCheck() override {}
  std::vector<int> played;
};

// Members are built in order of declaration, so the engine, language and sounds exist before
// Messages takes them, and outlive it. The scene owns the label behind `text`.
class Comments : public ::testing::Test {
 protected:
  Comments() : messages(language, soundsPointer) {
    messages.commentHost = &headless.scene().Add<engine::Node>("GM");
    text = &headless.scene().Add<engine::Label>();
  }
  // The text after each of `frames` frames.
  std::vector<std::string> Run(int frames) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      headless.Frames(1);
      seen.push_back(text->Text());
    }
    return seen;
  }
  engine::HeadlessEngine headless;
  int language = 0;
  CountingSounds sounds;
  UiSounds* soundsPointer = &sounds;
  Messages messages;
  engine::Label* text;
};

TEST_F(Comments, TypeCharacterByCharacterWithPausesAfterStops) {
  messages.CommentMethod(text, "a\u3001b", true);
  EXPECT_EQ(text->Text(), "a") << "the first character shows at once";
  auto seen = Run(16);
  // 0.1 s for the letter (3 frames), 0.3 s for the comma (9 frames), then the last letter.
  EXPECT_EQ(seen[1], "a");
  // seen[i] is the text after frame i + 1: the comma comes with frame 3, the last letter with
  // frame 3 + 9 = 12.
  EXPECT_EQ(seen[2], "a\u3001");
  EXPECT_EQ(seen[10], "a\u3001");
  EXPECT_EQ(seen[11], "a\u3001b");
  // The two sounds belong to the letters; the comma makes none.
  EXPECT_EQ(sounds.played, (std::vector<int>{UiSound::Normal, UiSound::Normal}));
}

TEST_F(Comments, TypeFasterInEnglishAndSpacesSilentlyAFrameEach) {
  // Messages sees this change although it was built with 0.
  language = 1;
  messages.CommentMethod(text, "ab", true);
  auto seen = Run(2);
  EXPECT_EQ(seen[0], "a") << "an English letter waits 0.04 s, so two frames";
  EXPECT_EQ(seen[1], "ab");
  sounds.played.clear();
  messages.CommentMethod(text, "  ", true);
  seen = Run(1);
  EXPECT_EQ(seen[0], "  ");
  EXPECT_TRUE(sounds.played.empty());
  messages.CommentMethod(text, "", true);
  EXPECT_EQ(text->Text(), "");
}

TEST_F(Comments, ALaterCommentStopsTheTrackedOneAndGameTimeWaitsWhilePaused) {
  messages.CommentMethod(text, "abcdef", false);
  Run(2);
  // Had the first comment gone on typing, it would have overwritten "xy" within these ten frames.
  messages.CommentMethod(text, "xy", false);
  Run(10);
  EXPECT_EQ(text->Text(), "xy");

  headless.engine.SetTimeScale(0);
  messages.CommentMethod(text, "pq", false);
  Run(10);
  EXPECT_EQ(text->Text(), "p");
  messages.CommentMethodRealtime(text, "rs", false);
  Run(10);
  EXPECT_EQ(text->Text(), "rs");
}

TEST_F(Comments, EndQuietlyWhenTheirTextIsGone) {
  messages.CommentMethod(text, "a long comment", false);
  // The frames that follow pass the next letter's wait, so the typing has to notice that its label
  // is gone.
  text->Destroy();
  headless.Frames(30);
  messages.CommentMethod(nullptr, "ignored", false);
  SUCCEED();
}

}  // namespace
}  // namespace cardfort
