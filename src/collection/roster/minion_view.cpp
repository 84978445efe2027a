/*
 * Builds the roster's widgets and keeps them laid out and animated. BuildView runs once from the
 * constructor and makes the tabs, the party strip, the list entries and the windows; the texts and
 * pictures that vary are filled in later by the edit methods. The members keep plain pointers to
 * nodes inside the tree, so those nodes must stay in place. LayOutList places whatever entries are
 * active, ShowPartyHighlight follows party-change mode, and Update makes the marks and lights
 * pulse. Level rows are the exception to building once: EnsureLevelRows adds them on demand.
 */
#include <fmt/format.h>
#include <cmath>

#include "collection/roster/minion_manager.h"
#include "collection/ui_kit.h"
#include "core/gm.h"
#include "engine/assets.h"
#include "engine/tween.h"

namespace cardfort {
namespace {

using engine::Vec2;
using widgets::ButtonKind;
namespace palette = widgets::palette;
constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kTopLeft{0, 0};

// The list grid.
constexpr int kColumns = 4;
// Four columns take 4 * 118 + 3 * 8 = 496, which with the left margin of 10 ends at 506, inside
// the 508-wide scroll view.
constexpr Vec2 kCell{118, 164};
constexpr float kCellGap = 8;
constexpr float kListTopMonsters = 66;
// Leaves room for the party strip, which starts at 66 and is 104 high: it ends at 170, and 6 more
// give 176.
constexpr float kListTopSubMonsters = 176;
// The detail window, which fits between the home's header and tab bar.
constexpr Vec2 kDetailSize{520, 736};
constexpr float kRowWidth = 456;

// Measures a node's position from the same point of itself as of its parent (top edge from top edge).
template <typename T>
T& Pin(T& node) {
  // Returns the same node with its own type, so a call can be wrapped round an Add call and its
  // result stored directly.
  node.pivot = node.anchor;
  return node;
}

engine::Panel& Glow(engine::Engine& e, engine::Node& parent, Vec2 size) {
  auto& glow = parent.Add<engine::Panel>(e.GetAssets(), "ui/selection-glow", engine::Insets{60, 60, 60, 60},
                                         "FrameLight");
  // The size is the caller's and should exceed the parent's to show as a rim: 122 round an 86 slot
  // leaves 18 on each side.
  glow.size = size;
  glow.order = -1;
  return glow;
}

engine::Image& Picture(engine::Engine& e, engine::Node& parent, const std::string& picture, Vec2 size,
                       Vec2 position, const char* name = "Image") {
  auto& image = parent.Add<engine::Image>(e.GetAssets(), picture, name);
  image.size = size;
  image.position = position;
  image.preserveAspect = true;
  return image;
}

}  // namespace

void MinionManager::BuildView() {
  engine::Node& area = Area();
  const char* titles[] = {"Button_SubTitle:0", "Button_SubTitle:1"};
  const int titleTexts[] = {CollectionText::MonstersTitle, CollectionText::SubMonstersTitle};
  // The tabs are 236 wide and centred at -122 and 122, so 8 units stay free between them. The
  // index t is also the number handed to Button_SubTitle and compared with mode in LayOutList.
  for (int t = 0; t < 2; ++t) {
    auto& button = ui::AddButton(engine_, area, titles[t], T(titleTexts[t]), ButtonKind::Violet, {236, 52},
                                 {t == 0 ? -122.0f : 122.0f, 6}, kTop, 20);
    button.pivot = kTop;
    button.TextLabel().position.x = 18;
    button.TextLabel().size.x = 170;
    Picture(engine_, button, t == 0 ? "monster/00-1" : "submon/01-1", {40, 40}, {-88, -2});
    // The index is captured by value, because the loop variable is gone when the button is
    // pressed.
    button.onClick = [this, t] { Button_SubTitle(t); };
    titleButtons_[t] = &button;
  }

  // The party strip over the sub-monster list.
  minionList_SubMonPartyObj =
      &Pin(ui::AddPanel(engine_, area, palette::kPanel, {508, 104}, {0, 66}, kTop, 18));
  engine::Node& strip = *minionList_SubMonPartyObj;
  ui::AddLabel(strip, T(CollectionText::Party), widgets::TextOf(20, palette::kGold), {84, 30}, {-206, 0});
  // The slot centres are -115 and -20; with slots 86 wide that leaves a gap of 9.
  for (int k = 0; k < 2; ++k) {
    auto& slot = ui::AddButton(engine_, strip, fmt::format("Button_SubChange_Party:{}", k), "",
                               ButtonKind::Blue, {86, 86}, {-115.0f + 95 * k, 0});
    slot.onClick = [this, k] { Button_SubChange_Party(k); };
    partyIcons_[k] = &slot;
    partyFrameLight_Party[k] = &Glow(engine_, slot, {122, 122});
    // A placeholder picture; SubMonPartyEdit sets the real one or hides the image for an empty
    // slot.
    minionList_SubMonImageBOX[k] = &Picture(engine_, slot, "submon/00-0", {72, 72}, {0, -4});
    auto& mark = ui::AddPanel(engine_, slot, palette::kGold, {30, 30}, {32, -32}, {0.5f, 0.5f}, 15);
    ui::AddLabel(mark, "⇄", widgets::InkTextOf(18), {30, 30}, {0, 0});
    partyChangeObjBOX[k] = &mark;
    auto& cover =
        ui::AddPanel(engine_, slot, engine::Color::Hex(0x141026, 0.85f), {86, 86}, {0, 0}, {0.5f, 0.5f}, 16);
    Picture(engine_, cover, "ui/lock", {34, 34}, {0, -14});
    // The number is plain text here, while the lock itself compares with kPartyStage in
    // minion_manager.cpp; change the two together.
    ui::AddLabel(cover, WithNumber(T(CollectionText::StageShort), "10"), widgets::TextOf(14), {84, 22},
                 {0, 24});
    partyBlockObjBOX[k] = &cover;
  }
  partyHint_ = &ui::AddLabel(strip, T(CollectionText::PartyChangeHint), widgets::TextOf(14, palette::kIce),
                             {112, 100}, {95, 0});
  // Shares its place with the finish button below. ShowPartyHighlight shows one and hides the
  // other, so they are never both meant to be visible.
  partyChangeButton_ = &ui::AddButton(engine_, strip, "Button_PartyChangeOn", T(CollectionText::PartyChange),
                                      ButtonKind::Violet, {100, 56}, {199, 0}, {0.5f, 0.5f}, 18);
  partyChangeButton_->onClick = [this] { Button_PartyChangeOn(); };
  partyFinishButton_ = &ui::AddButton(engine_, strip, "Button_PartyChangeFinish", T(CollectionText::Finish),
                                      ButtonKind::Green, {100, 56}, {199, 0}, {0.5f, 0.5f}, 18);
  partyFinishButton_->onClick = [this] { Button_PartyChangeFinish(); };

  // The list.
  auto& listPanel = Pin(
      ui::AddPanel(engine_, area, engine::Color::Hex(0x2e2150), {520, 100}, {0, kListTopMonsters}, kTop, 20));
  // LayOutList finds the panel by this name, so a rename has to be made in both places.
  listPanel.SetName("ListPanel");
  subTitleText_ =
      &Pin(ui::AddLabel(listPanel, "", widgets::TextOf(20, palette::kGold), {300, 32}, {0, 8}, kTop));
  // The height is provisional, like the panel's; LayOutList sets both from the area.
  minionList_Scroll = &Pin(ui::AddScroll(listPanel, {508, 100}, {0, 44}, kTop));
  // An entry's index is its kind number in either table, and the button passes it on as such.
  // Positions are left at zero, because LayOutList places the entries once it is known which are
  // shown.
  for (int i = 0; i < EntryCount(); ++i) {
    Entry entry{};
    auto& button =
        ui::AddButton(engine_, minionList_Scroll->Content(), fmt::format("Button_MinionDetailOpen:{}", i), "",
                      ButtonKind::Violet, kCell, {0, 0}, kTopLeft);
    // A centred pivot means that LayOutList has to give the middle of the cell, not its corner.
    button.pivot = {0.5f, 0.5f};
    button.onClick = [this, i] { Button_MinionDetailOpen(i); };
    entry.button = &button;
    entry.light = &Glow(engine_, button, kCell + Vec2{36, 36});
    auto& bob = button.Add<engine::Bob>(2.5f, 1.8f, 0.37f * i);
    entry.icon = &Picture(engine_, bob, "monster/00-0", {88, 88}, {0, -28});
    entry.level = &ui::AddLabel(button, "", widgets::TextOf(18, palette::kCream), {108, 24}, {0, 30});
    // Kept in the entry so that the paper icon can be hidden for a locked kind.
    entry.paper = &ui::AddIcon(engine_, button, ui::Icon::Paper, 20, {-40, 56});
    auto style = widgets::TextOf(15, palette::kCream, engine::Align::Start);
    entry.text = &ui::AddLabel(button, "", style, {88, 28}, {14, 56});
    auto& party = ui::AddPanel(engine_, button, palette::kGreen, {30, 30}, {-42, -62}, {0.5f, 0.5f}, 15);
    ui::AddLabel(party, "P", widgets::InkTextOf(16), {30, 30}, {0, 0});
    entry.partyMark = &party;
    auto& change = ui::AddPanel(engine_, button, palette::kGold, {30, 30}, {42, -62}, {0.5f, 0.5f}, 15);
    ui::AddLabel(change, "⇄", widgets::InkTextOf(18), {30, 30}, {0, 0});
    entry.changeMark = &change;
    // Slightly smaller than the cell, 110 by 152, so the button's edge stays visible round the
    // lock.
    auto& lock = ui::AddPanel(engine_, button, engine::Color::Hex(0x141026, 0.55f), kCell - Vec2{8, 12},
                              {0, -2}, {0.5f, 0.5f}, 14);
    Picture(engine_, lock, "ui/lock", {42, 42}, {0, 10});
    entry.lockText = &ui::AddLabel(lock, "", widgets::TextOf(18, palette::kGold), {100, 26}, {0, 50});
    entry.lock = &lock;
    entries_.push_back(entry);
  }

  BuildDetailWindow();
  BuildSmallWindows();
  BuildRankUp();
  // Must follow the strip and the entries, as it reaches into all of them to switch off the lights
  // and swap marks.
  PartyChangeInit();
  // The strip belongs to the sub-monster list, and MinionListEdit_SubMon shows it.
  minionList_SubMonPartyObj->SetActive(false);
}

// Reads which buttons are active, so the edit methods call it after they have shown and hidden the
// entries.
void MinionManager::LayOutList() {
  float top = mode == Mode::Monsters ? kListTopMonsters : kListTopSubMonsters;
  auto* panel = Area().Find("ListPanel");
  panel->position.y = top;
  // Fills the area down to 6 units above its end, but never below 120 high. An area of 700 gives
  // the monster list 700 - 66 - 6 = 628.
  panel->size.y = std::max(120.0f, Area().size.y - top - 6);
  // The 52 are the 44 above the scroll view for the caption and 8 below it.
  minionList_Scroll->size = {508, panel->size.y - 52};
  int shown = 0;
  for (Entry& entry : entries_) {
    // Hidden entries take no cell, so the owned sub-monsters close up without gaps whatever their
    // kind numbers.
    if (!entry.button->ActiveSelf()) continue;
    int row = shown / kColumns, col = shown % kColumns;
    // Gives the cell's middle. The sixth shown entry has shown = 5, so row 1 and column 1: x = 10
    // + 59 + 126 = 195 and y = 8 + 82 + 172 = 262.
    entry.button->position = {10 + kCell.x / 2 + col * (kCell.x + kCellGap),
                              8 + kCell.y / 2 + row * (kCell.y + kCellGap)};
    ++shown;
  }
  // Rounds up to whole rows: 12 entries need 3, 13 need 4, and none need 0.
  int rows = (shown + kColumns - 1) / kColumns;
  minionList_Scroll->SetContentHeight(16 + rows * (kCell.y + kCellGap));
  // Goes back to the top, since an offset from the other list could lie past this one's end.
  minionList_Scroll->SetOffset(0);
  for (int t = 0; t < 2; ++t) titleButtons_[t]->SetKind(t == mode ? ButtonKind::Gold : ButtonKind::Violet);
}

void MinionManager::ShowPartyHighlight() {
  for (int k = 0; k < 2; ++k) {
    // A light needs both the mode and a matching selection, so leaving the mode puts it out even
    // if a selection were still held.
    partyFrameLight_Party[k]->SetActive(partyChangeBool && SelectedPartyIndex() == k);
    partyChangeObjBOX[k]->SetActive(partyChangeBool);
  }
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
    entries_[i].light->SetActive(partyChangeBool && SelectedListSubMonNum() == i);
    // The list's swap marks also depend on mode, as monsters can't join the party.
    entries_[i].changeMark->SetActive(partyChangeBool && mode == Mode::SubMonsters);
  }
  partyChangeButton_->SetActive(!partyChangeBool);
  partyFinishButton_->SetActive(partyChangeBool);
  partyHint_->SetActive(partyChangeBool);
}

void MinionManager::BuildDetailWindow() {
  minionDetailWindow = &ui::AddWindow(engine_, *this, "minionDetailWindow", "", kDetailSize);
  minionDetailWindow->order = 150;
  engine::Node& body = minionDetailWindow->Body();
  // Centred on the room between the header and the tab bar rather than on the screen.
  minionDetailWindow->Frame().position.y = (top_ - bottom_) / 2 + 2;

  // Head: the icon on a round plate, the name, race and elements, and the formation or party block.
  auto& plate =
      Pin(ui::AddPanel(engine_, body, engine::Color::Hex(0x241a3a), {116, 116}, {-176, 0}, kTop, 58));
  auto& bob = plate.Add<engine::Bob>(3, 1.6f);
  detailIcon_ = &Picture(engine_, bob, "monster/00-0", {104, 104}, {0, -4});
  auto nameStyle = widgets::TextOf(24, palette::kCream, engine::Align::Start);
  detailNameText = &Pin(ui::AddLabel(body, "", nameStyle, {330, 36}, {65, 4}, kTop));
  detailRaceText = &Pin(ui::AddLabel(body, "", widgets::TextOf(17, palette::kIce, engine::Align::Start),
                                     {150, 26}, {-25, 44}, kTop));
  detailTypeText = &Pin(ui::AddLabel(body, "", widgets::TextOf(17, palette::kGold, engine::Align::Start),
                                     {170, 26}, {140, 44}, kTop));
  // The formation and party blocks take the same place in the window, so they are kept as separate
  // nodes that can be shown in turn.
  detailFormationObj = &body.Add<engine::Node>("Formation");
  detailFormationObj->anchor = kTop;
  detailFormationObj->pivot = kTop;
  detailFormationObj->position = {65, 96};
  ui::AddLabel(*detailFormationObj, T(CollectionText::Formation),
               widgets::TextOf(17, palette::kCream, engine::Align::Start), {100, 40}, {-115, 0});
  auto& formation = ui::AddButton(engine_, *detailFormationObj, "Button_FormaitionOpen", "", ButtonKind::Blue,
                                  {200, 46}, {50, 0}, {0.5f, 0.5f}, 18);
  formation.onClick = [this] { Button_FormaitionOpen(); };
  // The button's own caption serves as the formation text, so there is no separate label to keep
  // in step.
  detailFormationText = &formation.TextLabel();
  detailPartyObj = &body.Add<engine::Node>("Party");
  detailPartyObj->anchor = kTop;
  detailPartyObj->pivot = kTop;
  detailPartyObj->position = {65, 96};
  auto& party =
      ui::AddButton(engine_, *detailPartyObj, "Button_PartyWindowOpen", T(CollectionText::PartyTitle),
                    ButtonKind::Blue, {220, 46}, {0, 0}, {0.5f, 0.5f}, 18);
  party.onClick = [this] { Button_PartyWindowOpen(); };

  // The status text in a scroll view of its own.
  auto& statusBack =
      Pin(ui::AddPanel(engine_, body, engine::Color::Hex(0x241a3a), {480, 176}, {0, 130}, kTop, 14));
  detailStsText_Scroll = &Pin(ui::AddScroll(statusBack, {460, 160}, {0, 8}, kTop));
  detailStatusText = &Pin(
      ui::AddLabel(detailStsText_Scroll->Content(), "", ui::BodyText(17), {440, 200}, {10, 6}, kTopLeft));
  detailStatusText->pivot = {0, 0};
  // Without this the label would squeeze a long text into its 200 units; the scroll view is there
  // to take the extra length.
  detailStatusText->EditStyle().shrinkToFit = false;

  // What the next level costs, and the level-up.
  auto& cost = Pin(ui::AddPanel(engine_, body, engine::Color::Hex(0x2e2150), {480, 104}, {0, 314}, kTop, 14));
  upgradePaperImage = &ui::AddIcon(engine_, cost, ui::Icon::Paper, 30, {-214, -30});
  upgradePaperText = &ui::AddLabel(cost, "", widgets::TextOf(20, palette::kCream, engine::Align::Start),
                                   {150, 30}, {-115, -30});
  ui::AddIcon(engine_, cost, ui::Icon::Coin, 28, {-214, 6});
  upgradeCoinText = &ui::AddLabel(cost, "", widgets::TextOf(20, palette::kCream, engine::Align::Start),
                                  {150, 30}, {-115, 6});
  // The ticket line is grouped under one node, so its pictures and text can be shown or hidden
  // together.
  upgradeTicketObj = &cost.Add<engine::Node>("Ticket");
  upgradeTicketObj->position = {-90, 34};
  upgradeTicketImage = &Picture(engine_, *upgradeTicketObj, "submon/01-1", {30, 30}, {-124, 0});
  ui::AddIcon(engine_, *upgradeTicketObj, ui::Icon::Ticket, 22, {-100, 4});
  upgradeTicketText = &ui::AddLabel(
      *upgradeTicketObj, "", widgets::TextOf(16, palette::kCream, engine::Align::Start), {210, 26}, {16, 0});
  upgradeButton_ = &ui::AddButton(engine_, cost, "Button_UpgradeMinion", T(CollectionText::LevelUp),
                                  ButtonKind::Gold, {170, 72}, {140, -6}, {0.5f, 0.5f}, 22);
  upgradeButton_->onClick = [this] { Button_UpgradeMinion(); };

  // The level list.
  Pin(ui::AddLabel(body, T(CollectionText::LevelList), widgets::TextOf(19, palette::kGold), {200, 28},
                   {0, 424}, kTop));
  auto& listBack =
      Pin(ui::AddPanel(engine_, body, engine::Color::Hex(0x241a3a), {480, 190}, {0, 454}, kTop, 14));
  detailList_Scroll = &Pin(ui::AddScroll(listBack, {470, 178}, {0, 6}, kTop));

  // Covers everything under the head: it runs from 130 to 644, from the top of the status panel to
  // the end of the level list at 454 + 190.
  comingSoonObj =
      &Pin(ui::AddPanel(engine_, body, engine::Color::Hex(0x141026, 0.9f), {480, 514}, {0, 130}, kTop, 14));
  ui::AddLabel(*comingSoonObj, T(CollectionText::ComingSoon), widgets::TextOf(34, palette::kGold), {400, 60},
               {0, 0});
  // Stays closed until a tap on an entry or a party slot opens it.
  minionDetailWindow->SetActive(false);
}

// Grows the set of rows to the count and never shrinks it. With 8 rows present, a call for 10 adds
// two and a call for 5 adds none, so the caller has to hide the surplus.
void MinionManager::EnsureLevelRows(int count) {
  while (static_cast<int>(levelRows_.size()) < count) {
    int v = static_cast<int>(levelRows_.size());
    LevelRow row{};
    // New rows all start at the top of the content, so they need a position before they are shown.
    auto& root = Pin(ui::AddPanel(engine_, detailList_Scroll->Content(), engine::Color::Hex(0x3a2a5c),
                                  {kRowWidth, 48}, {0, 0}, kTop, 12));
    root.SetName(fmt::format("LevelRow:{}", v));
    root.pivot = {0.5f, 0};
    row.root = &root;
    // Reaches 15 units past the row on each side, and is kept in the row so that it can be
    // switched separately.
    row.frameLight = &Glow(engine_, root, {kRowWidth + 30, 78});
    row.frameLight->anchor = {0.5f, 0.5f};
    row.levelText = &Pin(ui::AddLabel(root, "", widgets::TextOf(18, palette::kGold, engine::Align::Start),
                                      {70, 28}, {12, 10}, kTopLeft, "LevelText"));
    row.levelText->pivot = {0, 0};
    row.image = &Picture(engine_, root, "monster/00-0", {40, 40}, {104, 4}, "Image");
    row.image->anchor = kTopLeft;
    row.image->pivot = {0, 0};
    row.description =
        &Pin(ui::AddLabel(root, "", ui::BodyText(16), {300, 40}, {152, 12}, kTopLeft, "LevelDetailText"));
    row.description->pivot = {0, 0};
    // The struct is copied into the vector, which is harmless when the vector grows: it holds
    // pointers to nodes, not the nodes.
    levelRows_.push_back(row);
  }
}

void MinionManager::BuildSmallWindows() {
  minionFormaitionWindow =
      &ui::AddWindow(engine_, *this, "minionFormaitionWindow", T(CollectionText::FormationTitle), {440, 380});
  // Higher than the detail window's 150, since this window is opened from there and must lie over
  // it.
  minionFormaitionWindow->order = 200;
  // Rows start at 10, 96 and 182; at 66 high they leave 20 between them. The index r is what
  // FormaitionChange stores, so the order of the captions must match the saved row numbers.
  for (int r = 0; r < 3; ++r) {
    auto& row =
        ui::AddButton(engine_, minionFormaitionWindow->Body(), fmt::format("Button_FormaitionChange:{}", r),
                      roster::MinionLabels::Of(labels_.formaitionLangBOX, r, Language()), ButtonKind::Blue,
                      {320, 66}, {0, 10 + r * 86.0f}, kTop, 22);
    row.pivot = kTop;
    row.onClick = [this, r] { Button_FormaitionChange(r); };
    // The current row: a glow around it and a check mark on it, shown together.
    auto& light = Glow(engine_, row, {368, 104});
    auto& check = ui::AddPanel(engine_, row, palette::kGold, {38, 38}, {-128, -2}, {0.5f, 0.5f}, 19);
    ui::AddLabel(check, "✓", widgets::InkTextOf(24), {38, 38}, {0, 0});
    formationChecks_[r] = &check;
    formationLightObjBOX[r] = &light;
  }

  minionPartyWindow =
      &ui::AddWindow(engine_, *this, "minionPartyWindow", T(CollectionText::PartyTitle), {460, 380});
  // Also opened from the detail window, so it gets the same order as the formation window.
  minionPartyWindow->order = 200;
  for (int k = 0; k < 2; ++k) {
    // Two slots 180 wide, centred at -100 and 100, leave 20 between them.
    auto& slot = ui::AddButton(engine_, minionPartyWindow->Body(), fmt::format("Button_PartyEdit:{}", k), "",
                               ButtonKind::Violet, {180, 230}, {k == 0 ? -100.0f : 100.0f, 14}, kTop);
    slot.pivot = kTop;
    slot.onClick = [this, k] { Button_PartyEdit(k); };
    ui::AddLabel(slot, fmt::format("{}", k + 1), widgets::TextOf(18, palette::kGold), {40, 26}, {-64, -94});
    partyImageBOX[k] = &Picture(engine_, slot, "submon/00-0", {124, 124}, {0, -22});
    // Left empty here, because the caption depends on the selected sub-monster and is set by
    // PartyWindowEdit before the window opens.
    partyTextBOX[k] = &ui::AddLabel(slot, "", widgets::TextOf(18), {164, 50}, {0, 80});
  }
}

void MinionManager::Update(float dt) {
  CollectionScreen::Update(dt);
  time_ += static_cast<float>(engine_.Time().dt);
  // Party-change marks and the selected light breathe, so the mode reads at a glance.
  float pulse = 1 + 0.06f * std::sin(time_ * 6);
  // The scale swings between 0.94 and 1.06, about once a second. Hidden strip marks are scaled
  // too, so they are already in step when they appear.
  for (engine::Node* mark : partyChangeObjBOX) mark->scale = {pulse, pulse};
  for (Entry& entry : entries_) {
    if (entry.changeMark->ActiveSelf()) entry.changeMark->scale = {pulse, pulse};
    // The alpha moves between 0.4 and 1, so a selected light dims but never goes out.
    if (entry.light->ActiveSelf()) entry.light->tint.a = 0.7f + 0.3f * std::sin(time_ * 5);
  }
}

}  // namespace cardfort
