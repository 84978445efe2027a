/*
 * Builds a saved game at a chosen point of progress by passing the game's real first start through
 * a Driver, then overwriting fields of the record in memory and saving it. The fill helpers write
 * straight into gm.SD and take level caps, stage counts and stone ids from the loaded content. A
 * first start, registration or save that fails ends in a runtime_error.
 */
#include "playtest/monkey/records.h"

#include <algorithm>
#include <stdexcept>

#include "core/gm.h"
#include "engine/engine.h"
#include "playtest/driver.h"

namespace cardfort::monkey {
namespace {

// At 30 frames a second this is one minute. Each first-run control, and the wait to leave the
// title, gets this budget anew.
constexpr int kStartFrames = 1800;  // the title's start-up and the first registration, with room

// The highest chapter whose stage has been cleared, less `pending`: that many cutscenes wait.
int ChapterFor(const GM& gm, int finishStage, int pending) {
  // Taking the maximum means the table need not be sorted. If chapters 1, 2 and 3 ended at stages
  // 5, 15 and 30, stage 24 would give 2, and one pending would leave 1.
  int chapter = 0;
  for (const auto& record : gm.db.tutorialData)
    if (record.finStage <= finishStage) chapter = std::max(chapter, record.num);
  return std::max(0, chapter - pending);
}

// A level the content allows the kind.
int MonsterLevel(const GM& gm, int kind, int wanted) {
  // The length of the kind's experience table is the cap: 12 wanted with 10 entries gives 10.
  return std::min<int>(wanted, static_cast<int>(gm.db.MD[kind].requiredExp.size()));
}
int SubMonsterLevel(const GM& gm, int kind, int wanted) {
  return std::min<int>(wanted, static_cast<int>(gm.db.subMD[kind].requiredExp.size()));
}

// Stones of the lower rarities, a few of every `step`th kind.
void AddStones(GM& gm, int topRarity, int step, int count) {
  for (int rarity = 0; rarity <= topRarity; ++rarity) {
    const auto& ids = gm.stoneListBOX[rarity];
    // Step 3 over 8 ids takes indexes 0, 3 and 6. The step must be above 0 or the loop cannot
    // advance.
    for (std::size_t i = 0; i < ids.size(); i += step) {
      gm.SD.stoneInventory[ids[i]] = count;
      gm.SD.stoneObtainedHistory[ids[i]] = true;
    }
  }
}

// Some way into the story: eight kinds levelled, the first sub-monsters, a chapter waiting.
void FillMid(GM& gm) {
  SaveData& sd = gm.SD;
  sd.finishStage = 24;
  sd.finishChapter = ChapterFor(gm, sd.finishStage, 1);
  sd.finishStageTotal = 45;
  sd.finishStageStarBOX = {3, 3, 2, 0, 3, 0};
  sd.playerLevelSD = 14;
  sd.playerEnergy = 60;
  sd.myMoney_Long = 60'000;
  sd.moneyTotal_Long = 240'000;
  sd.myJem = 4'000;
  sd.legendPiece = 20;
  sd.legendPieceTotal = 40;
  sd.stoneGachaSuu = 3;
  // Levels fall from 12 for kind 0 to 5 for kind 7, before the cap.
  for (int k = 0; k < 8; ++k) sd.monLevelBOX_SD[k] = MonsterLevel(gm, k, 12 - k), sd.monPaperBOX_SD[k] = 150;
  for (int s = 0; s < 5; ++s)
    sd.subMonBoolBOX_SD[s] = true, sd.subMonLevelBOX_SD[s] = SubMonsterLevel(gm, s, 5),
    sd.subMonPaperBOX_SD[s] = 40;
  std::fill(sd.equipLevelBOX_SD.begin(), sd.equipLevelBOX_SD.end(), 8);
  std::fill(sd.equipPaperBOX_SD.begin(), sd.equipPaperBOX_SD.end(), 100);
  sd.killEnemy_Long = sd.weekKillEnemy_Long = 5'000;
  AddStones(gm, 2, 3, 3);
}

// The story done and every stage cleared; everything levelled and a full inventory.
void FillLate(GM& gm) {
  SaveData& sd = gm.SD;
  sd.finishStage = static_cast<int>(gm.db.stageData.size()) - 1;
  sd.finishChapter = ChapterFor(gm, sd.finishStage, 0);
  sd.finishStageTotal = 400;
  sd.finishStageStarBOX = {3, 3, 3, 3, 3, 0};
  sd.playerLevelSD = 60;
  sd.playerEnergy = 120;
  sd.myMoney_Long = 500'000'000;
  sd.moneyTotal_Long = 2'000'000'000;
  sd.myJem = 60'000;
  sd.legendPiece = 500;
  sd.legendPieceTotal = 900;
  sd.stoneGachaSuu = 40;
  for (int k = 0; k < static_cast<int>(gm.db.MD.size()); ++k)
    sd.monLevelBOX_SD[k] = MonsterLevel(gm, k, 28), sd.monPaperBOX_SD[k] = 2'000;
  for (int s = 0; s < static_cast<int>(gm.db.subMD.size()); ++s)
    sd.subMonBoolBOX_SD[s] = true, sd.subMonLevelBOX_SD[s] = SubMonsterLevel(gm, s, 25),
    sd.subMonPaperBOX_SD[s] = 500;
  std::fill(sd.equipLevelBOX_SD.begin(), sd.equipLevelBOX_SD.end(), 60);
  std::fill(sd.equipPaperBOX_SD.begin(), sd.equipPaperBOX_SD.end(), 3'000);
  sd.killEnemy_Long = 400'000;
  sd.weekKillEnemy_Long = 30'000;
  AddStones(gm, 6, 1, 6);
}

}  // namespace

RecordAge RecordAgeNamed(const std::string& name) {
  // Matching through NameOf keeps one spelling for both directions; a new age must join this list
  // as well as the switch.
  for (RecordAge age : {RecordAge::New, RecordAge::Mid, RecordAge::Late})
    if (name == NameOf(age)) return age;
  throw std::invalid_argument("a record is new, mid or late, not " + name);
}

const char* NameOf(RecordAge age) {
  switch (age) {
    case RecordAge::New:
      return "new";
    case RecordAge::Mid:
      return "mid";
    case RecordAge::Late:
      return "late";
  }
  return "?";
}

void MakeRecord(GameOptions options, RecordAge age) {
  std::filesystem::create_directories(options.dataDir);
  // The game is not started and nothing is deleted, so the folder stands for a new player only if
  // it held no record before.
  if (age == RecordAge::New) return;
  playtest::Driver driver(options);
  GM& gm = driver.game().GameManager();
  driver.game().Engine().SetDrawing(false);
  // The first-run windows, as a new player passes them.
  const char* const kFirstRun[] = {"TapStartButton", "LanguageWindowOK", "TermWindowOK", "firstInputField"};
  for (const char* control : kFirstRun) {
    if (!driver.Execute(std::string("until ") + control + " " + std::to_string(kStartFrames))
             .value("ok", false) ||
        !driver.Execute(std::string("tap ") + control).value("ok", false))
      throw std::runtime_error(std::string("the first start never offered ") + control);
  }
  // The last tap above was on firstInputField, which is to take this text. These two answers are
  // not read; the check after the loop decides whether a record came of them.
  driver.Execute("type Mirel");
  driver.Execute("tap NameOK");
  // The name makes the record and registers the player; then the game leaves the title.
  for (int i = 0; i < kStartFrames && driver.game().Engine().Scenes().CurrentName() == "TitleScene"; ++i)
    driver.Frame();
  // The loop also ends when its frames run out, so the record itself is checked, and the message
  // names the scene reached.
  if (!gm.SDLoadFin || gm.SD.playerIdSD.empty())
    throw std::runtime_error("the first start did not make and register a record (" +
                             driver.game().Engine().Scenes().CurrentName() + ")");
  // The fillers run after registration and leave playerIdSD alone, so the saved record keeps the
  // id it was registered with.
  if (age == RecordAge::Mid) FillMid(gm);
  if (age == RecordAge::Late) FillLate(gm);
  gm.DataSave();
  if (gm.LastSaveError) throw std::runtime_error("the record was not saved: " + *gm.LastSaveError);
  driver.Finish();
}

}  // namespace cardfort::monkey
