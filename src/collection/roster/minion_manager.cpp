/*
 * Runs the roster's two lists, the level-ups, the formation choice and the two party slots. One
 * set of entry buttons serves both lists: mode tells which table an entry index or selectedNum
 * refers to, so it has to be set before anything is redrawn. A change goes into gm_.SD and is
 * saved with DataSave, and the views are then filled again from gm_. Levels, sprites and formation
 * rows are shown from gm_.db, which is why ApplySavedLevels runs between a level-up or formation
 * change and the redraw.
 */
#include "collection/roster/minion_manager.h"

#include <fmt/format.h>

#include "collection/roster/minion_detail_text.h"
#include "core/gm.h"

namespace cardfort {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kSilhouette{0, 0, 0, 1};
// The home tutorials that these actions complete.
constexpr int kLevelUpTutorial = 10;
constexpr int kPartyTutorial = 18;
// The party opens with this normal stage cleared.
constexpr int kPartyStage = 10;

}  // namespace

MinionManager::MinionManager(std::shared_ptr<CollectionContext> context, roster::MinionLabels labels)
    : CollectionScreen("MinionManager", std::move(context)), labels_(std::move(labels)) {
  // The view takes its formation row captions from labels_, so it can't be built before the labels
  // are moved in.
  BuildView();
}

// The longer table sets the number of entry buttons, so both lists fit the same set. With 12
// monsters and 20 sub-monsters there are 20, and the monster list hides the last 8.
int MinionManager::EntryCount() const {
  return static_cast<int>(std::max(gm_.db.MD.size(), gm_.db.subMD.size()));
}

// The kind must lie inside the current mode's table; it is not checked here.
const Sprite& MinionManager::IconOf(int kind) const {
  return mode == Mode::Monsters ? gm_.db.MD[kind].nowSprite : gm_.db.subMD[kind].nowSprite;
}

int MinionManager::LevelOf(int kind) const {
  return mode == Mode::Monsters ? gm_.db.MD[kind].monLevel : gm_.db.subMD[kind].monLevel;
}

void MinionManager::HomeStartInit_Minion() {
  for (Entry& entry : entries_) entry.button->SetActive(false);
  for (LevelRow& row : levelRows_) row.root->SetActive(false);
  links_.InitFinish("MinionManager");
}

void MinionManager::HomeInit_Minion() {
  for (widgets::Window* w : {minionDetailWindow, minionFormaitionWindow, minionPartyWindow})
    w->SetActive(false);
  PartyBlockInit();
  // The list below prints levels and sprites from gm_.db, so the saved levels are applied first.
  roster::ApplySavedLevels(gm_);
  MinionListEdit_Monster();
}

void MinionManager::Button_SubTitle(int num) {
  Sound(UiSound::Open);
  // Zero shows the monsters; any other number shows the sub-monsters.
  if (num == Mode::Monsters)
    MinionListEdit_Monster();
  else
    MinionListEdit_SubMon();
}

void MinionManager::PartyBlockInit() {
  // Stage 9 finished still covers both slots; stage 10 uncovers them.
  bool locked = gm_.SD.finishStage < kPartyStage;
  for (engine::Node* cover : partyBlockObjBOX) cover->SetActive(locked);
}

void MinionManager::MinionListEdit_Monster() {
  // Leaves party-change mode first; otherwise a tap on a monster would be taken as a party choice
  // in MinionDetailOpen.
  PartyChangeInit();
  mode = Mode::Monsters;
  subTitleText_->SetText(roster::MinionLabels::Of(labels_.subTitleStrBOX, 0, Language()));
  minionList_SubMonPartyObj->SetActive(false);
  const int count = static_cast<int>(gm_.db.MD.size());
  for (int i = 0; i < EntryCount(); ++i) {
    Entry& entry = entries_[i];
    entry.button->SetActive(i < count);
    if (i >= count) continue;
    const MonsterDB& m = gm_.db.MD[i];
    entry.icon->SetPicture(engine_.GetAssets(), m.nowSprite.name);
    entry.partyMark->SetActive(false);
    // Kinds unlock in table order. With 5 usable, entries 0 to 4 show their level and papers,
    // while entry 5 is a black shape under a lock reading "Lv 6". A locked entry stays active and
    // so keeps its place in the grid.
    if (i < gm_.usableMonsterSuu) {
      entry.icon->tint = kWhite;
      entry.lock->SetActive(false);
      entry.paper->SetActive(true);
      entry.level->SetText(fmt::format("Lv {}", m.monLevel));
      entry.text->SetText(roster::PaperText(gm_.SD.monPaperBOX_SD[i], m.monLevel, m.requiredExp));
    } else {
      entry.icon->tint = kSilhouette;
      entry.lock->SetActive(true);
      entry.lockText->SetText(fmt::format("Lv {}", i + 1));
      entry.paper->SetActive(false);
      entry.level->SetText("");
      entry.text->SetText("");
    }
  }
  // Comes last because the layout counts the buttons that are active now.
  LayOutList();
}

void MinionManager::MinionListEdit_SubMon() {
  mode = Mode::SubMonsters;
  subTitleText_->SetText(roster::MinionLabels::Of(labels_.subTitleStrBOX, 1, Language()));
  // Needs mode set above, as the party marks are shown just for the sub-monster list.
  SubMonPartyEdit();
  minionList_SubMonPartyObj->SetActive(true);
  const int count = static_cast<int>(gm_.db.subMD.size());
  for (int i = 0; i < EntryCount(); ++i) {
    Entry& entry = entries_[i];
    // The order of the tests matters: the index is checked against both the table and the saved
    // flags before the flag is read, so a short save list counts as not owned.
    bool owned =
        i < count && i < static_cast<int>(gm_.SD.subMonBoolBOX_SD.size()) && gm_.SD.subMonBoolBOX_SD[i];
    entry.button->SetActive(owned);
    if (!owned) continue;
    const SubMonDB& s = gm_.db.subMD[i];
    entry.icon->SetPicture(engine_.GetAssets(), s.nowSprite.name);
    entry.icon->tint = kWhite;
    entry.lock->SetActive(false);
    entry.paper->SetActive(true);
    entry.level->SetText(fmt::format("Lv {}", s.monLevel));
    entry.text->SetText(roster::PaperText(gm_.SD.subMonPaperBOX_SD[i], s.monLevel, s.requiredExp));
  }
  // Switching to this list doesn't end party-change mode, so the lights and swap marks are brought
  // in line with the current state.
  ShowPartyHighlight();
  LayOutList();
}

void MinionManager::SubMonPartyEdit() {
  const std::vector<int>& party = gm_.SD.subMonNumBOX_SD;
  for (int k = 0; k < 2; ++k) {
    int s = party[k];
    // A negative or out-of-table number means an empty slot. A party of {3, -1} shows one picture
    // and marks entry 3; -1 matches no entry. The party must hold two numbers, as both are read
    // unchecked.
    bool filled = s >= 0 && s < static_cast<int>(gm_.db.subMD.size());
    minionList_SubMonImageBOX[k]->SetActive(filled);
    if (filled) minionList_SubMonImageBOX[k]->SetPicture(engine_.GetAssets(), gm_.db.subMD[s].nowSprite.name);
  }
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
    entries_[i].partyMark->SetActive(mode == Mode::SubMonsters && (party[0] == i || party[1] == i));
}

void MinionManager::MinionDetailOpen(int num) {
  // In party-change mode the same tap chooses a sub-monster for the party instead of opening its
  // details.
  if (partyChangeBool) {
    TapFeedback(partyChange_.TapEntry(gm_.SD.subMonNumBOX_SD, num));
    return;
  }
  Sound(UiSound::Open);
  selectedNum = num;
  MinionDetailEdit();
  minionDetailWindow->Open();
}

void MinionManager::Button_SubMonPartyOpen(int slot) {
  if (partyChangeBool) {
    TapFeedback(partyChange_.TapSlot(gm_.SD.subMonNumBOX_SD, slot));
    return;
  }
  int kind = gm_.SD.subMonNumBOX_SD[slot];
  // An empty slot does nothing, not even a sound.
  if (kind < 0 || kind >= static_cast<int>(gm_.db.subMD.size())) return;
  Sound(UiSound::Open);
  // The party strip is shown with the sub-monster list, so this number is read against the
  // sub-monster table.
  selectedNum = kind;
  MinionDetailEdit();
  detailList_Scroll->SetOffset(0);
  minionDetailWindow->Open();
}

void MinionManager::TapFeedback(roster::PartyChange::Tap tap) {
  switch (tap) {
    case roster::PartyChange::Tap::Selected:
      Sound(UiSound::Normal);
      break;
    case roster::PartyChange::Tap::Deselected:
      Sound(UiSound::Close);
      break;
    case roster::PartyChange::Tap::Assigned:
      Sound(UiSound::Good);
      PartyAssigned();
      break;
  }
  // Refreshed after each outcome, since a tap can move or clear the selection.
  ShowPartyHighlight();
}

void MinionManager::PartyAssigned() {
  gm_.DataSave();
  SubMonPartyEdit();
  if (gm_.nowChapter == kPartyTutorial) links_.Tutorial(false);
}

void MinionManager::Button_UpgradeMinion() {
  if (mode == Mode::Monsters)
    UpgradeMonster();
  else
    UpgradeSubMon();
}

void MinionManager::UpgradeMonster() {
  const int n = selectedNum;
  // The check comes before any change: a refusal returns with its message and leaves the save
  // record alone. For monsters, NotEnough and NoTicket share one message.
  switch (roster::CheckMonsterUpgrade(gm_, n)) {
    case roster::Upgrade::MaxLevel:
      Sound(UiSound::Bad);
      links_.PopUp(T(CollectionText::MaxLevel));
      return;
    case roster::Upgrade::NotEnough:
    case roster::Upgrade::NoTicket:
      Sound(UiSound::Bad);
      links_.PopUp(T(CollectionText::NotEnough));
      return;
    case roster::Upgrade::Ok:
      break;
  }
  Sound(UiSound::Good);
  std::array<int, 2> ranks = roster::UpgradeMonster(gm_, n);
  const MonsterDB& m = gm_.db.MD[n];
  // The pair holds the sprite indices before and after the level-up; a negative first one means no
  // new look. With three sprites, {1, 2} plays the show from sprite 1 to sprite 2.
  if (ranks[0] >= 0 && ranks[1] < static_cast<int>(m.iconSprite.size()))
    ShowRankUp(m.iconSprite[ranks[0]], m.iconSprite[ranks[1]]);
  gm_.DataSave();
  links_.MoneyUpdate();
  // Applied before both redraws so that they show the new level.
  roster::ApplySavedLevels(gm_);
  MinionListEdit_Monster();
  MinionDetailEdit();
  if (gm_.nowChapter == kLevelUpTutorial) links_.Tutorial(true);
}

void MinionManager::UpgradeSubMon() {
  const int n = selectedNum;
  // Same steps as for a monster, except that a missing ticket has a message of its own.
  switch (roster::CheckSubMonsterUpgrade(gm_, n)) {
    case roster::Upgrade::MaxLevel:
      Sound(UiSound::Bad);
      links_.PopUp(T(CollectionText::MaxLevel));
      return;
    case roster::Upgrade::NotEnough:
      Sound(UiSound::Bad);
      links_.PopUp(T(CollectionText::NotEnough));
      return;
    case roster::Upgrade::NoTicket:
      Sound(UiSound::Bad);
      links_.PopUp(T(CollectionText::NeedTicket));
      return;
    case roster::Upgrade::Ok:
      break;
  }
  Sound(UiSound::Good);
  std::array<int, 2> ranks = roster::UpgradeSubMonster(gm_, n);
  const SubMonDB& s = gm_.db.subMD[n];
  if (ranks[0] >= 0 && ranks[1] < static_cast<int>(s.iconSprite.size()))
    ShowRankUp(s.iconSprite[ranks[0]], s.iconSprite[ranks[1]]);
  gm_.DataSave();
  links_.MoneyUpdate();
  roster::ApplySavedLevels(gm_);
  MinionListEdit_SubMon();
  MinionDetailEdit();
}

void MinionManager::Button_FormaitionOpen() {
  Sound(UiSound::Open);
  FormationOpenEdit();
  minionFormaitionWindow->Open();
}

void MinionManager::FormationOpenEdit() {
  int row = gm_.db.MD[selectedNum].formation;
  for (int r = 0; r < 3; ++r) {
    // A row number outside 0 to 2 would light nothing.
    formationLightObjBOX[r]->SetActive(r == row);
    formationChecks_[r]->SetActive(r == row);
  }
}

void MinionManager::FormaitionChange(int num) {
  Sound(UiSound::Open);
  gm_.SD.monFormationBOX_SD[selectedNum] = num;
  gm_.DataSave();
  // The tap writes gm_.SD while FormationOpenEdit reads gm_.db, so this call has to stand between
  // them.
  roster::ApplySavedLevels(gm_);
  FormationOpenEdit();
  MinionDetailEdit();
}

void MinionManager::Button_PartyWindowOpen() {
  Sound(UiSound::Open);
  PartyWindowEdit();
  minionPartyWindow->Open();
}

void MinionManager::PartyWindowEdit() {
  for (int k = 0; k < 2; ++k) {
    int s = gm_.SD.subMonNumBOX_SD[k];
    bool filled = s >= 0 && s < static_cast<int>(gm_.db.subMD.size());
    partyImageBOX[k]->SetActive(filled);
    if (filled) partyImageBOX[k]->SetPicture(engine_.GetAssets(), gm_.db.subMD[s].nowSprite.name);
    // The caption depends on whether the selected sub-monster is in this very slot. With a party
    // of {4, 7} and 7 selected, slot 0 offers to join and slot 1 to leave.
    bool here = filled && s == selectedNum;
    partyTextBOX[k]->SetText(T(here ? CollectionText::PartyLeave : CollectionText::PartyJoin));
  }
}

void MinionManager::Button_PartyEdit(int slot) {
  // One button both joins and leaves; the returned kind tells which happened and picks the sound.
  roster::PartyEdit edit = roster::EditParty(gm_.SD.subMonNumBOX_SD, slot, selectedNum);
  Sound(edit.kind == roster::PartyEdit::TakeOut ? UiSound::Close : UiSound::Good);
  gm_.DataSave();
  // The party is on show twice, in this window and in the strip and list marks behind it, so both
  // are redrawn.
  PartyWindowEdit();
  SubMonPartyEdit();
  if (gm_.nowChapter == kPartyTutorial) links_.Tutorial(false);
}

void MinionManager::Button_PartyChangeOn() {
  // A second call while the mode is on ends it.
  if (partyChangeBool) {
    Button_PartyChangeFinish();
    return;
  }
  Sound(UiSound::Open);
  partyChangeBool = true;
  partyChange_.Reset();
  ShowPartyHighlight();
}

void MinionManager::Button_PartyChangeFinish() {
  Sound(UiSound::Close);
  PartyChangeInit();
}

// The silent part of leaving the mode, also used while building the view and when the monster list
// opens. It needs the strip, its buttons and the entries to exist, since the highlight touches
// them.
void MinionManager::PartyChangeInit() {
  partyChangeBool = false;
  partyChange_.Reset();
  ShowPartyHighlight();
}

}  // namespace cardfort
