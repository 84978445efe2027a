// The introduction with its bosses and tip, the tutorial battle, the lord's comments and pop-ups.
#include <algorithm>

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_sounds.h"
#include "battle/flow/player.h"
#include "core/battle_setup.h"
#include "core/gm.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace cardfort {
namespace {

// Plays the presentation before a battle while the pools fill beside it, and offers or starts the
// battle when the later of the two has ended. The tutorial battle goes another way: `EventStart`
// swaps a prepared record into `gm_.SD`, blocks saving and starts by a timer, and
// `EventBattleLast` puts the real record back before progress is stored. The remaining code drives
// the lord's bubble, the pop-ups, the menu and the numbers through `screen_`, which may be null.
// Pop-ups and the menu pause the battle, and closing them resumes it unless a board is waiting.
const engine::Vec2 kIntroBossAt{-3.3f, 2.7f};
const engine::Vec2 kIntroSilhouetteAt{0, 4};
// The least length of the presentation in seconds, counted from the start of its music.
constexpr double kPresentation = 10.5;

// The tutorial battle's team: levels and rows that it lends the record for its length.
constexpr int kTutorialMonsters[] = {0, 6, 3};
// The last chapter of the tutorial battle: its end finishes it, and a player who has finished it is
// playing the battle again.
constexpr int kTutorialBattleLastChapter = 5;

}  // namespace

void BattleManager::BattleAwakeStart() {
  // Both flags go up before either sequence runs, because `BattleAwakeFinish` takes a lowered flag
  // as a finished sequence.
  battleAwakeTimeBool = true;
  enemyInstantiateBool = true;
  TipsEdit();
  if (gm_.battleMode == 1)
    Run(BattleAwake_event());
  else
    Run(BattleAwake());
  Run(BattleAwakeEnemyInstantiate());
}

void BattleManager::TipsEdit() {
  const auto& tips = gm_.db.tipsBOX;
  if (tips.empty() || screen_ == nullptr) return;
  const auto& tip = tips[gm_.random.Below(static_cast<int>(tips.size()))];
  screen_->ShowTip(gm_.ReturnText(tip.title), gm_.ReturnTextArea(tip.description));
}

engine::Step BattleManager::BattleAwake() {
  if (GetEngine() != nullptr) GetEngine()->SetTimeScale(1);
  co_await engine::Seconds(1);
  const int count = StageBossCount();
  for (int i = 0; i < count; ++i) {
    const StageBoss* boss = StageBossAt(i);
    const EnemyDB* enemy = boss->bossEnemy >= 0 && boss->bossEnemy < static_cast<int>(gm_.db.ED.size())
                               ? &gm_.db.ED[boss->bossEnemy]
                               : nullptr;
    // A null is pushed for a boss without a valid enemy, so that `introFigures_[i]` still belongs
    // to boss i in the loop below.
    introFigures_.push_back(enemy != nullptr ? units_.CreateIntroFigure(enemy->prefab, kIntroBossAt, false)
                                             : nullptr);
  }
  sounds_.PlayBGM(6);
  const double began = GetEngine() != nullptr ? GetEngine()->Time().scaledTime : 0;
  for (int i = 0; i < count; ++i) {
    if (introFigures_[i] != nullptr) units_.IntroWalkOn(*introFigures_[i]);
    co_await engine::Seconds(2);
    const StageBoss* boss = StageBossAt(i);
    if (boss != nullptr && boss->bossEnemy >= 0 && boss->bossEnemy < static_cast<int>(gm_.db.ED.size()) &&
        screen_ != nullptr) {
      const EnemyDB& enemy = gm_.db.ED[boss->bossEnemy];
      screen_->ShowIntroBoss(gm_.ReturnText(enemy.enemyName), gm_.ReturnTextArea(enemy.enemyFeature));
    }
    co_await engine::Seconds(1);
  }
  co_await engine::Seconds(3);
  // Without an engine there is no clock to read, so the full length is assumed and no wait is
  // added.
  const double spent = GetEngine() != nullptr ? GetEngine()->Time().scaledTime - began : kPresentation;
  // Each boss takes 3 seconds and the end another 3. One boss makes 6, so 4.5 are added; three
  // make 12 and nothing is added.
  if (spent < kPresentation) co_await engine::Seconds(kPresentation - spent);
  battleAwakeTimeBool = false;
  BattleAwakeFinish();
}

engine::Step BattleManager::BattleAwake_event() {
  if (GetEngine() != nullptr) GetEngine()->SetTimeScale(1);
  co_await engine::Seconds(1);
  const int count = StageBossCount();
  const StageBoss* last = StageBossAt(count - 1);
  const EnemyDB* enemy =
      last != nullptr && last->bossEnemy >= 0 && last->bossEnemy < static_cast<int>(gm_.db.ED.size())
          ? &gm_.db.ED[last->bossEnemy]
          : nullptr;
  // An event shows only its last boss, standing as a silhouette, so nothing has to walk on.
  if (enemy != nullptr)
    introFigures_.push_back(units_.CreateIntroFigure(enemy->prefab, kIntroSilhouetteAt, true));
  sounds_.PlayBGM(7);
  co_await engine::Seconds(2);
  if (enemy != nullptr && screen_ != nullptr)
    screen_->ShowIntroBoss(gm_.ReturnText(enemy->enemyName), gm_.ReturnTextArea(enemy->enemyFeature));
  co_await engine::Seconds(1);
  // The waits of 2 and 1 seconds since the music began are taken off, which leaves 7.5 and the
  // same total.
  co_await engine::Seconds(kPresentation - 3);
  battleAwakeTimeBool = false;
  BattleAwakeFinish();
}

engine::Step BattleManager::BattleAwakeEnemyInstantiate() {
  // Waits at least one frame, then for as long as the battle setup is still marked as running.
  do {
    co_await engine::NextFrame();
  } while (gm_.battleInitGMBool);
  // Filling starts from the front of the pool again, over entries that may be there already.
  _enemyObjNumNow = 0;
  for (int w = 1; w <= gameClearWave; ++w) {
    engine::Step wave = EnemyInstantiate(w);
    // Each wave is finished before the next begins. `EnemySpawn` takes enemies purely by position,
    // so the pool has to lie in wave order.
    co_await wave;
    engine::LogDebug("wave {} 予定 {} 生成 {}", w, waveEnemyCountBOX[w], _enemyObjNumNow);
  }
  engine::Step bosses = BossInstantiate();
  co_await bosses;
  co_await engine::Frames(3);
  enemyInstantiateBool = false;
  BattleAwakeFinish();
}

void BattleManager::BattleAwakeFinish() {
  // Both sequences call this on ending. The first finds the other flag still up and leaves; the
  // second goes on.
  if (battleAwakeTimeBool || enemyInstantiateBool) {
    engine::LogDebug("BattleAwakeFinish: waiting for the other sequence");
    return;
  }
  if (eventBool) return;  // the tutorial battle starts by its own timer
  if (gm_.op_battleStartAuto) {
    BattleStart();
  } else if (screen_ != nullptr) {
    screen_->ShowStartButton(true);
    screen_->ShowIntro(true, gm_.language == 0 ? "タップで\nバトル開始" : "Tap\nBattle Start", {});
  }
}

void BattleManager::B_BattleStartButton() {
  // The same gate as in `BattleAwakeFinish`, so an early tap cannot start a battle whose pools are
  // still filling.
  if (battleAwakeTimeBool || enemyInstantiateBool) return;
  BattleStart();
}

void BattleManager::HideIntroFigures() {
  for (Enemy* figure : introFigures_)
    if (figure != nullptr) units_.HideIntroFigure(*figure);
  introFigures_.clear();
}

// --- The tutorial battle ---------------------------------------------------------------------------

void BattleManager::EventStart() {
  // No save may hold the tutorial's borrowed record: save the real one first, keep it, and refuse
  // every save until it is back.
  gm_.DataSave();
  // The copy must be taken after the save and before the levels and rows below are overwritten.
  realRecord_ = gm_.SD;
  realFastChoice_ = gm_.op_autoChoiceFast;
  realAutoSave_ = gm_.AutoSaveOnPauseQuit;
  // Read from the real record now, because the tutorial changes chapters while the borrowed one is
  // in place.
  tutorialReplayed_ = gm_.SD.finishChapter >= kTutorialBattleLastChapter;
  recordBorrowed_ = true;
  // The earlier value is kept rather than assumed to be true, and `RestoreTutorialRecord` hands
  // back exactly that.
  savesAllowedBefore_ = gm_.SDLoadFin;
  gm_.SDLoadFin = false;
  gm_.AutoSaveOnPauseQuit = false;

  auto& levels = gm_.SD.monLevelBOX_SD;
  auto& rows = gm_.SD.monFormationBOX_SD;
  eventTmpIntBOX = {levels[0], levels[3], levels[6], rows[0], rows[3], rows[6], rows[1]};
  gm_.SaveDataInitSet();
  levels[0] = 11;
  levels[3] = 10;
  levels[6] = 10;
  rows[0] = 1;
  rows[1] = 999;
  rows[3] = 1;
  rows[6] = 1;
  gm_.startMonster = 0;
  gm_.op_autoChoiceFast = true;
  BMInit();
  // The tutorial places its own team.
  for (int kind : kTutorialMonsters) MonsterSpawn(kind);
  ListCardAddMonster(gm_, 6);
  ListCardAddMonster(gm_, 3);
  enemyInstantiateBool = true;
  // No presentation is played here, so only the pool filling is still outstanding.
  battleAwakeTimeBool = false;
  Run(BattleAwakeEnemyInstantiate());
  if (GetEngine() != nullptr) {
    GetEngine()->SetTimeScale(1);
    // Starts after three scaled seconds whether or not the pools are full; `EnemySpawn` copes with
    // an enemy that is not there yet.
    GetEngine()->Steps().Invoke(*this, 3, engine::Clock::Scaled, [this] { BattleStart(); });
  }
}

void BattleManager::RestoreTutorialRecord() {
  // Makes a second call harmless: without a borrowed record, the player's current one would be
  // overwritten by an old copy.
  if (!recordBorrowed_) return;
  recordBorrowed_ = false;
  // The real record is back before `SDLoadFin` is restored below, so saving is never allowed while
  // the tutorial's values are in place.
  gm_.SD = realRecord_;
  gm_.equipStoneBOX = nullptr;
  gm_.EquipStonePresetInit();
  gm_.op_autoChoiceFast = realFastChoice_;
  gm_.SDLoadFin = savesAllowedBefore_;
  gm_.AutoSaveOnPauseQuit = realAutoSave_;
  // The pop-ups moved the chapter on; a player past the tutorial goes on from where the story stands,
  // so that no later battle takes itself for a tutorial one.
  if (tutorialReplayed_) gm_.nowChapter = gm_.SD.finishChapter + 1;
  MonsterLevelInsert(gm_);
}

engine::Step BattleManager::EventBattleLast(int mode) {
  // Victory and the skip button can both lead here; only the first gets through, so the chapter is
  // not finished twice.
  if (tutorialLeaving_) co_return;
  tutorialLeaving_ = true;
  Pause();
  if (mode == 0) LordCommentOn_Event(0, Lang(BattleText::TutorialEnd));
  // Comes before the waits and before `ChapterFinish`, so progress is written to the real record
  // and not to the borrowed one.
  RestoreTutorialRecord();
  // Mode 0 leaves the closing line on screen for as long as its bubble lasts; the skip button
  // passes 1 and leaves without it.
  if (mode == 0) co_await engine::RealSeconds(7);
  while (gm_.save_ing || gm_.save_Load_ing) co_await engine::NextFrame();
  // The fast card choice is already the player's own again.
  if (!tutorialReplayed_) {
    // Someone who skips in chapter 2 is lifted to 5, so that `ChapterFinish` closes the whole
    // tutorial battle. A player who replays it is left out of this block and keeps the chapter
    // already restored.
    if (gm_.nowChapter < kTutorialBattleLastChapter) gm_.nowChapter = kTutorialBattleLastChapter;
    gm_.ChapterFinish();
    if (gm_.SD.finishChapter == kTutorialBattleLastChapter) gm_.SaveDataInitSet();
  }
  gm_.AutoSaveOnPauseQuit = true;
  gm_.op_first = true;
  co_await engine::NextFrame();
  tutorialDone_ = true;
  Scene_ToHomeScene();
}

void BattleManager::Menu_SkipButton() {
  // The flag is dropped without `ReStart`, since the battle is about to be left and stays paused.
  menuOpen = false;
  Run(EventBattleLast(1));
}

void BattleManager::eventPopPause() {
  Pause();
  popUpOpen = true;
  const auto& chapters = gm_.db.tutorialData;
  if (screen_ != nullptr && gm_.nowChapter >= 0 && gm_.nowChapter < static_cast<int>(chapters.size())) {
    const auto& chapter = chapters[gm_.nowChapter];
    screen_->ShowPopUp(
        true, gm_.ReturnText(chapter.title),
        chapter.description.empty() ? std::string() : gm_.ReturnTextArea(chapter.description[0]));
  }
}

void BattleManager::eventPopRestart() {
  // A second tap would otherwise finish one chapter too many.
  if (!popUpOpen) return;
  sounds_.UiSound(UiSound::Normal);
  gm_.ChapterFinish();
  popUpOpen = false;
  if (screen_ != nullptr) screen_->ShowPopUp(false, {}, {});
  // `eventNoStart` holds for one pop-up only: it is used up here, and the board underneath resumes
  // the battle later.
  if (!eventNoStart)
    ReStart();
  else
    eventNoStart = false;
}

// --- The lord's comment ----------------------------------------------------------------------------

void BattleManager::CommentPlace() {
  // The lord is kind 0. He is looked for in the left slot, then in the right one, where the bubble
  // is mirrored; if he is not in the party, it takes a place of its own.
  const auto& party = gm_.SD.subMonNumBOX_SD;
  if (!party.empty() && party[0] == 0) {
    commentAt_ = {-3, -4.7f}, commentMirrored_ = false;
  } else if (party.size() > 1 && party[1] == 0) {
    commentAt_ = {3, -4.7f}, commentMirrored_ = true;
  } else {
    commentAt_ = {-1.5f, -5.5f}, commentMirrored_ = false;
  }
}

void BattleManager::LordCommentOn() {
  if (battleMode == 1 && battleStageBM == 0) return;
  CommentPlace();
  const bool repeat = SayStageLine();
  // The raised number goes to the hiding step as its ticket, which makes the tickets of earlier
  // comments void.
  Run(CommentBubbleHide(repeat, ++commentNumber_));
}

// Says the stage's own line, or a random one; true when the stage has its own line (a normal stage's
// line can be heard again).
bool BattleManager::SayStageLine() {
  std::string line;
  std::string clip;
  bool repeat = false;
  // A normal stage's line comes first, then an event's; the random lines are used only when
  // neither has one.
  if (const StageDB* s = NormalStage(); s != nullptr && s->commentBool) {
    line = gm_.ReturnTextArea(s->commentText), clip = s->commentClip.name, repeat = true;
  } else if (const Stage_EventDB* e = EventStage(); e != nullptr && e->commentBool) {
    line = gm_.ReturnTextArea(e->commentText), clip = e->commentClip.name;
  } else {
    const auto& lines = battleMode == 1 ? randomComment_Event_ : randomComment_;
    if (!lines.empty()) {
      const auto& pick = lines[gm_.random.Below(static_cast<int>(lines.size()))];
      line = gm_.ReturnTextArea(pick.text), clip = pick.clip.name;
    }
  }
  // With no line to say (no stage line and no random lines) the bubble stays hidden rather than empty.
  if (screen_ != nullptr) screen_->ShowComment(!line.empty(), line, commentAt_, commentMirrored_);
  // The voice option silences the clip alone; the text has been shown already.
  if (gm_.op_Voice && !clip.empty()) sounds_.PlayClip(clip);
  return repeat;
}

engine::Step BattleManager::CommentBubbleHide(bool special, int number) {
  // Real time, so the bubble also disappears while the battle is paused.
  co_await engine::RealSeconds(7);
  // A later comment hides its own bubble.
  if (number != commentNumber_) co_return;
  if (screen_ != nullptr) {
    screen_->ShowComment(false, {}, commentAt_, commentMirrored_);
    if (special) screen_->ShowCommentRepeat(true);
  }
  if (gm_.nowChapter == 2 || gm_.nowChapter == 8) {
    // In these two chapters the pop-up follows the lord's words, but it must not open over a
    // finished battle or while the tutorial is being left.
    if (!gameOverBool && !gameClearBool && !tutorialLeaving_) eventPopPause();
  }
}

void BattleManager::LordCommentOn_ReButton() {
  // The button goes away while the line is heard again; passing true below brings it back
  // afterwards.
  if (screen_ != nullptr) screen_->ShowCommentRepeat(false);
  CommentPlace();
  SayStageLine();
  Run(CommentBubbleHide(true, ++commentNumber_));
}

void BattleManager::LordCommentOn_Event(int num, const std::string& text) {
  if (screen_ != nullptr) {
    screen_->ShowCommentRepeat(false);
    screen_->ShowComment(true, text, commentAt_, commentMirrored_);
  }
  if (gm_.op_Voice) sounds_.PlaySE4_Voice(num);
  Run(CommentBubbleHide(true, ++commentNumber_));
}

// --- The menu, fast-forward, background, numbers -----------------------------------------------------

void BattleManager::Menu_OpenButton() {
  // Also refuses when the menu is already open, so one opening is matched by one `ReStart` on
  // closing.
  if (gameOverBool || gameClearBool || menuOpen || tutorialLeaving_) return;
  Pause();
  menuOpen = true;
  sounds_.UiSound(UiSound::Open);
  if (!eventBool) RewardOn();
  if (screen_ != nullptr) screen_->ShowMenu(true, eventBool, menuLoot_);
}

void BattleManager::Menu_CloseButton() {
  // A stray close must not resume a battle that something else has paused.
  if (!menuOpen) return;
  menuOpen = false;
  sounds_.UiSound(UiSound::Close);
  if (screen_ != nullptr) screen_->ShowMenu(false, eventBool, menuLoot_);
  // The options behind the menu may have switched the automatic card choice.
  AutoChangeButtonEdit();
  ReStart();
}

void BattleManager::FastForward(bool down) {
  // Only the introduction is fast-forwarded; the battle has its own speed button.
  if (started || GetEngine() == nullptr) return;
  // Releasing the button always returns to 1, so the speed cannot stay doubled through this
  // function.
  GetEngine()->SetTimeScale(down ? 2 : 1);
  if (screen_ != nullptr)
    screen_->ShowIntro(true, gm_.language == 0 ? "バトル準備中" : "Preparing for Battle",
                       down                  ? Lang(BattleText::FastHint)
                       : battleAwakeTimeBool ? Lang(BattleText::Hint)
                                             : std::string());
}

void BattleManager::BackGroundSet() {
  const Stage_EventDB* e = EventStage();
  // A stage that is not an event gets 0 for both the music and the background.
  startBgmNum = e != nullptr ? e->bgmNum : 0;
  backGround = e != nullptr ? e->backGroundNum : 0;
}

void BattleManager::ShowRange(int slot, bool down) {
  if (screen_ == nullptr) return;
  if (!down) {
    screen_->ShowRange(false, {}, 0);
    return;
  }
  float range = 0;
  engine::Vec2 at{0, 0};
  if (slot >= 0 && slot < kMonsterSlots && monsterScriptBOX[slot] != nullptr) {
    range = units_.AttackRange(*monsterScriptBOX[slot]);
    at = units_.PositionOf(*monsterScriptBOX[slot]);
  } else if (slot >= kMonsterSlots && slot < kMonsterSlots + kSubMonSlots &&
             subMonScriptBOX[slot - kMonsterSlots] != nullptr) {
    range = units_.AttackRange(*subMonScriptBOX[slot - kMonsterSlots]);
    at = units_.PositionOf(*subMonScriptBOX[slot - kMonsterSlots]);
  }
  // An empty or unknown slot leaves the range at 0, which hides the circle instead of drawing one
  // at the origin.
  screen_->ShowRange(range > 0, at, range);
}

void BattleManager::DamageOnBM(const std::string& text, engine::Vec2 position) {
  // As in the other number functions, a missing screen only drops the display; the damage itself
  // is not handled here.
  if (screen_ != nullptr) screen_->ShowNumber(kNumberEnemy, text, position, engine::Color::Hex(0xffffff));
}

void BattleManager::DamageOnBM_Critical(const std::string& text, engine::Vec2 position) {
  if (screen_ != nullptr) screen_->ShowNumber(kNumberCritical, text, position, engine::Color::Hex(0xffc94d));
}

// Takes the plain amount and turns it into text here, while hits on enemies arrive as finished
// text.
void BattleManager::DamageOnBM_Mon(int64_t damage, engine::Vec2 position) {
  if (screen_ != nullptr)
    screen_->ShowNumber(kNumberMonster, std::to_string(damage), position, engine::Color::Hex(0xf0506e));
}

void BattleManager::DamageOnBM_Mon_Miss(engine::Vec2 position) {
  if (screen_ != nullptr) screen_->ShowNumber(kNumberWord, "Miss!", position, engine::Color{1, 0, 0, 1});
}

void BattleManager::DamageOnBM_Mon_Shield(engine::Vec2 position) {
  if (screen_ != nullptr) screen_->ShowNumber(kNumberWord, "Shield!", position, engine::Color{0, 1, 1, 1});
}

void BattleManager::DamageOnBM_Heal(int64_t amount, engine::Vec2 position) {
  if (screen_ != nullptr)
    screen_->ShowNumber(kNumberHeal, std::to_string(amount), position, engine::Color::Hex(0x6bcf7f));
}

}  // namespace cardfort
