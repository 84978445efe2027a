/*
 * Connects a table of tools to the view's buttons and runs them on the managers and on the battle
 * objects of the current scene. A picker steps its value through PickUp or PickDown, stores it,
 * redraws its texts and plays a sound. The level editor and the sound test keep their values in
 * the same two fields, debugNum_1 and debugNum_2, so the tool that opens either one must set both
 * first. On each frame the scene's battle objects are looked up before the buttons that depend on
 * them are dimmed or restored.
 */
#include "debug/mir_debug.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/flow/battle_manager.h"
#include "battle/flow/player.h"
#include "collection/gacha/gacha_manager.h"
#include "core/battle_setup.h"
#include "core/gm.h"
#include "core/sound_manager.h"
#include "debug/debug_ranges.h"
#include "debug/debug_texts.h"
#include "debug/sound_test.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "online/local_notification_manager.h"

namespace cardfort {
namespace {

// Used both to load the battle and to recognise it in FindSceneObjects, so the two cannot drift
// apart.
constexpr const char* kBattleScene = "BattleScene";
constexpr double kMessageSeconds = 1;
constexpr int kGachaDraws = 10;  // of ten stones each

// What the resource tools grant.
constexpr int64_t kGrantCoins = 100000;
constexpr int kGrantGems = 100000;
constexpr int kGrantPapers = 100;
constexpr int kGachaCount = 2000;
// The player past the tutorial.
constexpr int kTutorialCoins = 10000, kTutorialGems = 10000, kTutorialPapers = 100;
constexpr int kTutorialChapter = 21, kTutorialStage = 20;
constexpr int kEquipParts = 6;

using Tool = void (Mir_Debug::*)();
// The string is the key that Bind passes to the view's ButtonOf, so it has to match the name the
// view gives the button. A new tool needs a row here to be reachable by a click.
const std::pair<const char*, Tool> kTools[] = {
    {"Scene_ToBattleScene", &Mir_Debug::Scene_ToBattleScene},
    {"Scene_ToHomeScene", &Mir_Debug::Scene_ToHomeScene},
    {"Scene_ToTitleScene", &Mir_Debug::Scene_ToTitleScene},
    {"Scene_ToEventScene", &Mir_Debug::Scene_ToEventScene},
    {"B_DebugWaveClear", &Mir_Debug::B_DebugWaveClear},
    {"B04_PlayerDamageRcv", &Mir_Debug::B04_PlayerDamageRcv},
    {"B_BattleSelectStatusCheck", &Mir_Debug::B_BattleSelectStatusCheck},
    {"B_BattleMode_Up", &Mir_Debug::B_BattleMode_Up},
    {"B_BattleMode_Down", &Mir_Debug::B_BattleMode_Down},
    {"B_BattleStage_Up", &Mir_Debug::B_BattleStage_Up},
    {"B_BattleStage_Down", &Mir_Debug::B_BattleStage_Down},
    {"B_StageLevel_Up", &Mir_Debug::B_StageLevel_Up},
    {"B_StageLevel_Down", &Mir_Debug::B_StageLevel_Down},
    {"B02_0_MonsterLevel_Open", &Mir_Debug::B02_0_MonsterLevel_Open},
    {"B02_1_MonsterNum_Up", &Mir_Debug::B02_1_MonsterNum_Up},
    {"B02_1_MonsterNum_Down", &Mir_Debug::B02_1_MonsterNum_Down},
    {"B02_2_MonsterLevel_Up", &Mir_Debug::B02_2_MonsterLevel_Up},
    {"B02_2_MonsterLevel_Down", &Mir_Debug::B02_2_MonsterLevel_Down},
    {"B02_3_MonsterLevelSet", &Mir_Debug::B02_3_MonsterLevelSet},
    {"B03_0_MonsterSelect_Open", &Mir_Debug::B03_0_MonsterSelect_Open},
    {"B03_1_MonsterNum_Up", &Mir_Debug::B03_1_MonsterNum_Up},
    {"B03_1_MonsterNum_Down", &Mir_Debug::B03_1_MonsterNum_Down},
    {"EventSelect_Open", &Mir_Debug::EventSelect_Open},
    {"EventSelect_Up", &Mir_Debug::EventSelect_Up},
    {"EventSelect_Down", &Mir_Debug::EventSelect_Down},
    {"EventSelect_VoiceOption", &Mir_Debug::EventSelect_VoiceOption},
    {"Debug_OptionSaveButton", &Mir_Debug::Debug_OptionSaveButton},
    {"S00_SoundCheckOpen", &Mir_Debug::S00_SoundCheckOpen},
    {"S00_1_SoundModeNum_Up", &Mir_Debug::S00_1_SoundModeNum_Up},
    {"S00_1_SoundModeNum_Down", &Mir_Debug::S00_1_SoundModeNum_Down},
    {"S00_2_SoundNum_Up", &Mir_Debug::S00_2_SoundNum_Up},
    {"S00_2_SoundNum_Down", &Mir_Debug::S00_2_SoundNum_Down},
    {"S00_3_PlaySoundCheck", &Mir_Debug::S00_3_PlaySoundCheck},
    {"Gacha100", &Mir_Debug::Gacha100},
    {"DebugSave_DataDelete", &Mir_Debug::DebugSave_DataDelete},
    {"DebugSave_GetSozai", &Mir_Debug::DebugSave_GetSozai},
    {"DebugSave_GachaSuu2000", &Mir_Debug::DebugSave_GachaSuu2000},
    {"LoadTutorialFinishData", &Mir_Debug::LoadTutorialFinishData},
    {"TMP_TmpButton", &Mir_Debug::TMP_TmpButton},
};

// The first node below `root` with the tag that is of type T.
template <typename T>
T* FindTagged(const engine::Node& root, const std::string& tag) {
  // Searches depth first, each child before its own descendants. A node with the right tag but
  // another type does not end the search: its children and later siblings are still tried.
  for (const auto& child : root.Children()) {
    if (child->tag == tag) {
      if (auto* found = dynamic_cast<T*>(child.get())) return found;
    }
    if (T* found = FindTagged<T>(*child, tag)) return found;
  }
  return nullptr;
}

// Never grows the list: an index without a slot is skipped, so a record with shorter lists than
// the content tables keeps its size.
void AddAt(std::vector<int>& counts, int index, int amount) {
  if (index >= 0 && index < static_cast<int>(counts.size())) counts[index] += amount;
}

// The game manager's hook comes first and the sound manager is only the fallback. With neither,
// the click is silent.
void PlayUiSound(int number) {
  if (GM::ins != nullptr) {
    GM::ins->hooks.UiSound(number);
  } else if (SoundManager::ins != nullptr) {
    SoundManager::ins->PlaySE3_UI(number);
  }
}

// The pointer leads into the content table itself, so writing through it changes the monster for
// the whole game. Null means the index has no entry.
MonsterDB* MonsterAt(GM& gm, int index) {
  return index >= 0 && index < static_cast<int>(gm.db.MD.size()) ? &gm.db.MD[index] : nullptr;
}

// A sprite without a name, or one the assets do not have, hides the image, so the previous
// monster's picture does not stay beside a new number.
void ShowPicture(engine::Engine& engine, engine::Image* image, const Sprite& sprite) {
  if (image == nullptr) return;
  const bool known = !sprite.name.empty() && engine.GetAssets().HasPicture(sprite.name);
  if (known) image->SetPicture(engine.GetAssets(), sprite.name);
  image->SetActive(known);
}

}  // namespace

// The view is built from the parameter and not from engine_, because view is declared first and
// engine_ is not yet bound at that point.
Mir_Debug::Mir_Debug(engine::Engine& engine)
    : Node("Mir_Debug"), view(Add<DebugPanelView>(engine)), engine_(engine) {
  order = view.order;
  size = view.size = engine.CanvasSize();
  Bind();
}

void Mir_Debug::Bind() {
  for (const auto& [name, tool] : kTools) {
    // Each handler keeps its own member pointer and calls it on this panel, so the table needs no
    // separate lambda for each tool.
    Tool call = tool;
    view.ButtonOf(name).onClick = [this, call] { (this->*call)(); };
  }
  view.handle->onClick = [this] { DebugPanel_Toggle(); };
}

void Mir_Debug::Start() {
  GM* gm = GM::ins;
  // Without a game manager there are no flags to read and the panel stays active; the scene jumps
  // need only the engine.
  if (gm != nullptr && (!gm->debugMode || gm->testMode)) {
    SetActive(false);
    return;
  }
  FindSceneObjects();
}

void Mir_Debug::Update(float) {
  // The panel anchors to the screen's edges, whatever the screen's shape.
  size = view.size = engine_.CanvasSize();
  // Must come before ShowAvailability, which reads the BM and player set here.
  FindSceneObjects();
  ShowAvailability();
}

void Mir_Debug::FindSceneObjects() {
  engine::Scene* scene = engine_.Scenes().Current();
  std::shared_ptr<bool> alive = scene != nullptr ? scene->AliveToken() : nullptr;
  // The token identifies one loaded scene, so a battle scene loaded again counts as new although
  // its name is the same. While it matches, the tree is not searched again. sceneSeen_ lets the
  // very first call through even if there is no scene and both sides are null.
  if (sceneSeen_ && alive == scene_.lock()) return;
  sceneSeen_ = true;
  scene_ = alive;
  // Cleared before the name is tested, so that a scene other than the battle leaves both null.
  BM = nullptr;
  player = nullptr;
  if (scene != nullptr && scene->Name() == kBattleScene) {
    BM = scene->FindAs<BattleManager>("BattleManager");
    player = FindTagged<Player>(*scene, "Player");
  }
}

void Mir_Debug::ShowAvailability() {
  const std::array<bool, 3> now = {BM != nullptr, player != nullptr, GachaManager::ins != nullptr};
  // The buttons are touched only when one of the three flags changes. available_ starts as all
  // true, so the first pass outside a battle already differs and dims the battle tools.
  if (now == available_) return;
  available_ = now;
  view.ButtonOf("B_DebugWaveClear").SetDimmed(!now[0]);
  view.ButtonOf("B04_PlayerDamageRcv").SetDimmed(!now[1]);
  view.ButtonOf("Gacha100").SetDimmed(!now[2]);
}

int Mir_Debug::Language() const { return GM::ins != nullptr ? GM::ins->language : 0; }

// Prefers the sound manager's catalogue, the one PlaySoundCheck plays from, so the picker's range
// matches what can be heard. The result may be null.
const SoundDB* Mir_Debug::Sounds() const {
  if (SoundManager::ins != nullptr) return &SoundManager::ins->db;
  return GM::ins != nullptr ? &GM::ins->soundDB : nullptr;
}

// The handle.

void Mir_Debug::DebugPanel_Toggle() {
  if (view.IsOpen()) {
    view.Close();
    ButtonDownSE();
    return;
  }
  // The game may have changed scene, language or next battle while the panel was closed, so all
  // three are read again before it opens.
  FindSceneObjects();
  view.Relabel(Language());
  ShowBattleSelect(true, true, true);
  view.Open();
  ButtonUpSE();
}

// Scene jumps.

void Mir_Debug::LoadScene(const char* name) { engine_.Scenes().Load(name); }
void Mir_Debug::Scene_ToBattleScene() { LoadScene(kBattleScene); }
void Mir_Debug::Scene_ToHomeScene() { LoadScene("HomeScene"); }
void Mir_Debug::Scene_ToTitleScene() { LoadScene("TitleScene"); }
void Mir_Debug::Scene_ToEventScene() { LoadScene("EventScene"); }

// The battle.

void Mir_Debug::B_DebugWaveClear() {
  // Looks the scene up again at the click instead of relying on the last Update, since BM belongs
  // to one battle scene only.
  FindSceneObjects();
  if (BM != nullptr) BM->WaveClear();
}

void Mir_Debug::B04_PlayerDamageRcv() {
  FindSceneObjects();
  if (player != nullptr) player->DamageRcv();
}

// The next battle.

void Mir_Debug::ShowBattleSelect(bool mode, bool stage, bool level) {
  GM* gm = GM::ins;
  if (gm == nullptr) return;
  auto& text = view.debugTextBOX;
  if (mode) {
    // Any mode other than 1 is named normal, in line with StageMax, which also tests only for 1.
    const int name = gm->battleMode == 1 ? DebugText::ModeEvent : DebugText::ModeNormal;
    text[DebugDisplay::BattleMode]->SetText(std::to_string(gm->battleMode) + " " +
                                            DebugTextOf(name, gm->language));
  }
  if (stage) text[DebugDisplay::BattleStage]->SetText(std::to_string(gm->battleStage));
  if (level) text[DebugDisplay::StageLevel]->SetText(std::to_string(gm->stageLevel));
}

void Mir_Debug::B_BattleSelectStatusCheck() { ShowBattleSelect(true, true, true); }

void Mir_Debug::B_BattleMode_Up() {
  if (GM* gm = GM::ins) {
    gm->battleMode = PickUp(gm->battleMode, 1, true);
    // Stage and level numbers index tables that depend on the mode, so both restart. FirstStage
    // has to run after battleMode is set, because it reads the mode to choose the list.
    gm->stageLevel = 0;
    gm->battleStage = FirstStage(*gm);
    ShowBattleSelect(true, true, true);
  }
  ButtonUpSE();
}

void Mir_Debug::B_BattleMode_Down() {
  if (GM* gm = GM::ins) {
    // With only the modes 0 and 1, a step down lands where a step up would: 0 wraps to 1, and 1
    // goes to 0. The two tools differ just in their sound.
    gm->battleMode = PickDown(gm->battleMode, 1, true);
    gm->stageLevel = 0;
    gm->battleStage = FirstStage(*gm);
    ShowBattleSelect(true, true, true);
  }
  ButtonDownSE();
}

void Mir_Debug::B_BattleStage_Up() {
  if (GM* gm = GM::ins) {
    // The bottom is 1, so stage 0 cannot be picked here. In a list with one entry the top is 0,
    // below that bottom, and the stage stays as it is.
    gm->battleStage = PickUp(gm->battleStage, StageMax(*gm), false);
    // Event stages can have different numbers of strength levels, so a level kept from the old
    // stage could lie beyond the new one's list.
    gm->stageLevel = 0;
    ShowBattleSelect(false, true, true);
  }
  ButtonUpSE();
}

void Mir_Debug::B_BattleStage_Down() {
  if (GM* gm = GM::ins) {
    gm->battleStage = PickDown(gm->battleStage, StageMax(*gm), false);
    gm->stageLevel = 0;
    ShowBattleSelect(false, true, true);
  }
  ButtonDownSE();
}

void Mir_Debug::B_StageLevel_Up() {
  if (GM* gm = GM::ins) {
    // An event stage with four entries in hpMagBOX offers levels 0 to 3. In normal mode the top is
    // 0, so the level can only be 0.
    gm->stageLevel = PickUp(gm->stageLevel, StageLevelMax(*gm), true);
    ShowBattleSelect(false, false, true);
  }
  ButtonUpSE();
}

void Mir_Debug::B_StageLevel_Down() {
  if (GM* gm = GM::ins) {
    gm->stageLevel = PickDown(gm->stageLevel, StageLevelMax(*gm), true);
    ShowBattleSelect(false, false, true);
  }
  ButtonDownSE();
}

// The level editor.

void Mir_Debug::B02_0_MonsterLevel_Open() {
  GM* gm = GM::ins;
  if (gm == nullptr) return;
  debugNum_1 = 0;
  MonsterDB* monster = MonsterAt(*gm, debugNum_1);
  // Starts from the level the monster has now; 1 stands in when the monster table is empty.
  debugNum_2 = monster != nullptr ? monster->monLevel : 1;
  view.ShowSection(DebugSection::LevelEditor);
  MonsterLevel_StatusCheck();
}

void Mir_Debug::B02_1_MonsterNum_Up() {
  if (GM* gm = GM::ins) {
    debugNum_1 = PickUp(debugNum_1, MonsterMax(*gm), true);
    // Choosing another monster loads its own level, so a level picked for the previous one but not
    // set is dropped.
    if (MonsterDB* monster = MonsterAt(*gm, debugNum_1)) debugNum_2 = monster->monLevel;
    MonsterLevel_StatusCheck();
  }
  ButtonUpSE();
}

void Mir_Debug::B02_1_MonsterNum_Down() {
  if (GM* gm = GM::ins) {
    debugNum_1 = PickDown(debugNum_1, MonsterMax(*gm), true);
    if (MonsterDB* monster = MonsterAt(*gm, debugNum_1)) debugNum_2 = monster->monLevel;
    MonsterLevel_StatusCheck();
  }
  ButtonDownSE();
}

void Mir_Debug::B02_2_MonsterLevel_Up() {
  if (GM* gm = GM::ins) {
    // The top is the smaller of 30 and the stat table's last index: a table of 21 entries stops at
    // 20, one of 51 at 30. Level 0 is not offered.
    debugNum_2 = PickUp(debugNum_2, MonsterLevelMax(*gm, debugNum_1), false);
    MonsterLevel_StatusCheck();
  }
  ButtonUpSE();
}

void Mir_Debug::B02_2_MonsterLevel_Down() {
  if (GM* gm = GM::ins) {
    debugNum_2 = PickDown(debugNum_2, MonsterLevelMax(*gm, debugNum_1), false);
    MonsterLevel_StatusCheck();
  }
  ButtonDownSE();
}

void Mir_Debug::B02_3_MonsterLevelSet() {
  GM* gm = GM::ins;
  MonsterDB* monster = gm != nullptr ? MonsterAt(*gm, debugNum_1) : nullptr;
  // Leaves without sound or message when there is nothing to set. Past this point gm cannot be
  // null, since a monster is only found through it.
  if (monster == nullptr) return;
  monster->monLevel = debugNum_2;
  ButtonUpSE();
  DebugLogTextEdit(DebugTextOf(DebugText::LevelSetDone, gm->language));
}

void Mir_Debug::MonsterLevel_StatusCheck() {
  GM* gm = GM::ins;
  if (gm == nullptr) return;
  auto& text = view.debugTextBOX;
  text[DebugDisplay::EditMonster]->SetText(std::to_string(debugNum_1));
  text[DebugDisplay::EditLevel]->SetText(std::to_string(debugNum_2));
  MonsterDB* monster = MonsterAt(*gm, debugNum_1);
  // Shows the end of the stat table, not the picker's limit: with 51 entries the text says 50
  // while the picker wraps at 30.
  const int last = monster != nullptr ? static_cast<int>(monster->baseHP.size()) - 1 : 0;
  text[DebugDisplay::EditLastLevel]->SetText(DebugTextOf(DebugText::MaxLevel, gm->language) + " " +
                                             std::to_string(last));
  // The icon shows the rank of the chosen level before the level is set.
  MonsterRankCheck_one(*gm, debugNum_1, debugNum_2);
  ShowPicture(engine_, view.debugImageBOX[DebugImage::EditMonster],
              monster != nullptr ? monster->nowSprite : Sprite{});
}

// The starting monster.

void Mir_Debug::B03_0_MonsterSelect_Open() {
  GM* gm = GM::ins;
  if (gm == nullptr) return;
  // Runs before any icon is drawn here, because the level editor calls the check for one monster
  // with levels that may never be set.
  MonsterRankCheck(*gm);
  view.ShowSection(DebugSection::StartMonster);
  B03_0_MonsterSelectEdit();
  ButtonUpSE();
}

void Mir_Debug::B03_1_MonsterNum_Up() {
  if (GM* gm = GM::ins) {
    // Written straight to the game manager, so each step already takes effect; there is no
    // separate set button as in the level editor.
    gm->startMonster = PickUp(gm->startMonster, MonsterMax(*gm), true);
    B03_0_MonsterSelectEdit();
  }
  ButtonUpSE();
}

void Mir_Debug::B03_1_MonsterNum_Down() {
  if (GM* gm = GM::ins) {
    gm->startMonster = PickDown(gm->startMonster, MonsterMax(*gm), true);
    B03_0_MonsterSelectEdit();
  }
  ButtonDownSE();
}

void Mir_Debug::B03_0_MonsterSelectEdit() {
  GM* gm = GM::ins;
  if (gm == nullptr) return;
  view.debugTextBOX[DebugDisplay::StartMonster]->SetText(std::to_string(gm->startMonster));
  MonsterDB* monster = MonsterAt(*gm, gm->startMonster);
  ShowPicture(engine_, view.debugImageBOX[DebugImage::StartMonster],
              monster != nullptr ? monster->nowSprite : Sprite{});
}

// The story chapter and the voice setting.

void Mir_Debug::ShowVoice() {
  // The on and off pictures are shown in turn, never together. Without a game manager the voice
  // counts as off.
  const bool on = GM::ins != nullptr && GM::ins->op_Voice;
  if (view.debugImageBOX[DebugImage::Voice] != nullptr) view.debugImageBOX[DebugImage::Voice]->SetActive(on);
  if (view.voiceOff != nullptr) view.voiceOff->SetActive(!on);
}

void Mir_Debug::EventSelect_Open() {
  ButtonUpSE();
  GM* gm = GM::ins;
  if (gm == nullptr) return;
  view.ShowSection(DebugSection::Story);
  view.debugTextBOX[DebugDisplay::Chapter]->SetText(std::to_string(gm->nowChapter));
  ShowVoice();
}

void Mir_Debug::EventSelect_Up() {
  ButtonUpSE();
  GM* gm = GM::ins;
  if (gm == nullptr) return;
  // Chapter 0 is allowed, and the top is 50 or the table's last index, whichever is smaller.
  gm->nowChapter = PickUp(gm->nowChapter, ChapterMax(*gm), true);
  view.debugTextBOX[DebugDisplay::Chapter]->SetText(std::to_string(gm->nowChapter));
}

void Mir_Debug::EventSelect_Down() {
  ButtonDownSE();
  GM* gm = GM::ins;
  if (gm == nullptr) return;
  gm->nowChapter = PickDown(gm->nowChapter, ChapterMax(*gm), true);
  view.debugTextBOX[DebugDisplay::Chapter]->SetText(std::to_string(gm->nowChapter));
}

void Mir_Debug::EventSelect_VoiceOption() {
  ButtonUpSE();
  GM* gm = GM::ins;
  if (gm == nullptr) return;
  gm->op_Voice = !gm->op_Voice;
  ShowVoice();
  // The switch is saved at once, together with the other options, and the confirmation message
  // appears as it does for the save button.
  OptionSave();
}

void Mir_Debug::Debug_OptionSaveButton() {
  ButtonUpSE();
  OptionSave();
}

void Mir_Debug::OptionSave() {
  GM* gm = GM::ins;
  if (gm == nullptr) return;
  gm->SaveOptionData();
  DebugLogTextEdit(DebugTextOf(DebugText::OptionsSaved, gm->language));
}

// The sound test.

void Mir_Debug::ShowSoundTest() {
  auto& text = view.debugTextBOX;
  text[DebugDisplay::SoundLabel]->SetText(SoundModeLabel(debugNum_1, Language()));
  text[DebugDisplay::SoundMode]->SetText(std::to_string(debugNum_1));
  text[DebugDisplay::SoundNumber]->SetText(std::to_string(debugNum_2));
}

void Mir_Debug::S00_SoundCheckOpen() {
  // Both fields may still hold a monster and a level from the editor, and a monster number such as
  // 12 is no valid mode.
  debugNum_1 = SoundTestMode::Music;
  debugNum_2 = 0;
  view.ShowSection(DebugSection::SoundTest);
  ShowSoundTest();
  ButtonUpSE();
}

void Mir_Debug::S00_1_SoundModeNum_Up() {
  debugNum_1 = PickUp(debugNum_1, SoundTestMode::Count - 1, true);
  // The lists differ in length, so the number restarts at 0, which needs no check against the new
  // list.
  debugNum_2 = 0;
  ShowSoundTest();
  ButtonUpSE();
}

void Mir_Debug::S00_1_SoundModeNum_Down() {
  debugNum_1 = PickDown(debugNum_1, SoundTestMode::Count - 1, true);
  debugNum_2 = 0;
  ShowSoundTest();
  ButtonDownSE();
}

void Mir_Debug::S00_2_SoundNum_Up() {
  // An effect list without clips has a top of -1, and the number then stays where it is. With no
  // catalogue the step is skipped, but the display and the button sound still follow.
  if (const SoundDB* db = Sounds())
    debugNum_2 = PickUp(debugNum_2, S00__SoundNumLengthGet(*db, debugNum_1), true);
  ShowSoundTest();
  ButtonUpSE();
}

void Mir_Debug::S00_2_SoundNum_Down() {
  if (const SoundDB* db = Sounds())
    debugNum_2 = PickDown(debugNum_2, S00__SoundNumLengthGet(*db, debugNum_1), true);
  ShowSoundTest();
  ButtonDownSE();
}

void Mir_Debug::S00_3_PlaySoundCheck() {
  // Needs the sound manager itself: with only the game manager's catalogue the pickers move, but
  // nothing plays.
  if (SoundManager::ins != nullptr) PlaySoundCheck(*SoundManager::ins, debugNum_1, debugNum_2);
}

// Resources and the record.

void Mir_Debug::Gacha100() {
  GachaManager* gachaManager = GachaManager::ins;
  if (gachaManager == nullptr) return;
  // Each draw pays nothing, adds its stones, saves and starts the cloud copy; the grade may rise
  // between draws as the lifetime count grows.
  gachaManager->g_Mode = PullMode::Ten;
  for (int i = 0; i < kGachaDraws; ++i) gachaManager->GachaCalculation();
  engine::LogInfo("Debug ガチャ100実行！");
}

void Mir_Debug::DebugSave_DataDelete() {
  if (GM::ins != nullptr) GM::ins->DeleteSave();
}

void Mir_Debug::DebugSave_GetSozai() {
  GM* gm = GM::ins;
  if (gm == nullptr) return;
  SaveData& sd = gm->SD;
  // The lifetime coin total is left as it is: these coins were never earned.
  sd.myMoney_Long += kGrantCoins;
  gm->GetJem(kGrantGems);
  // Only the first slot of each list is raised; an empty list gets nothing.
  AddAt(sd.equipPaperBOX_SD, 0, kGrantPapers);
  AddAt(sd.monPaperBOX_SD, 0, kGrantPapers);
  AddAt(sd.subMonPaperBOX_SD, 0, kGrantPapers);
}

void Mir_Debug::DebugSave_GachaSuu2000() {
  // Assigned, not added, so pressing it again keeps the count at 2000.
  if (GM::ins != nullptr) GM::ins->SD.stoneGachaSuu = kGachaCount;
}

void Mir_Debug::LoadTutorialFinishData() {
  GM* gm = GM::ins;
  if (gm == nullptr) return;
  SaveData& sd = gm->SD;
  // The level equals the number of monster kinds: 40 entries in the table give level 40. Level,
  // flags, chapter and stage are assigned, so a record that was further on is set back, while
  // papers, coins and gems are added again on each run.
  sd.playerLevelSD = static_cast<int>(gm->db.MD.size());
  for (int i = 0; i < static_cast<int>(gm->db.MD.size()); ++i) AddAt(sd.monPaperBOX_SD, i, kTutorialPapers);
  for (int i = 0; i < static_cast<int>(gm->db.subMD.size()); ++i) {
    AddAt(sd.subMonPaperBOX_SD, i, kTutorialPapers);
    // Checked apart from the papers, because the flag list has its own length in the record.
    if (i < static_cast<int>(sd.subMonBoolBOX_SD.size())) sd.subMonBoolBOX_SD[i] = true;
  }
  for (int part = 0; part < kEquipParts; ++part) AddAt(sd.equipPaperBOX_SD, part, kTutorialPapers);
  gm->GetCoin(kTutorialCoins);
  gm->GetJem(kTutorialGems);
  sd.finishChapter = kTutorialChapter;
  sd.finishStage = kTutorialStage;
  // The home scene's own saves write it.
  Scene_ToHomeScene();
}

void Mir_Debug::TMP_TmpButton() {
  if (LocalNotificationManager::instance != nullptr) LocalNotificationManager::instance->Initialize();
}

// Steps up and openings share the Open sound; steps down and closing the panel share the Close
// sound.
void Mir_Debug::ButtonUpSE() { PlayUiSound(UiSound::Open); }
void Mir_Debug::ButtonDownSE() { PlayUiSound(UiSound::Close); }

// Messages.

void Mir_Debug::DebugLogTextEdit(std::string text) {
  // The old timer must stop before the new text is set. If a second message came 0.6 seconds after
  // the first, the first timer would clear it after only 0.4 seconds.
  textOnOff_.Stop();
  view.debugLogText->SetText(std::move(text));
  textOnOff_ = engine_.Steps().Start(*this, TextOnOff());
}

// Only clears the text; DebugLogTextEdit has already set it before this starts.
engine::Step Mir_Debug::TextOnOff() {
  co_await engine::RealSeconds(kMessageSeconds);
  view.debugLogText->SetText("");
}

}  // namespace cardfort
