/*
 * Checks the automatic options window against the settings in gm. Each test calls the window's
 * button handlers directly, then compares the boxes in gm with what the nodes, found by name,
 * show.
 */
#include "battle/flow/auto_option_window.h"

#include <gtest/gtest.h>

#include "core/battle_gm_fixture.h"
#include "core/gm.h"
#include "engine/support/headless_engine.h"
#include "engine/ui/label.h"

namespace cardfort::testing {
namespace {

class AutoOptionPage : public BattleGMTest {
 protected:
  void SetUp() override {
    BattleGMTest::SetUp();
    // Set before the window opens, because the number of usable monsters decides which buttons are
    // active.
    gm->usableMonsterSuu = 3;
    page = &engine.scene().Add<engine::Node>("autoOptionPage");
    window = &AutoOptionWindow::OpenIn(*page, engine.engine, *gm);
  }
  std::string Mark(int kind) const {
    // A missing node and one that is not a label both end as null here; "(none)" keeps them apart
    // from a label with an empty mark.
    auto* label = dynamic_cast<engine::Label*>(
        window->Find("OP_AutoMonsterButton:" + std::to_string(kind) + "/MarkText"));
    return label == nullptr ? "(none)" : label->Text();
  }

  engine::HeadlessEngine engine;
  engine::Node* page = nullptr;
  AutoOptionWindow* window = nullptr;
};

TEST_F(AutoOptionPage, AMonsterMarkStepsThroughPriorityAndTopPriorityAndBack) {
  struct Step {
    int mark;
    const char* shown;
  };
  // The marks go 0, 3, 4 and back to 0; the fourth tap shows that the cycle starts over.
  const Step steps[] = {{3, "\u25EF"}, {4, "\u25CE"}, {0, ""}, {3, "\u25EF"}};
  for (const Step& step : steps) {
    window->OP_AutoMonsterButton(1);
    EXPECT_EQ(gm->op_autoMonsterBOX[1], step.mark);
    EXPECT_EQ(Mark(1), step.shown);
  }
  EXPECT_EQ(gm->op_autoMonsterBOX[0], 0) << "only the tapped kind changes";
  // A mark outside the settings goes back to none; a kind outside them is ignored.
  gm->op_autoMonsterBOX[2] = 7;
  window->OP_AutoMonsterButton(2);
  EXPECT_EQ(gm->op_autoMonsterBOX[2], 0);
  // The size is the first index past the end and -1 the one before the start.
  window->OP_AutoMonsterButton(static_cast<int>(gm->op_autoMonsterBOX.size()));
  window->OP_AutoMonsterButton(-1);
}

TEST_F(AutoOptionPage, RulesAndTheAutomaticChoiceFlipAndAreStored) {
  // Declared bool, not auto: auto would keep a vector<bool> proxy that follows the flip, and the
  // comparison below would fail.
  const bool before = gm->op_autoOptionBOX[2];
  window->OP_AutoOptionButton(2);
  EXPECT_NE(gm->op_autoOptionBOX[2], before);
  const bool choice = gm->op_autoCardChoice;
  window->OP_autoCardChoiceButton();
  EXPECT_NE(gm->op_autoCardChoice, choice);

  // The stored settings read back as they were left.
  const std::vector<bool> rules = gm->op_autoOptionBOX;
  // Wiping the rules in memory means that a true flag found after loading came from the store.
  gm->op_autoOptionBOX.assign(rules.size(), false);
  gm->LoadOptionData();
  EXPECT_EQ(gm->op_autoOptionBOX, rules);
  EXPECT_NE(gm->op_autoCardChoice, choice);
}

TEST_F(AutoOptionPage, OnlyUsableMonstersHaveAButtonAndReopeningReusesThePage) {
  // Every button exists from the start; the usable count only switches them on, here for 0 to 2.
  for (int k = 0; k < AutoOptionWindow::kMonsterButtons; ++k) {
    engine::Node* button = window->Find("OP_AutoMonsterButton:" + std::to_string(k));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ActiveSelf(), k < 3) << k;
  }
  // Written straight into gm, past the window, so only the reopening can bring the mark to the
  // label.
  gm->op_autoMonsterBOX[0] = 4;
  gm->usableMonsterSuu = 4;
  EXPECT_EQ(&AutoOptionWindow::OpenIn(*page, engine.engine, *gm), window);
  EXPECT_TRUE(window->Find("OP_AutoMonsterButton:3")->ActiveSelf());
  EXPECT_EQ(Mark(0), "\u25CE") << "a mark set elsewhere shows when the page opens";
}

}  // namespace
}  // namespace cardfort::testing
