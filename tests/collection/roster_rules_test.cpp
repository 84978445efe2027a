/*
 * Calls the roster's text, cost, upgrade and party rules as plain functions, without building a
 * screen. The text cases pass in labels that carry their own index, so a result shows which label
 * was chosen as well as which value and colour. The upgrade case edits the saved data of the
 * fixture's game manager and runs ApplySavedLevels after changing a saved level and before the
 * check that depends on it. The party case works on a bare vector in which 999 marks an empty
 * slot.
 */
#include "collection/roster/roster_rules.h"
#include "collection/collection_texts.h"
#include "collection/roster/minion_detail_text.h"
#include "collection_fixture.h"

namespace cardfort::testing {
namespace {

roster::MinionLabels Labels() {
  roster::MinionLabels labels;
  // Both languages get the same word, so a wrong language index cannot fail these cases; a wrong
  // label index can, because "S13" comes only from entry 13.
  for (int i = 0; i < 20; ++i) labels.statusLangBOX.push_back({fmt::format("S{}", i), fmt::format("S{}", i)});
  labels.stsUpLang = {"UP", "UP"};
  return labels;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(RosterDetailText, ChangePartsFollowTheirRules) {
  EXPECT_EQ(roster::RisingChange("10", "10"), "  →  10");
  EXPECT_EQ(roster::RisingChange("10", "12"), "  →  <color=yellow>12</color>");
  // The two numbers decide the colour and the third argument is only the text to show: going from
  // 5 to 4 is a fall, so it turns red.
  EXPECT_EQ(roster::TwoWayChange(5, 4, "4"), "  →  <color=red>4</color>");
  EXPECT_EQ(roster::TwoWayChange(5, 5, "5"), "  →  5");
  // Without a gain the whole part vanishes, while the other forms still print the arrow and the
  // unchanged value.
  EXPECT_EQ(roster::GainChange(3, 3, "%"), "");
  EXPECT_EQ(roster::GainChange(3, 5, "sec"), " → <color=yellow>5sec</color>");
  // The range grows only on the level before a rank-up, and only when the next rank reaches further.
  EXPECT_EQ(roster::RangeChange({2, 2.5f, 3}, {11, 21}, 0, 10), "  →  <color=yellow>2.5</color>");
  // Level 9 leads to level 10, still below the threshold of 11, so the 2 of rank 0 is repeated
  // without colour.
  EXPECT_EQ(roster::RangeChange({2, 2.5f, 3}, {11, 21}, 0, 9), "  →  2");
  EXPECT_EQ(roster::RangeChange({2, 2, 3}, {11, 21}, 0, 10), "  →  2");
}

TEST(RosterDetailText, KindLinesAppearAtTheirLevels) {
  DB db;
  AddMonsters(db);
  roster::MinionLabels labels = Labels();
  MonsterDB snowmon = db.MD[6];
  snowmon.baseATKBool_N = false;
  snowmon.baseATKBool_M = true;
  std::string at10 = roster::MonsterStatusText(snowmon, 10, labels, 1);
  // The text for level 10 already announces what the next level brings, so these lines are present
  // at 10 and still absent at 9.
  EXPECT_TRUE(Has(at10, "S13 → <color=yellow>6sec</color>"));
  EXPECT_TRUE(Has(at10, "S12 → <color=yellow>2</color>"));
  EXPECT_FALSE(Has(roster::MonsterStatusText(snowmon, 9, labels, 1), "S13"));
  const MonsterDB& ninja = db.MD[8];
  // The S15 line goes through three states: absent at 19, highlighted at 20 as the coming gain,
  // and plain from 21 once it is owned.
  EXPECT_FALSE(Has(roster::MonsterStatusText(ninja, 19, labels, 1), "S15"));
  EXPECT_TRUE(Has(roster::MonsterStatusText(ninja, 20, labels, 1), "\n\n<color=yellow>S15</color>"));
  std::string at21 = roster::MonsterStatusText(ninja, 21, labels, 1);
  EXPECT_TRUE(Has(at21, "\nS15") && !Has(at21, "<color=yellow>S15"));
  // At the highest level nothing changes any more.
  std::string top = roster::MonsterStatusText(db.MD[0], 30, labels, 1);
  EXPECT_FALSE(Has(top, "→"));
  MonsterDB falling = db.MD[0];
  // The text for level 4 sets entry 4 against entry 5 of the table, so a 9 at index 5 reads as a
  // fall from 14 and must be red.
  falling.basePWN[5] = 9;
  EXPECT_TRUE(Has(roster::MonsterStatusText(falling, 4, labels, 1), "S1  14  →  <color=red>9</color>"));
}

TEST(RosterDetailText, LevelRowsTakeTheirPrefixesAndHeights) {
  DB db;
  AddMonsters(db);
  SubMonDB sub = db.subMD[2];
  sub.descriptionSPNum = {7};
  // Every row holds the same word, so the results below can differ only in their prefix.
  for (auto& d : sub.levelUpDescription) d = {"X", "X"};
  CollectionTexts texts;
  std::vector<LanguageText> table(CollectionText::Count);
  table[CollectionText::RankUpPrefix] = {"R:", "R:"};
  table[CollectionText::LevelPrefix] = {"(", "("};
  table[CollectionText::SpecialPrefix] = {"S:", "S:"};
  texts = CollectionTexts(table);
  EXPECT_EQ(roster::SubMonsterLevelDescription(sub, 21, texts, 1), "R:X");
  EXPECT_EQ(roster::SubMonsterLevelDescription(sub, 41, texts, 1), "R:X");
  EXPECT_EQ(roster::SubMonsterLevelDescription(sub, 7, texts, 1), "S:X");
  // A level that is neither a rank-up nor listed in descriptionSPNum takes the plain prefix. The
  // table supplies only the opening bracket; the function adds the closing one.
  EXPECT_EQ(roster::SubMonsterLevelDescription(sub, 8, texts, 1), "(X)");
  EXPECT_EQ(roster::MonsterLevelDescription(db.MD[0], 3, Labels(), 1), "UP");
  EXPECT_EQ(roster::LevelRowHeight("a\nb\nc"), 96);
  // Red marks a holding of 4 papers against a need of 5. For coins it is the price that turns red,
  // here 300 with 299 held.
  EXPECT_EQ(roster::PaperCostText(4, 5), "<color=red>4</color> / 5");
  EXPECT_EQ(roster::CoinCostText(300, 299), "<color=red>300</color>");
}

class RosterRules : public CollectionGMTest {};

TEST_F(RosterRules, LevelUpsSpendOnlyWhatIsThereAndNeedTheirTickets) {
  roster::ApplySavedLevels(*gm);
  // One coin short: refused, papers kept.
  gm->SD.monPaperBOX_SD[0] = 5;
  gm->SD.myMoney_Long = 99;
  EXPECT_EQ(roster::CheckMonsterUpgrade(*gm, 0), roster::Upgrade::NotEnough);
  gm->SD.myMoney_Long = 100;
  gm->SD.monLevelBOX_SD[0] = 10;
  roster::ApplySavedLevels(*gm);
  ASSERT_EQ(roster::CheckMonsterUpgrade(*gm, 0), roster::Upgrade::Ok);
  // The pair is the rank before and after the level. The price here is exactly the 100 coins and 5
  // papers held, which is why both stand at 0 afterwards.
  EXPECT_EQ(roster::UpgradeMonster(*gm, 0), (std::array<int, 2>{0, 1}));  // 10 → 11 opens the rank-up show
  EXPECT_EQ(gm->SD.myMoney_Long, 0);
  EXPECT_EQ(gm->SD.monPaperBOX_SD[0], 0);
  gm->SD.monLevelBOX_SD[0] = 30;
  roster::ApplySavedLevels(*gm);
  EXPECT_EQ(roster::CheckMonsterUpgrade(*gm, 0), roster::Upgrade::MaxLevel);
  // Sub-monster costs, and the ticket at level 20.
  EXPECT_EQ(roster::SubMonsterCost(9, 50), 180 + 50);
  EXPECT_EQ(roster::SubMonsterCost(10, 50), 300 + 50);
  EXPECT_EQ(roster::SubMonsterCost(20, 50), 600 + 50);
  gm->SD.subMonLevelBOX_SD[3] = 20;
  gm->SD.subMonPaperBOX_SD[3] = 3;
  gm->SD.myMoney_Long = 1000;
  roster::ApplySavedLevels(*gm);
  // Papers and coins already suffice: setting the flag alone turns the same state into Ok.
  EXPECT_EQ(roster::CheckSubMonsterUpgrade(*gm, 3), roster::Upgrade::NoTicket);
  gm->SD.subMonEVBoolBOX_SD[3] = true;
  ASSERT_EQ(roster::CheckSubMonsterUpgrade(*gm, 3), roster::Upgrade::Ok);
  EXPECT_EQ(roster::UpgradeSubMonster(*gm, 3), (std::array<int, 2>{0, 1}));
  EXPECT_TRUE(gm->SD.subMonEVBoolBOX_SD[3]);  // never consumed
}

TEST(RosterParty, SlotPressesPutInTakeOutOrSwap) {
  struct Case {
    int open, slot;
    std::vector<int> after;
  };
  // Starting from {4, 999}: entry 7 fills the empty slot 1 or replaces the 4 in slot 0; entry 4
  // pressed on slot 1 trades places with the empty mark, and pressed on its own slot it leaves the
  // party.
  const Case cases[] = {{7, 1, {4, 7}}, {7, 0, {7, 999}}, {4, 1, {999, 4}}, {4, 0, {999, 999}}};
  for (const Case& c : cases) {
    // EditParty changes the vector in place, so each case needs a fresh one.
    std::vector<int> party{4, 999};
    roster::EditParty(party, c.slot, c.open);
    EXPECT_EQ(party, c.after) << "open " << c.open << " slot " << c.slot;
  }
  // Swap mode: a slot, then the entry already in it, selects the entry and changes nothing.
  std::vector<int> party{4, 999};
  // The object remembers the last tap, so the order of these calls matters. EditParty would take
  // entry 4 out of its own slot; here it becomes the selection, and the next slot tap moves it.
  roster::PartyChange change;
  change.TapSlot(party, 0);
  EXPECT_EQ(change.TapEntry(party, 4), roster::PartyChange::Tap::Selected);
  EXPECT_EQ(change.SelectedEntry(), 4);
  EXPECT_EQ(party, (std::vector<int>{4, 999}));
  EXPECT_EQ(change.TapSlot(party, 1), roster::PartyChange::Tap::Assigned);
  EXPECT_EQ(party, (std::vector<int>{999, 4}));
}

}  // namespace
}  // namespace cardfort::testing
