/*
 * Builds the event-stage tab once, then refreshes it in place from the save data. HomeInit_Journey
 * resets the tab and calls StagePanelEdit, which packs progress, weekday, week and date into
 * JourneyInputs, lets the free function of the same name decide each panel's state, and writes the
 * result into the existing nodes. Start buttons lead through JourneyBattleStart to HomeManager.
 * The paper stage takes a detour through its own window, where the level waits in selectedLevel
 * and the chosen kind in GM's selectedMonNum until PaperBind_BattleStart reads both.
 */
#include "home/journey_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "core/counters.h"
#include "core/gm.h"
#include "engine/assets.h"
#include "engine/shapes.h"
#include "home/home_manager.h"
#include "home/home_text.h"
#include "widgets/palette.h"

namespace cardfort {

using namespace engine;
using widgets::ButtonKind;
using widgets::GameButton;
using widgets::TextOf;
namespace palette = widgets::palette;

namespace {

// Lines of j_WeekSTR after the seven weekday names.
struct WeekLine {
  // Plain int values, because WeekText takes them as indexes into j_WeekSTR. Reordering that table
  // means changing these too.
  enum : int { Always = 7, RotatingWeekly = 8, OnceADay = 9, Expert = 10 };
};

// The gap is the step from one panel's top to the next, so 206 - 196 leaves 10 units of space
// between them.
constexpr float kPanelHeight = 196, kPanelGap = 206;
// The battlefields behind the event panels, in turn.
constexpr const char* kFieldPictures[] = {"bg/field-forest", "bg/field-desert",  "bg/field-snow",
                                          "bg/field-swamp",  "bg/field-volcano", "bg/field-courtyard"};
// Must not exceed the six entries of kHandlers and kKinds in the constructor, which are indexed by
// level without a check.
constexpr int kLevels = 6;

// Tries the present sprite, then the first icon, then a name made from the number. The clamp keeps
// that name within 00 to 12: kind 15 gives "submon/12-0" and kind -1 gives "submon/00-0".
std::string SubMonsterPicture(const GM& gm, int kind) {
  const auto& subs = gm.db.subMD;
  if (kind >= 0 && kind < static_cast<int>(subs.size())) {
    if (!subs[kind].nowSprite.name.empty()) return subs[kind].nowSprite.name;
    if (!subs[kind].iconSprite.empty()) return subs[kind].iconSprite[0].name;
  }
  return fmt::format("submon/{:02}-0", std::clamp(kind, 0, 12));
}

// The panels' list: where it starts, its height on the 540 × 960 screen and the room it leaves for the
// tab bar.
constexpr float kListTop = 180, kListHeight = 640, kBelowList = 140;

}  // namespace

// Creates every node once and keeps plain pointers to those that change later; the node tree owns
// them. Panels are built for all indexes, shown or not, so StagePanelEdit only switches them on
// and moves them.
JourneyManager::JourneyManager(Engine& engine, HomeManager& home)
    : Node("JourneyManager"), engine_(engine), home_(home) {
  anchor = {0.5f, 0.5f};
  size = {540, 960};
  auto& back = Add<Fill>(Color::Hex(0x2c2048), "Back");
  back.size = {2000, 2000};
  auto& title = Add<Label>(home.Text(HomeText::EventsTab), TextOf(30, palette::kGold), "Title");
  title.size = {400, 44};
  title.anchor = {0.5f, 0};
  title.position = {0, 150};
  auto& help =
      Add<HelpButtonObj>(engine, *home.helpM, HelpManager::Medium, home.gm(), HelpTopic::EventStages);
  help.anchor = {0.5f, 0};
  help.position = {230, 150};
  scroll_ = &Add<ScrollView>("JourneyScroll");
  scroll_->size = {520, kListHeight};
  scroll_->anchor = {0.5f, 0};
  scroll_->pivot = {0.5f, 0};
  scroll_->position = {0, kListTop};
  emptyNote_ = &Add<Label>(home.Text(HomeText::NotReady), TextOf(20), "Empty");
  emptyNote_->size = {440, 80};

  RoundedLook coverLook;
  coverLook.fill = Color::Hex(0x120c22, 0.6f);
  coverLook.radius = 18;
  coverLook.highlight = 0;
  // Made once before the loop, as all panels share the same cover picture.
  auto coverPicture = MakeRounded(engine.GetRenderer(), coverLook);
  for (int k = 0; k < kEventPanels; ++k) {
    Panel& p = panels_[k];
    auto& root = scroll_->Content().Add<Node>("j_StagePanelBOX:" + std::to_string(k));
    root.size = {500, kPanelHeight};
    root.anchor = {0.5f, 0};
    root.pivot = {0.5f, 0};
    auto face = widgets::PanelPicture(
        engine.GetRenderer(), k == EventPanel::October ? Color::Hex(0x6b3a2a) : palette::kPanel, 18, 4);
    root.Add<engine::Panel>(face.texture, face.insets, "Face").size = root.size;
    // A band of the event's battlefield shows faintly through the face.
    const Vec2 fieldSize{root.size.x - 12, root.size.y - 14};
    // The cut has the same proportions as the field, so the picture isn't stretched: the field is
    // 488 × 182, which makes the band 1080 wide and about 403 high. With six pictures, panel 6
    // starts again at the first.
    auto& field =
        root.Add<Image>(engine.GetAssets().PicturePart(kFieldPictures[k % std::size(kFieldPictures)],
                                                       Rect{0, 760, 1080, 1080 * fieldSize.y / fieldSize.x}),
                        "Field");
    field.size = fieldSize;
    field.tint = Color{1, 1, 1, 0.22f};
    p.root = &root;
    p.icon = &root.Add<Image>();
    p.icon->size = {84, 84};
    p.icon->preserveAspect = true;
    p.icon->position = {-196, -40};
    p.name = &root.Add<Label>("", TextOf(20, palette::kCream, Align::Start), "j_NameTmpBOX");
    p.name->size = {260, 30};
    p.name->position = {-20, -70};
    p.schedule = &root.Add<Label>("", TextOf(15, palette::kGold, Align::Start), "j_WeekTextBOX");
    p.schedule->size = {260, 24};
    p.schedule->position = {-20, -40};
    p.ticket = &root.Add<Label>("", TextOf(14, palette::kCream, Align::Start), "j_AvailableTextBOX");
    p.ticket->size = {260, 26};
    p.ticket->position = {-20, -14};
    auto& info = root.Add<GameButton>(engine, "StageFeature_Open:" + std::to_string(k),
                                      home.Text(HomeText::BossInfo), ButtonKind::Violet, Vec2{96, 44}, 14);
    info.position = {190, -62};
    // Captures k by value, since the callback runs long after the loop variable is gone.
    info.onClick = [this, k] { StageFeature_Open(k); };
    const char* kHandlers[] = {"JourneyBattleStart_0_Easy", "JourneyBattleStart_1_Normal",
                               "JourneyBattleStart_2_Hard", "JourneyBattleStart_3_Hell",
                               "JourneyBattleStart_4_Hero", "JourneyBattleStart_5_Brave"};
    const ButtonKind kKinds[] = {ButtonKind::Green, ButtonKind::Blue, ButtonKind::Violet,
                                 ButtonKind::Red,   ButtonKind::Gold, ButtonKind::Gold};
    for (int level = 0; level < kLevels; ++level) {
      const auto& names = home.Data().j_LevelSTR;
      // A level table with too few names leaves the button blank instead of reading past its end.
      std::string label = level < static_cast<int>(names.size()) ? names[level] : std::string();
      auto& start = root.Add<GameButton>(engine, std::string(kHandlers[level]) + ":" + std::to_string(k),
                                         label, kKinds[level], Vec2{76, 52}, 14);
      // Six buttons 76 wide at steps of 80 run from -200 to 200, with 4 units between neighbours.
      start.position = {-200.0f + 80.0f * level, 58};
      start.onClick = [this, level, k] { JourneyBattleStart(level, k); };
    }
    auto& cover = root.Add<engine::Panel>(coverPicture.texture, coverPicture.insets, "j_BlockObjBOX");
    cover.size = root.size;
    cover.order = 20;
    auto& coverBlock = cover.Add<Blocker>(Color::Hex(0, 0));
    coverBlock.size = root.size;
    auto& padlock = cover.Add<Image>(engine.GetAssets(), "ui/lock", "Padlock");
    padlock.size = {48, 48};
    padlock.preserveAspect = true;
    padlock.position = {0, -26};
    // Must remain the last child added to the cover: StagePanelEdit reaches it through
    // Children().back() and casts it to Label without a check.
    auto& lock = cover.Add<Label>("", TextOf(20), "Lock");
    lock.size = {400, 40};
    lock.position = {0, 26};
    p.cover = &cover;
  }

  // Both windows are children of home, not of this node, so HomeInit_Journey has to switch them
  // off itself.
  paperWindow_ =
      &home.Add<widgets::Window>(engine, "j_WindowObjBOX:0", home.Text(HomeText::PaperStage), Vec2{480, 660});
  paperWindow_->order = 350;
  Node& body = paperWindow_->Body();
  paperLevel_ = &body.Add<Label>("", TextOf(22, palette::kGold), "j_TmpBOX:0");
  paperLevel_->size = {400, 30};
  paperLevel_->anchor = {0.5f, 0};
  paperLevel_->position = {0, 16};
  paperChosen_ = &body.Add<Image>();
  paperChosen_->size = {110, 110};
  paperChosen_->preserveAspect = true;
  paperChosen_->anchor = {0.5f, 0};
  paperChosen_->position = {0, 96};
  paperAmount_ = &body.Add<Label>("", TextOf(20), "j_TextBOX:0");
  paperAmount_->size = {400, 28};
  paperAmount_->anchor = {0.5f, 0};
  paperAmount_->position = {0, 166};
  // The loop index is the monster kind, and both vectors are filled in step, so one index serves
  // paperMonsters_, paperMonsterPictures_ and the monster table.
  for (int kind = 0; kind < 12; ++kind) {
    auto& choice = body.Add<GameButton>(engine, "PaperBind_SelectMonster:" + std::to_string(kind), "",
                                        ButtonKind::Violet, Vec2{66, 66}, 14);
    choice.anchor = {0.5f, 0};
    // Two rows of six: kind 7 falls in column 1 of row 1, at x = -180 + 72 = -108 and y = 226 + 74
    // = 300.
    choice.position = {-180.0f + 72.0f * (kind % 6), 226.0f + 74.0f * (kind / 6)};
    choice.onClick = [this, kind] { PaperBind_SelectMonster(kind); };
    // Takes the button's second child as the parent of the picture, so this depends on the order
    // in which GameButton builds its children.
    auto& face = *choice.Children()[1];
    auto& picture =
        face.Add<Image>(engine.GetAssets(), fmt::format("monster/{:02}-0", kind), "jp_MonImageBOX");
    picture.size = {56, 56};
    picture.preserveAspect = true;
    paperMonsters_.push_back(&choice);
    paperMonsterPictures_.push_back(&picture);
  }
  auto& go = body.Add<GameButton>(engine, "PaperBind_BattleStart", home.Text(HomeText::PaperBattle),
                                  ButtonKind::Gold, Vec2{220, 64}, 24);
  go.anchor = {0.5f, 1};
  go.position = {0, -44};
  go.onClick = [this] { PaperBind_BattleStart(); };

  featureWindow_ =
      &home.Add<widgets::Window>(engine, "HelpWindow", home.Text(HomeText::BossInfo), Vec2{460, 420});
  featureWindow_->order = 350;
  featureText_ = &featureWindow_->Body().Add<Label>("", TextOf(18), "HelpText");
  featureText_->size = {400, 300};
}

// Follows the canvas on each call. At a height of 960 the list gets 960 - 180 - 140 = 640, its
// minimum; at 1200 it grows to 880, and a shorter canvas still leaves it 640.
void JourneyManager::Update(float) {
  size = engine_.CanvasSize();
  // The list runs down to the tab bar, on a tall screen as on the usual one.
  scroll_->size.y = std::max(kListHeight, size.y - kListTop - kBelowList);
}

// Gives an empty string for an index outside the table, so a short text table shows a blank
// schedule.
std::string JourneyManager::WeekText(int n) const {
  return n >= 0 && n < static_cast<int>(home_.Data().j_WeekSTR.size())
             ? home_.gm().ReturnText(home_.Data().j_WeekSTR[n])
             : std::string();
}

// Closes both windows before refreshing the panels. The chosen monster isn't touched here, as
// PaperBind_Open clears it each time.
void JourneyManager::HomeInit_Journey() {
  selectedLevel = 0;
  paperWindow_->SetActive(false);
  featureWindow_->SetActive(false);
  StagePanelEdit();
}

// Can be called repeatedly: it sets each shown panel's texts, colours, cover and position anew, so
// nothing from the previous call lingers on it.
void JourneyManager::StagePanelEdit() {
  GM& gm = home_.gm();
  const SaveData& sd = gm.SD;
  JourneyInputs in;
  in.finishStage = sd.finishStage;
  in.weekDay = sd.weekDay;
  in.weekNum = sd.weekNum;
  // The counters are reduced to a yes or no: a single play today is enough to take the paper or
  // money panel off the list.
  in.paperPlayedToday = sd.dailySuuBOX[DailyCount::PaperStagePlays] != 0;
  in.moneyPlayedToday = sd.dailySuuBOX[DailyCount::MoneyStagePlays] != 0;
  for (int i = 0; i < 4; ++i) in.eventBool[i] = gm.eventBool[i];
  // If the stored time can't be parsed, serverDate stays empty and the rules fall back to the
  // weekly rotation for the spirit panels. The floor drops the time of day, leaving the date.
  if (auto now = ParseStoredTime(gm.GetTimeSTR()))
    in.serverDate = Date{std::chrono::floor<std::chrono::days>(*now)};
  // The qualifier is needed: inside this method the bare name would find the member and not the
  // free function.
  auto states = cardfort::StagePanelEdit(in);
  const bool japanese = gm.language == 0;
  const auto& records = gm.db.stageData_Event;
  float y = 0;
  int shown = 0;
  for (int k = 0; k < kEventPanels; ++k) {
    Panel& p = panels_[k];
    const PanelState& state = states[k];
    p.root->SetActive(state.shown);
    // Skips before y advances, so hidden panels leave no holes in the list.
    if (!state.shown) continue;
    bool hasRecord = k < static_cast<int>(records.size());
    // The paper and money panels have fixed pictures and take the stage's name; the others borrow
    // picture and name from the monster their record points to.
    if (k != EventPanel::Paper && k != EventPanel::Money) {
      int sub = hasRecord ? records[k].subMonNum : 0;
      home_.SetPictureOf(*p.icon, SubMonsterPicture(gm, sub));
      p.name->SetText(hasRecord && sub < static_cast<int>(gm.db.subMD.size())
                          ? gm.ReturnText(gm.db.subMD[sub].subMonName)
                          : (hasRecord ? gm.ReturnText(records[k].stageName) : ""));
    } else {
      home_.SetPictureOf(*p.icon, k == EventPanel::Paper ? "monster/00-1" : "submon/12-0");
      p.name->SetText(hasRecord ? gm.ReturnText(records[k].stageName) : "");
    }
    bool ticket = k < static_cast<int>(sd.subMonEVBoolBOX_SD.size()) && sd.subMonEVBoolBOX_SD[k];
    p.ticket->SetText(home_.Text(ticket ? HomeText::TicketObtained : HomeText::TicketMissing));
    p.ticket->EditStyle().color = ticket ? palette::kCream : palette::kRed;
    std::string line;
    // Back to gold first, because a previous refresh may have left the label in the ice or orange
    // colour set below.
    p.schedule->EditStyle().color = palette::kGold;
    switch (state.line) {
      case ScheduleLine::Always:
        line = WeekText(WeekLine::Always);
        break;
      case ScheduleLine::Weekdays: {
        // The subtraction stays within the table because the rules give this line only to the
        // three panels starting at WeekdayFirst.
        const auto& days = kWeekdayPanelDays[k - EventPanel::WeekdayFirst];
        line = WeekText(days[0]) + " " + WeekText(days[1]) + " " + WeekText(days[2]);
        break;
      }
      case ScheduleLine::AlternateWeek:
        line = WeekText(WeekLine::RotatingWeekly);
        break;
      case ScheduleLine::OncePerDay:
        line = WeekText(WeekLine::OnceADay);
        break;
      case ScheduleLine::SilverWeekDaily:
        line = japanese ? "日替わり" : "Daily";
        p.schedule->EditStyle().color = palette::kIce;
        break;
      case ScheduleLine::October:
      case ScheduleLine::OctoberDouble:
        line = state.line == ScheduleLine::OctoberDouble
                   ? (japanese ? "10月限定 獲得量2倍期間" : "October Only Double Rewards Period")
                   : (japanese ? "10月限定" : "October Only");
        p.schedule->EditStyle().color = Color::Hex(0xff9f43);
        break;
      case ScheduleLine::MasterAlways:
        line = WeekText(WeekLine::Always) + " <color=red>" + WeekText(WeekLine::Expert) + "</color>";
        break;
      case ScheduleLine::None:
        break;
    }
    p.schedule->SetText(line);
    p.cover->SetActive(state.covered);
    // Repeats the cover limits of the rules, 20, 30, 40 and 50, so a change there must be made
    // here too. The split relies on the order of the panel indexes: k = 5 gives 30.
    int needed = k <= 3 ? 20 : k <= 6 ? 30 : k <= 10 ? 40 : 50;
    static_cast<Label*>(p.cover->Children().back().get())
        ->SetText(fmt::format("{} {}", home_.Text(HomeText::Stage), needed) +
                  (japanese ? " クリアで解放" : " to unlock"));
    // Position depends on how many panels came before, not on k: the third one shown sits at 2 ×
    // 206 = 412.
    p.root->position = {0, y};
    y += kPanelGap;
    ++shown;
  }
  emptyNote_->SetText(japanese ? "ステージ10をクリアするとイベントステージが開きます"
                               : "Clear stage 10 to open the event stages");
  // The rules offer the Always panel from ten cleared stages on, so an empty list means fewer than
  // ten, which is what the note says.
  emptyNote_->SetActive(shown == 0);
  // y has already moved past the last panel, so three panels give 618, including 10 units of space
  // at the end.
  scroll_->SetContentHeight(y);
}

// Takes level before stage, while the HomeManager calls take stage first. Paper is turned aside
// before the danger flag is read, and a stage without a record counts as not dangerous.
void JourneyManager::JourneyBattleStart(int level, int stage) {
  if (stage == EventPanel::Paper) {
    PaperBind_Open(level);
    return;
  }
  const auto& records = home_.gm().db.stageData_Event;
  bool danger = stage < static_cast<int>(records.size()) && records[stage].dangerStage;
  if (danger)
    home_.BattleStart_Event20(stage, level);
  else
    home_.BattleStart_Event15(stage, level);
}

// Clears the chosen monster before PaperBind_Edit runs, so a choice from an earlier opening can't
// start a battle. The level is stored for PaperBind_BattleStart.
void JourneyManager::PaperBind_Open(int level) {
  GM& gm = home_.gm();
  home_.ButtonUpSE();
  selectedLevel = level;
  gm.selectedMonNum = -1;
  PaperBind_Edit();
  const auto& levels = home_.Data().j_LevelSTR;
  paperLevel_->SetText(level < static_cast<int>(levels.size()) ? levels[level] : "");
  const auto& records = gm.db.stageData_Event;
  // Shows 0 papers when the record or its value for this level is missing.
  int papers = EventPanel::Paper < static_cast<int>(records.size()) &&
                       level < static_cast<int>(records[EventPanel::Paper].paperValueBOX.size())
                   ? records[EventPanel::Paper].paperValueBOX[level]
                   : 0;
  paperAmount_->SetText(fmt::format("{} × {}", home_.Text(HomeText::Papers), papers));
  // Each kind the player has, in the picture of its present rank.
  for (int k = 0; k < static_cast<int>(paperMonsters_.size()); ++k) {
    // With playerLevelSD at 3, kinds 0, 1 and 2 can be chosen. A kind without a present sprite
    // keeps the picture it already had.
    paperMonsters_[k]->SetActive(k < gm.SD.playerLevelSD);
    if (k < static_cast<int>(gm.db.MD.size()) && !gm.db.MD[k].nowSprite.name.empty())
      home_.SetPictureOf(*paperMonsterPictures_[k], gm.db.MD[k].nowSprite.name);
  }
  paperWindow_->Open();
}

void JourneyManager::PaperBind_SelectMonster(int kind) {
  home_.ButtonSE_Normal();
  home_.gm().selectedMonNum = kind;
  PaperBind_Edit();
}

// A negative kind means nothing is chosen yet. Without a table entry or sprite name, kind 7 falls
// back to "monster/07-0".
void JourneyManager::PaperBind_Edit() {
  int kind = home_.gm().selectedMonNum;
  if (kind < 0) {
    paperChosen_->SetActive(false);
    return;
  }
  const auto& monsters = home_.gm().db.MD;
  std::string picture = kind < static_cast<int>(monsters.size()) ? monsters[kind].nowSprite.name : "";
  home_.SetPictureOf(*paperChosen_, picture.empty() ? fmt::format("monster/{:02}-0", kind) : picture);
}

// Calls HomeManager directly, since JourneyBattleStart would only open the paper window again.
// With no monster chosen, the window stays as it is and the player gets a message.
void JourneyManager::PaperBind_BattleStart() {
  if (home_.gm().selectedMonNum < 0) {
    home_.ButtonSE_Bad();
    home_.PopUpText_num(HomeText::NoMonsterChosen);
    return;
  }
  home_.BattleStart_Event15(EventPanel::Paper, selectedLevel);
}

// Describes the last boss in the stage's list. If the record, boss or enemy entry is missing, the
// text is blank but the window still opens.
void JourneyManager::StageFeature_Open(int stage) {
  GM& gm = home_.gm();
  home_.ButtonUpSE();
  const auto& records = gm.db.stageData_Event;
  std::string feature;
  if (stage < static_cast<int>(records.size()) && !records[stage].stageBoss.empty()) {
    int boss = records[stage].stageBoss.back().bossEnemy;
    if (boss >= 0 && boss < static_cast<int>(gm.db.ED.size()))
      feature = gm.ReturnTextArea(gm.db.ED[boss].enemyFeature);
  }
  featureText_->SetText("\n" + feature);
  featureWindow_->Open();
}

}  // namespace cardfort
