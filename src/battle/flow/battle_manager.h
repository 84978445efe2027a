#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <functional>
#include "battle/flow/battle_screen.h"
#include "battle/flow/battle_units.h"
#include "content/card_data.h"
#include "content/language_text.h"
#include "content/stage_db.h"
#include "core/battle_setup.h"
#include "core/save_data.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/step.h"

namespace cardfort {

class GM;
class Monster;
class SubMon;
class Enemy;
class Player;
class BattleSounds;

// Numbers of the battle scene's text table (assets/text/battle.json).
struct BattleText {
  enum : int {
    Hint = 0,
    FastHint = 1,
    WaveClearTitle = 2,
    BossTitle = 3,
    VictoryTitle = 4,
    DefeatTitle = 5,
    RebornLabel = 6,
    TutorialEnd = 7,
    DoubleLabel = 8,
    TutorialStage = 32,  // the tutorial battle's name in the top bar
    Count
  };
};

// A random line of the lord with its voice clip.
struct LordLine {
  LanguageTextArea text;
  SoundClip clip;
};

// The chances of card ranks B to G on a board, by band of cleared waves (editor data).
struct WaveCardPerData {
  int chance_B = 0, chance_C = 0, chance_D = 0, chance_E = 0, chance_F = 0, chance_G = 0;
};

// The battle scene's controller and the blackboard of its units: one per battle, reached through
// BattleManager::ins while the scene lives. The units read the frame time, the wave counters, the
// lives and the buffs here, and report boss deaths, dropped coins and gems and damage numbers to it.
//
// Its operations are grouped by topic, one source file each: the stage and the wave clock, the
// release of enemies and bosses, the cards, the lord's lives and the endings, the loot and the result,
// the introduction and comments, and the numbers and buttons of the screen.
//
// Contract of the endings: the battle runs (GM::playBool) only after it has started, while it has not
// ended and while nothing holds it (a board, the chest, the menu, a pop-up, a dying boss's report).
// The first ending wins: a defeat in the frame of a clear waits for a reborn, and a victory pays once.
class BattleManager : public engine::Node {
 public:
  // Everything the controller needs from outside the scene.
  BattleManager(GM& gm, BattleUnits& units, BattleSounds& sounds, BattleSetupTables tables,
                std::vector<LanguageTextArea> texts);
  ~BattleManager() override;

  static BattleManager* ins;
  static constexpr float BattleSpeedMultiplier = 1.3f;
  static constexpr int kMaxWaves = 20;
  static constexpr int kMaxBosses = 10;
  static constexpr int kMonsterSlots = 5;
  static constexpr int kSubMonSlots = 2;
  static constexpr int kEnemyPool = 10000;
  static constexpr int kNoCard = 9999;
  static constexpr int kEmptySlot = 999;

  // --- Read by the units -----------------------------------------------------------------------
  float BMDelta = 0;   // this frame's scaled time
  float gameTime = 0;  // battle time while playing
  int nowWave = 0, clearWave = 0, gameClearWave = 0;
  int playerLife = 3;
  bool battleAwakeTimeBool = false;         // the introduction runs: units and the clock stand still
  bool enemyInstantiateBool = false;        // the pool fills: a new enemy parks itself
  std::array<float, 2> buffValueBOX{1, 1};  // [0] power factor, [1] speed factor
  std::array<Monster*, kMonsterSlots> monsterScriptBOX{};
  std::array<SubMon*, kSubMonSlots> subMonScriptBOX{};
  Player* playerScript = nullptr;
  // Loot from ordinary kills.
  int64_t gameGetCoin = 0;
  int gameGetJem = 0;

  float BattleSpeed() const { return static_cast<float>(timeMag) * BattleSpeedMultiplier; }
  bool IsTutorialBattle() const { return battleMode == 0 && battleStageBM == 0; }
  // The tutorial battle has ended (won or skipped) and is on its way home.
  bool TutorialEnding() const { return tutorialLeaving_; }

  // --- Called by the units ---------------------------------------------------------------------
  void BossDeathPendingAdd();
  // A boss's death sequence has ended: its loot, then its card pick and chest (or the victory).
  void KilledBoss(int rank);
  // The chest window has shown its last card.
  void BossChestFinish();
  void MonsterSpawn(int num);
  void SubMonSpawn();
  void MonStatusCheckBM(int monNum);
  void SubMonStatusCheckBM(int monNum);
  // Floating numbers at world positions.
  void DamageOnBM(const std::string& text, engine::Vec2 position);
  void DamageOnBM_Critical(const std::string& text, engine::Vec2 position);
  void DamageOnBM_Mon(int64_t damage, engine::Vec2 position);
  void DamageOnBM_Mon_Miss(engine::Vec2 position);
  void DamageOnBM_Mon_Shield(engine::Vec2 position);
  void DamageOnBM_Heal(int64_t amount, engine::Vec2 position);
  void ShakeCamera();

  // --- Stage and wave clock ----------------------------------------------------------------------
  int battleMode = 0;
  int battleStageBM = 0;
  std::array<int, kMaxWaves + 1> bornEnemy{};           // by wave 1..
  std::array<int, kMaxWaves + 1> waveEnemyCountBOX{};   // waves 1..w together
  std::array<float, kMaxWaves> waveNextTime{};          // when the wave after wave i begins
  std::array<float, kMaxWaves> waveNextTime_before5{};  // its countdown's start
  bool countDownBool = false;
  float countTime = 0;
  int bossSuu = 0;
  int bossDeathPending = 0;
  int timeMag = 1, timeMagMax = 5;

  void BMInit();
  void EnemyBornCalculation(int wave);
  void WaveTimeSet();
  void WaveBeforeTimeSet();
  void BattleStart();
  void TimeScaleCheck();
  void T_TimeScaleChangeButton();
  void WaveClear();
  void Pause();
  void ReStart();
  // Whether the battle may run now: started, not ended, nothing holding it.
  bool CanRun() const;

  // --- Release of enemies and bosses -------------------------------------------------------------
  bool enemyBorn_ing = false;
  std::array<int, kMaxWaves + 1> bornFinish{};
  std::array<int, kMaxWaves + 1> bornFrame{};
  std::array<float, kMaxWaves + 1> bornFrameFraction{};
  int bornFrameMax = 300;
  int _enemyObjNumNow = 0, _enemyObjNumFin = 0;
  std::vector<Enemy*> enemyObjBOX;  // the pool, in creation order
  std::array<Enemy*, kMaxBosses> bossObjBOX{};

  engine::Step EnemyInstantiate(int wave);
  engine::Step BossInstantiate();
  void BattleStartMonsterSpawn();
  engine::Step EnemyBorn();
  engine::Step EnemyBornReStart(int wave);
  void EnemySpawn();
  void BossBorn();
  engine::Step BossWarning(int bosstype, int bossBGM);

  // --- Cards -------------------------------------------------------------------------------------
  bool cardSelect_ing = false;
  bool bossChestTime = false;
  int bossChestRank = 0;
  std::array<int, 3> cardSelected_rankBOX{};
  std::array<int, 3> cardSelected_numBOX{};
  std::array<int, 2> cardSelected_subBOX{kNoCard, kNoCard};
  const CardData* selectedCardData = nullptr;
  int selectedMonNum = 0;
  int reRollCount = 0;
  std::array<WaveCardPerData, 4> WCPer{};
  std::vector<int> canCardList, zanCardList;
  std::vector<bool> noEffectiveBOX;
  int effective = -1;

  void CardSelectStart();
  void CardSelect();
  bool CardRankSelect_A(int num);
  int CardRankSelect_exceptingA_INT();
  bool CardSelect_List(int num, int rank);
  void SubMonCardSelect();
  void CardWrite(const std::string& title, bool reRoll);
  void ReRollEdit();
  void B_SelectCard(int num);
  void CardApply(const CardData& data, int monNum);
  void CardSpecialApply(int spNum, int monNum);
  void CardApply_SubMon();
  void CardAdd(int num);
  void CardBack(int num);
  void Button_ReRoll();
  void Ad_ReRoll();
  void BossCardSelectStart();
  void BossCardSelect();
  void CardSelect_bossChest();
  bool CardSelectWrite_BossChest(int place);
  engine::Step BossChestWait();
  engine::Step AutoCardChoice();
  void AutoCardChoiceCheck();
  int AutoCardChoiceRequirement();
  void EffectiveSet();
  void Auto_ChangeButton();
  void AutoChangeButtonEdit();

  // --- The lord, the endings and leaving ---------------------------------------------------------
  int deathCount = 0;
  bool gameOverBool = false;
  bool gameClearBool = false;  // the victory has been shown and paid
  int RebornMaxCount() const;
  void GameOver();
  void GameOverReborn();
  void Ad_Reborn();
  void GameClear();
  void Scene_ToHomeScene();
  void Scene_ToEventScene();
  engine::Step DelayToScene(int num, float time);
  engine::Step SceneMoveLate(std::string scene);

  // --- Loot and result ---------------------------------------------------------------------------
  int gameGetExp = 0;
  std::array<int, 2> gameGetMonPaperValueBOX{};
  std::array<int, 1> gameGetSubMonPaperValueBOX{};
  std::array<int, 6> gameGetPaperBOX{};
  std::vector<int> gameGetStoneList;
  int getStar = 0;
  std::array<int, 2> getMonPaperNumBOX{};  // the two kinds that receive monster papers
  bool rewardWritten = false;              // the loot is in the record; written at most once a battle
  bool doubled = false;                    // the double of this victory was taken

  void gameGetRewardInit();
  void ChoicePaperBM(int suu);
  void ChoiceMonPaperBM();
  void ChoiceStone();
  bool ChoiceStoneChance();
  void ChoiceStoneRankAndParts();
  void RewardCheck(int clear);
  void RewardAddClear();
  float SubMonPaperRewardMultiplier() const;
  void RewardGotSave();
  void BattleRewardExtraGet();
  void StageFinish();
  void RewardOn();
  void Button_AdRewardReGet();
  void Ad_ReGetBattle();
  void ReBattleButtonEdit();
  void ReBattleButton();
  void Scene_ToBattleScene();
  void Ad_EnergyCharge();
  void StoneDetailOpenButton(int num);
  void Button_Lock_Battle();

  // --- Introduction, tutorial battle and comments ------------------------------------------------
  bool eventBool = false;     // this is the tutorial battle
  bool eventNoStart = false;  // a pop-up opened over a board: closing it does not resume
  bool started = false;       // BattleStart has run
  int awakeFinishCount = 0;
  std::array<int, 7> eventTmpIntBOX{};

  void BattleAwakeStart();
  engine::Step BattleAwake();
  engine::Step BattleAwake_event();
  engine::Step BattleAwakeEnemyInstantiate();
  void BattleAwakeFinish();
  void B_BattleStartButton();
  void TipsEdit();
  void EventStart();
  engine::Step EventBattleLast(int mode);
  void Menu_SkipButton();
  void eventPopPause();
  void eventPopRestart();
  void LordCommentOn();
  void LordCommentOn_ReButton();
  void LordCommentOn_Event(int num, const std::string& text);

  // --- Screen: menu, fast-forward, background ---------------------------------------------------
  int startBgmNum = 0;
  bool menuOpen = false;
  bool popUpOpen = false;
  void Menu_OpenButton();
  void Menu_CloseButton();
  void FastForward(bool down);
  void BackGroundSet();
  void ShowRange(int slot, bool down);
  int backGround = 0;  // picture number of the field

  // The units' rows and slots.
  std::array<std::vector<int>, 3> posiListBOX;  // slots standing in the front, middle and back row
  std::array<int, kMonsterSlots> monsterKindBOX{-1, -1, -1, -1, -1};
  // Editor lines of the lord.
  std::vector<LordLine> randomComment_, randomComment_Event_;
  // Called once a battle is won (the profile upload).
  std::function<void()> onVictory;

  // The result being shown, and the menu's view of the loot so far.
  const ResultView& Result() const { return result_; }
  const ResultView& MenuLoot() const { return menuLoot_; }
  void MonsterDamageOn();
  void SubMonsterDamageOn();
  engine::Step WinVoice();

  // Bonus rewards of the battle; each is granted at once.
  static constexpr int kRebornReward = 6, kDoubleReward = 7, kEnergyReward = 8, kReRollReward = 9;
  void AskBonus(int kind);

  // Result rows.
  enum ResultRowIndex : int {
    RowMonPaper0 = 0,
    RowMonPaper1 = 1,
    RowNewSubMon = 2,
    RowSubMonPaper = 3,
    RowCoin = 4,
    RowExp = 5,
    RowGem = 6,
    RowStone0 = 7,
    RowEquipPaper0 = 10,
    kRewardRows = 16
  };
  // Pools of floating numbers.
  enum NumberPool : int { kNumberEnemy = 0, kNumberCritical, kNumberMonster, kNumberHeal, kNumberWord };

  // Engine hooks.
  void Start() override;
  void Update(float dt) override;

  GM& gm() { return gm_; }
  BattleUnits& units() { return units_; }
  BattleScreen* screen() { return screen_; }
  void SetScreen(BattleScreen* screen) { screen_ = screen; }
  // Battle scene text n in the current language (its table's `n`th entry).
  std::string Lang(int n) const;

 private:
  void WaveClock();
  bool HoldsBattle() const;
  void ApplyTimeScale();
  void StopRelease();
  int StageBossCount() const;
  void SetPresentationTime(bool presentation);
  void OpenNextBoard();
  void VictoryIfDue();
  void StartCountdown();
  const StageBoss* StageBossAt(int i) const;
  const Stage_EventDB* EventStage() const;
  const StageDB* NormalStage() const;
  bool AllBossesDead() const;
  bool SubMonPlaced(int kind) const;
  engine::Step ReleaseFrom(int wave, float progress, bool resumed);
  engine::Step SliderCheck();
  void HideIntroFigures();
  void RestoreTutorialRecord();
  CardFace FaceOf(int id, bool sub);
  void ShowBoard(const std::string& title, bool reRoll);
  void ShowBoardAgain();
  std::vector<int> PriorityPlaces(const std::vector<int>& targets, bool newMonsterOnly, int priority) const;
  int AutoPriorityMonster(const std::vector<int>& targets, const char* message);
  bool ImmuneBossType(int kind) const;
  void CommentPlace();
  bool SayStageLine();
  engine::Step CommentBubbleHide(bool special, int number);

  GM& gm_;
  BattleUnits& units_;
  BattleSounds& sounds_;
  BattleSetupTables tables_;
  std::vector<LanguageTextArea> texts_;
  BattleScreen* screen_ = nullptr;
  engine::StepRef coroutine_;      // the running release
  engine::StepRef autoCoroutine_;  // the running automatic choice
  // Boards waiting for the one in front of them: a wave's, or a boss's by its chest rank.
  static constexpr int kWaveBoard = -1;
  std::vector<int> pendingBoards_;
  bool boardIsBoss_ = false;
  std::string boardTitle_;
  std::string reRollText_;
  int chestCards_ = 0;
  ResultView result_, menuLoot_;
  std::array<ResultRow, 3> stoneRows_{};
  bool newSubMonRow_ = false;
  bool newSubMonTicket_ = false;  // the row shows the ticket mark
  Sprite newSubMonIcon_;
  bool reBattleShown_ = false;
  bool leaving_ = false;
  bool tutorialLeaving_ = false, tutorialDone_ = false;
  std::vector<Enemy*> introFigures_;
  // The real record while the tutorial battle borrows it.
  SaveData realRecord_;
  bool recordBorrowed_ = false, realFastChoice_ = false, realAutoSave_ = true, savesAllowedBefore_ = true;
  // The tutorial battle is played again by a player past it (after the prologue watched again): its
  // end moves no chapter.
  bool tutorialReplayed_ = false;
  int commentNumber_ = 0;
  engine::Vec2 commentAt_{-1.5f, -5.5f};
  bool commentMirrored_ = false;
};

}  // namespace cardfort
