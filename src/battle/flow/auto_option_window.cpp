/*
 * Shows and edits the options for automatic play: check boxes for card choice and its rules, and a
 * grid of monster buttons with marks. The constructor builds the widgets once without texts or
 * values; each opening then fills them from the manager. The settings live in the manager and the
 * widgets only mirror them, so a press changes the manager's value first, then the widget, then
 * plays a sound and saves the options. The arrays of widgets borrow nodes that the window's tree
 * owns.
 */
#include "battle/flow/auto_option_window.h"

#include "core/gm.h"
#include "core/option_window.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "widgets/game_button.h"
#include "widgets/palette.h"

namespace cardfort {

using engine::Vec2;
using widgets::TextOf;

namespace {

constexpr float kWidth = 460;
constexpr float kRuleRow = 48;
// Seven to a row keeps the first monsters clear of the unlock offer below them.
constexpr int kColumns = 7;
constexpr float kCell = 64;
// Four rows of 48 and 40 for the heading put the top of the grid at 232. Another rule row means
// changing this and the heading's position too.
constexpr float kMonsterTop = 4 * kRuleRow + 40;

// A mark of a monster kind steps none → priority → top priority → none.
constexpr int kMarkNone = 0, kMarkPriority = 3, kMarkTop = 4;

engine::Label& RowLabel(engine::Node& parent, float y) {
  auto& label = parent.Add<engine::Label>("", TextOf(20, widgets::palette::kCream, engine::Align::Start));
  label.anchor = {0.5f, 0};
  label.pivot = {0.5f, 0};
  // The label is 370 wide and shifted by 34, so it runs from -219 to 151 about the middle and ends
  // short of the check box at 200.
  label.position = {-34, y};
  label.size = {kWidth - 90, kRuleRow - 4};
  return label;
}

widgets::CheckBox& RowCheck(engine::Engine& engine, engine::Node& parent, std::string name, float y) {
  auto& check = parent.Add<widgets::CheckBox>(engine, std::move(name));
  check.anchor = {0.5f, 0};
  // The height is that of the label's middle: 48 / 2 - 2 = 22, half of its 44.
  check.position = {kWidth / 2 - 30, y + kRuleRow / 2 - 2};
  return check;
}

}  // namespace

AutoOptionWindow::AutoOptionWindow(engine::Engine& engine, GM& gm) : Node(kName), engine_(engine), gm_(gm) {
  anchor = {0.5f, 0};
  pivot = {0.5f, 0};
  // Leaves room for two rows of the grid, 232 + 2 × 64 = 360, so up to 14 buttons fit inside.
  size = {kWidth, kMonsterTop + 2 * kCell};

  // A negative number marks an entry of optionSTR, stored as -1 - n so that entry 0 becomes -1 and
  // cannot be mistaken for battle text 0.
  labels_.emplace_back(&RowLabel(*this, 0), -1 - OptionText::AutoCardChoice);
  autoChoiceCheckOBJ = &RowCheck(engine, *this, "OP_autoCardChoiceButton", 0);
  autoChoiceCheckOBJ->onClick = [this] { OP_autoCardChoiceButton(); };
  const int ruleTexts[kRules] = {AutoOptionText::PreferG, AutoOptionText::PreferF,
                                 AutoOptionText::AvoidNewMonster};
  for (int i = 0; i < kRules; ++i) {
    const float y = kRuleRow * static_cast<float>(i + 1);
    labels_.emplace_back(&RowLabel(*this, y), ruleTexts[i]);
    auto& check = RowCheck(engine, *this, "OP_AutoOptionButton:" + std::to_string(i), y);
    check.onClick = [this, i] { OP_AutoOptionButton(i); };
    autoOptionCheckOBJBOX[i] = &check;
  }

  auto& marks = *this;
  auto& heading = marks.Add<engine::Label>("", TextOf(18, widgets::palette::kGold));
  heading.anchor = {0.5f, 0};
  heading.pivot = {0.5f, 0};
  heading.position = {0, 4 * kRuleRow + 4};
  heading.size = {kWidth, 32};
  labels_.emplace_back(&heading, AutoOptionText::MonsterMarks);

  auto tile = widgets::PanelPicture(engine.GetRenderer(), widgets::palette::kViolet, 12, 3);
  for (int k = 0; k < kMonsterButtons; ++k) {
    auto& button = marks.Add<engine::Button>("OP_AutoMonsterButton:" + std::to_string(k));
    button.anchor = {0.5f, 0};
    button.size = {kCell - 8, kCell - 8};
    const int column = k % kColumns, row = k / kColumns;
    // Centres the columns: column 0 lies at (0 - 3) × 64 = -192, column 3 at 0 and column 6 at
    // 192. Button 8 is column 1 of row 1, so it lands at -128 across and 232 + 64 + 32 = 328 down.
    button.position = {(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCell,
                       kMonsterTop + kCell * static_cast<float>(row) + kCell / 2};
    button.sink = 2;
    button.onClick = [this, k] { OP_AutoMonsterButton(k); };
    auto& face = button.Add<engine::Panel>(tile.texture, tile.insets, "Face");
    face.size = button.size;
    auto& picture = button.Add<engine::Image>();
    picture.SetName("MonsterImage");
    picture.size = {kCell - 16, kCell - 16};
    picture.preserveAspect = true;
    monsterImages_[k] = &picture;
    auto& mark = button.Add<engine::Label>("", TextOf(26, widgets::palette::kGold), "MarkText");
    mark.anchor = {1, 0};
    mark.pivot = {1, 0};
    mark.position = {2, -4};
    mark.size = {30, 30};
    autoMonsterMarkTextBOX[k] = &mark;
    autoButtonMonsterOBJBOX[k] = &button;
  }
}

// Keeps one window per page: it is added on the first opening, then found by name and refilled. A
// node of that name but another type counts as not found.
AutoOptionWindow& AutoOptionWindow::OpenIn(engine::Node& page, engine::Engine& engine, GM& gm) {
  auto* window = dynamic_cast<AutoOptionWindow*>(page.Find(kName));
  if (window == nullptr) window = &page.Add<AutoOptionWindow>(engine, gm);
  window->AutoOptionOpen();
  return *window;
}

// Undoes the coding of the numbers, so -1 reads option text 0 and -3 option text 2, while zero and
// up index the battle messages. A number past the end, or no battle texts at all, gives an empty
// label.
std::string AutoOptionWindow::Text(int n) const {
  if (n < 0) {
    const int option = -1 - n;
    return option < static_cast<int>(gm_.optionSTR.size()) ? gm_.ReturnText(gm_.optionSTR[option])
                                                           : std::string{};
  }
  auto found = gm_.texts.find("battle");
  if (found == gm_.texts.end() || n >= static_cast<int>(found->second.messages.size())) return {};
  return gm_.ReturnText(found->second.messages[n]);
}

void AutoOptionWindow::Relabel() {
  for (auto& [label, number] : labels_) label->SetText(Text(number));
}

void AutoOptionWindow::AutoOptionOpen() {
  // Comes first because the marks are read by index from the box this call prepares.
  gm_.EnsureAutoMonsterOptionBox();
  Relabel();
  autoChoiceCheckOBJ->SetChecked(gm_.op_autoCardChoice);
  // A rule with no stored entry shows as unticked.
  for (int i = 0; i < kRules; ++i)
    autoOptionCheckOBJBOX[i]->SetChecked(i < static_cast<int>(gm_.op_autoOptionBOX.size()) &&
                                         gm_.op_autoOptionBOX[i]);
  AutoMonsterViewRefresh();
  const int kinds = static_cast<int>(gm_.db.MD.size());
  for (int k = 0; k < kMonsterButtons; ++k) {
    // A kind must be both usable and in the database: with 5 usable of 20 kinds, buttons 0 to 4
    // show. The second test also keeps the index into db.MD within range.
    const bool usable = k < gm_.usableMonsterSuu && k < kinds;
    autoButtonMonsterOBJBOX[k]->SetActive(usable);
    if (!usable) continue;
    const std::string& picture = gm_.db.MD[k].nowSprite.name;
    // Without a picture in the assets the image is left as it was and the button still works.
    if (!picture.empty() && engine_.GetAssets().HasPicture(picture))
      monsterImages_[k]->SetPicture(engine_.GetAssets(), picture);
    engine::LogDebug("i = {0} autoButtonMonsterOBJBOX = {1} db.MD = {2}", k, kMonsterButtons, kinds);
  }
  SetActive(true);
}

void AutoOptionWindow::AutoMonsterViewRefresh() {
  for (int k = 0; k < kMonsterButtons; ++k) {
    const bool known = k < static_cast<int>(gm_.op_autoMonsterBOX.size());
    autoMonsterMarkTextBOX[k]->SetText(known ? AutoMonsterMarkText(gm_.op_autoMonsterBOX[k]) : "");
  }
}

// Values other than the two marks give no text, so an unexpected stored number looks like no mark.
std::string AutoOptionWindow::AutoMonsterMarkText(int value) {
  if (value == kMarkTop) return "\u25CE";
  if (value == kMarkPriority) return "\u25EF";
  return {};
}

void AutoOptionWindow::OP_autoCardChoiceButton() {
  // Kept because the flag is flipped before the sound is chosen: switching off plays the down
  // sound, switching on the up sound.
  const bool wasOn = gm_.op_autoCardChoice;
  gm_.op_autoCardChoice = !wasOn;
  autoChoiceCheckOBJ->SetChecked(gm_.op_autoCardChoice);
  if (wasOn)
    gm_.ButtonDownSE();
  else
    gm_.ButtonUpSE();
  gm_.SaveOptionData();
}

void AutoOptionWindow::OP_AutoOptionButton(int num) {
  if (num < 0 || num >= static_cast<int>(gm_.op_autoOptionBOX.size())) return;
  const bool nowOn = !gm_.op_autoOptionBOX[num];
  gm_.op_autoOptionBOX[num] = nowOn;
  // The stored list may be longer than the rows shown; an entry past them is still flipped and
  // saved, but has no box to update.
  if (num < kRules) autoOptionCheckOBJBOX[num]->SetChecked(nowOn);
  if (nowOn)
    gm_.ButtonUpSE();
  else
    gm_.ButtonDownSE();
  gm_.SaveOptionData();
}

void AutoOptionWindow::OP_AutoMonsterButton(int num) {
  if (num < 0 || num >= static_cast<int>(gm_.op_autoMonsterBOX.size())) return;
  int& mark = gm_.op_autoMonsterBOX[num];
  // Steps 0 to 3, 3 to 4 and 4 to 0; any other value also falls to 0. As mark refers to the stored
  // entry, the refresh and the choice of sound below see the new value.
  mark = mark == kMarkNone ? kMarkPriority : mark == kMarkPriority ? kMarkTop : kMarkNone;
  AutoMonsterViewRefresh();
  if (mark == kMarkNone)
    gm_.ButtonDownSE();
  else
    gm_.ButtonUpSE();
  gm_.SaveOptionData();
}

}  // namespace cardfort
