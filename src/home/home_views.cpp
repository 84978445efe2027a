// The home screen's permanent parts: the header, the bottom bar and the home tab with its stage select.
#include <fmt/format.h>

#include "core/gm.h"
#include "engine/assets.h"
#include "engine/shapes.h"
#include "engine/tween.h"
#include "home/home_layout.h"
#include "home/home_manager.h"
#include "home/home_monster.h"
#include "home/home_text.h"
#include "home/tutorial_frames.h"
#include "widgets/art_panel.h"
#include "widgets/currency_icon.h"
#include "widgets/palette.h"

namespace cardfort {

using namespace engine;
using widgets::ButtonKind;
using widgets::GameButton;
using widgets::TextOf;
namespace palette = widgets::palette;

using namespace home_layout;

// The button becomes a child of parent, and callers keep no more than the returned reference. The
// handler runs long after the build method has returned, so it must capture values and this, not
// references to locals. An empty text is fine; the caller can fill the label later through
// TextLabel().
GameButton& HomeManager::AddButton(Node& parent, const std::string& name, const std::string& text,
                                   ButtonKind kind, Vec2 buttonSize, float textSize,
                                   std::function<void()> onClick) {
  auto& button = parent.Add<GameButton>(engine_, name, text, kind, buttonSize, textSize);
  button.onClick = std::move(onClick);
  return button;
}

Label& HomeManager::AddLabel(Node& parent, const std::string& text, float textSize, Vec2 box,
                             const std::string& name) {
  auto& label = parent.Add<Label>(text, TextOf(textSize), name);
  label.size = box;
  return label;
}

Panel& HomeManager::AddPanel(Node& parent, Color fill, Vec2 panelSize, float radius) {
  auto picture = widgets::PanelPicture(engine_.GetRenderer(), fill, radius, 0);
  auto& panel = parent.Add<Panel>(picture.texture, picture.insets, "Panel");
  panel.size = panelSize;
  return panel;
}

// An empty picture name is allowed and leaves a hidden image of the right size, as levelUpImage
// starts out; a later SetPicture with a known name fills and shows it. Callers that want the box
// filled to its edges turn preserveAspect off again.
Image& HomeManager::AddPicture(Node& parent, const std::string& picture, Vec2 box, const std::string& name) {
  auto& image = parent.Add<Image>();
  image.SetName(name);
  image.size = box;
  image.preserveAspect = true;
  SetPicture(image, picture);
  return image;
}

// An empty or unknown name hides the image, so a wrong name shows nothing instead of failing. A
// known name also switches the image on, so a caller that wants it hidden must deactivate it after
// this call, not before.
void HomeManager::SetPicture(Image& image, const std::string& picture) {
  if (!picture.empty() && engine_.GetAssets().HasPicture(picture)) {
    image.SetPicture(engine_.GetAssets(), picture);
    image.SetActive(true);
  } else {
    image.SetActive(false);
  }
}

// The title is finished text here and is not registered with lang; the overload below does that.
// allWindows_ holds plain pointers in the order of building, while the window itself is a child of
// the manager.
widgets::Window& HomeManager::AddWindow(const std::string& name, const std::string& title, Vec2 windowSize) {
  auto& window = Add<widgets::Window>(engine_, name, title, windowSize);
  window.order = 350;  // above the header and the bottom bar
  allWindows_.push_back(&window);
  return window;
}

// Builds the window through the overload above, then registers its title label with lang and adds
// a TextLangCheck for it, which ties the title to a text number instead of one fixed string.
// Callers that pass Text(...) get the other overload.
widgets::Window& HomeManager::AddWindow(const std::string& name, int titleText, Vec2 windowSize) {
  auto& window = AddWindow(name, Text(titleText), windowSize);
  window.Add<TextLangCheck>(lang, lang.AddLabel(window.TitleLabel(), TextEntry(titleText)));
  return window;
}

namespace {

// The tabs' pictures, by tab.
constexpr const char* kTabIcons[HomeTab::Count] = {"icon/shop", "icon/equip", "icon/home", "icon/monsters",
                                                   "icon/events"};
constexpr float kTabWidth = 108;

}  // namespace

// The order of steps matters: the loop fills tabButtons_, and the selection, the tutorial frames
// and the badges after it read those pointers.
void HomeManager::BuildBottomBar() {
  auto& bar = Add<Node>("BottomBar");
  bar.order = 300;
  Place(bar, {0.5f, 1}, {0.5f, 1}, {0, 0});
  bar.size = {540, kBarHeight};
  // The bar reaches below the canvas, so a taller screen shows no gap under it.
  auto& back = widgets::AddArtPanel(
      engine_, bar, "ui/tab-bar", {std::max(560.0f, engine_.CanvasSize().x + 20), kBarHeight + 200}, "Back");
  // Hung from the bar's top edge, so the extra 200 of height goes downwards. A canvas 540 wide
  // gives a width of 560, one of 700 gives 720, so 10 stand over at each side.
  Place(back, {0.5f, 0}, {0.5f, 0}, {0, 0});
  const int kLabels[] = {HomeText::ShopTab, HomeText::EquipTab, HomeText::HomeTab, HomeText::MonstersTab,
                         HomeText::EventsTab};
  for (int tab = 0; tab < HomeTab::Count; ++tab) {
    auto& button = bar.Add<Button>("Home_HomeCanvasChange:" + std::to_string(tab));
    button.size = {kTabWidth - 4, kBarHeight};
    button.sink = 3;
    Place(button, {0, 1}, {0.5f, 1}, {kTabWidth / 2 + kTabWidth * tab, 0});
    button.onClick = [this, tab] { HomeCanvasChange(tab); };
    // The raised plate behind the tab that is shown; it rises with the tab.
    auto& plate = widgets::AddArtPanel(engine_, button, "ui/tab-selected", {kTabWidth - 2, kBarHeight + 12},
                                       "Selected");
    Place(plate, {0.5f, 1}, {0.5f, 1}, {0, 0});
    plate.SetActive(false);
    // ShowTabSelected finds the plate, the icon and the label by the names Selected, TabIcon and
    // Label and uses the results unchecked, so a name changed here must change there as well.
    auto& picture = AddPicture(button, kTabIcons[tab], {50, 50}, "TabIcon");
    Place(picture, {0.5f, 0}, {0.5f, 0}, {0, 8});
    auto& label = button.Add<Label>(Text(kLabels[tab]), TextOf(15), "Label");
    lang.AddLabel(label, TextEntry(kLabels[tab]));
    label.size = {kTabWidth - 8, 24};
    label.EditStyle().wrap = false;
    Place(label, {0.5f, 1}, {0.5f, 1}, {0, -8});
    tabButtons_[tab] = &button;
  }
  ShowTabSelected(HomeTab::Home, HomeTab::Home);
  // A tab's frame leads to the tab and goes once it is shown. The home tab's frame is the way back to
  // the battle, whose start button stands on it.
  const std::pair<int, int> tabFrames[] = {{HomeTab::Monsters, TutorialFrameOf::MonstersTab},
                                           {HomeTab::Equip, TutorialFrameOf::EquipTab},
                                           {HomeTab::Home, TutorialFrameOf::HomeTab}};
  // A frame applies while another tab is shown. The init-capture tab = tab makes a plain copy,
  // since a structured binding cannot be captured by name before C++20.
  for (auto [tab, frame] : tabFrames)
    AddTutorialFrame(*tabButtons_[tab], frame, [this, tab = tab] { return nowCanvas != tab; });
  // The conditional below tells Shop from everything else, so a third tab added to this list would
  // overwrite the home tab's badge.
  for (int tab : {HomeTab::Shop, HomeTab::Home}) {
    auto& dot = tabButtons_[tab]->Add<widgets::BadgeDot>(engine_, "Badge");
    Place(dot, {1, 0}, {0.5f, 0.5f}, {-20, 14});
    dot.order = 10;
    badgeObjBOX[tab == HomeTab::Shop ? Badge::ShopTab : Badge::HomeTab] = &dot;
  }
}

void HomeManager::ShowTabSelected(int from, int to) {
  // The shown tab stands on its plate, raised above the bar; the one left sinks back.
  auto look = [this](int tab, bool selected) {
    Node& button = *tabButtons_[tab];
    button.Find("Selected")->SetActive(selected);
    static_cast<Label*>(button.Find("Label"))->EditStyle().color =
        selected ? palette::kGold : palette::kCream;
    // The resting values, 8 and scale 1, match those BuildBottomBar gives the icon. Selected, it
    // rises by 10 to -2 and grows by 12 percent.
    Run(MoveTo(button.Find("TabIcon"), {0, selected ? -2.0f : 8.0f}, 0.12f, Ease::OutBack));
    Run(ScaleTo(button.Find("TabIcon"), selected ? Vec2{1.12f, 1.12f} : Vec2{1, 1}, 0.12f, Ease::OutBack));
  };
  // Skipped when both tabs are the same, or one icon would get a sinking and a rising tween at
  // once.
  if (from != to) look(from, false);
  look(to, true);
}

// Call this after the control has its size, because the ring is measured from it: the 200 by 72
// start button gets one of 214 by 88. An index outside tutorialFrameBOX is ignored without a
// message, so the list must have its full length beforehand. A second call for the same index
// replaces the stored pointer.
void HomeManager::AddTutorialFrame(Node& control, int index, std::function<bool()> applies) {
  if (index < 0 || index >= static_cast<int>(tutorialFrameBOX.size())) return;
  RoundedLook look;
  look.fill = Color::Hex(0xffffff, 0);
  look.outline = palette::kGold;
  look.outlineWidth = 5;
  look.radius = 18;
  look.highlight = 0;
  look.shade = 0;
  auto picture = MakeRounded(engine_.GetRenderer(), look);
  auto& frame = control.Add<TutorialFrame>(picture.texture, picture.insets,
                                           "tutorialFrameBOX:" + std::to_string(index), std::move(applies));
  // A little larger than the control, so the frame reads as a ring around it.
  frame.size = control.size + Vec2{14, 16};
  frame.order = 60;
  frame.SetActive(false);
  tutorialFrameBOX[index] = &frame;
}

void HomeManager::BuildHomeTab() {
  Node& tab = *homeCanvas[HomeTab::Home];
  auto& view = tab.Add<Node>("HomeView");
  Place(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
  view.size = {540, 960};
  homeView_ = &view;

  // The sky above and the grass below the painting carry on where a tall screen shows more.
  auto& sky = view.Add<Fill>(Color::Hex(0x3a2a5c), "Sky");
  sky.size = {2000, 2000};
  Place(sky, {0.5f, 0.5f}, {0.5f, 1}, {0, 0});
  auto& grass = view.Add<Fill>(Color::Hex(0x518a5c), "Grass");
  grass.size = {2000, 2000};
  Place(grass, {0.5f, 0.5f}, {0.5f, 0}, {0, 0});
  // A screen wider than the painting shows it grown to its width, so no plain strips stand beside it.
  const float widen = std::max(1.0f, engine_.CanvasSize().x / 540);
  // On a canvas 720 wide, widen is 4/3 and the box becomes 720 by 1280; on one of 540 or less it
  // stays 540 by 960.
  auto& background = AddPicture(view, "bg/home", {540 * widen, 960 * widen}, "Background");
  background.preserveAspect = false;

  // The monsters of the player's party and the lord wander over the hill before the castle.
  auto& hill = view.Add<Node>("Hill");
  hill.position = {0, 10};
  hill.size = {540, 120};
  // One kind per level, from one to four: level 0 or 1 gives one, level 3 gives three, level 9
  // gives four. The upper bound must not exceed the number of entries in kPlaces.
  int kinds = std::clamp(gm_.SD.playerLevelSD, 1, 4);
  auto& random = GameRandom();
  auto addMonster = [&](const std::string& picture, Vec2 at) {
    // A missing picture costs just that monster. homeMonsters_ then has fewer entries, so a
    // position in it does not tell the kind.
    if (!engine_.GetAssets().HasPicture(picture)) return;
    homeMonsters_.push_back(&hill.Add<HomeMonster>(engine_, picture, at, random));
  };
  addMonster("submon/00-0", {0, 0.8f});
  const Vec2 kPlaces[] = {{-1.8f, -1.6f}, {1.8f, -1.2f}, {-1.0f, 1.6f}, {1.2f, -3.0f}};
  for (int k = 0; k < kinds; ++k) {
    // The size test comes first because the level list may be shorter than kinds; a kind without
    // an entry counts as rank 0. Level 20 is still rank 0 and 21 is rank 1, so k = 2 at level 21
    // loads monster/02-1.
    int rank = k < static_cast<int>(gm_.SD.monLevelBOX_SD.size()) && gm_.SD.monLevelBOX_SD[k] > 20 ? 1 : 0;
    addMonster(fmt::format("monster/{:02}-{}", k, rank), kPlaces[k]);
  }

  auto column = [&](float x, Vec2 anchorAt) -> Node& {
    auto& c = view.Add<Node>("Column");
    // The column hangs 12 below the header. With x = 52 its width of 84 covers 10 to 94 from the
    // view's left edge, and -52 mirrors that at the right.
    Place(c, anchorAt, {0.5f, 0}, {x, kHeaderHeight + 12});
    c.size = {84, 400};
    c.order = 20;
    return c;
  };
  Node& left = column(52, {0, 0});
  Node& right = column(-52, {1, 0});
  // A square button with its picture above a one- or two-line name, and a badge at its corner.
  auto sideButton = [&](Node& parent, const char* name, int text, const char* icon, ButtonKind kind, float y,
                        std::function<void()> onClick, int badge) -> GameButton& {
    auto& button = AddButton(parent, name, "", kind, {80, 80}, 14, std::move(onClick));
    Place(button, {0.5f, 0}, {0.5f, 0}, {0, y});
    Node& face = *button.Children()[1];  // the content that sinks with the button
    auto& picture = AddPicture(face, icon, {38, 38}, "Icon");
    Place(picture, {0.5f, 0}, {0.5f, 0}, {0, -3});
    Label& label = button.TextLabel();
    label.SetText(Text(text));
    // Within the button's face: a long word in katakana shrinks a little to stand on one line.
    label.size = {76, 46};
    label.EditStyle().minSize = 11;
    label.EditStyle().lineSpacing = 0.9f;
    label.EditStyle().vertical = Align::End;
    Place(label, {0.5f, 1}, {0.5f, 1}, {0, 9});
    // -1 marks a button without a badge. Other values index badgeObjBOX, so each may be used for
    // one button only, or the later dot replaces the earlier one there.
    if (badge >= 0) {
      auto& dot = button.Add<widgets::BadgeDot>(engine_, "Badge");
      Place(dot, {1, 0}, {0.5f, 0.5f}, {-6, 6});
      dot.order = 10;
      badgeObjBOX[badge] = &dot;
    }
    return button;
  };
  constexpr float kStep = 90;
  sideButton(
      left, "Button_QuestWindowOpen", HomeText::Quests, "icon/quest", ButtonKind::Violet, 0,
      [this] { Button_QuestWindowOpen(); }, Badge::QuestButton);
  sideButton(
      left, "Button_PresentListOpen", HomeText::Presents, "icon/present", ButtonKind::Violet, kStep,
      [this] { Button_PresentListOpen(); }, Badge::PresentButton);
  sideButton(
      left, "Button_LoginStampCheck", HomeText::LoginBonus, "icon/ticket", ButtonKind::Blue, 2 * kStep,
      [this] { Button_LoginStampCheck(); }, -1);
  auto& charge = sideButton(
      left, "Button_AdChargeOpen", HomeText::ChargeTitle, "icon/auto", ButtonKind::Green, 3 * kStep,
      [this] { Button_AdChargeOpen(); }, -1);
  chargeCounter_ = &AddLabel(charge, "0 / 4", 14, {64, 26}, "homeTmpBOX:6");
  chargeCounter_->EditStyle().color = palette::kGold;
  Place(*chargeCounter_, {0.5f, 1}, {0.5f, 0}, {0, -2});

  sideButton(
      right, "Button_MenuOpen", HomeText::Menu, "icon/menu", ButtonKind::Violet, 0,
      [this] { Button_MenuOpen(); }, -1);
  sideButton(
      right, "Button_WeekDefeatOpen", HomeText::Ranking, "icon/ranking", ButtonKind::Violet, kStep,
      [this] {
        ButtonSE_Normal();
        // The host may leave this hook empty. Calling an empty std::function throws, so the player
        // gets a message instead.
        if (setup_.host.openLeaderboard)
          setup_.host.openLeaderboard();
        else
          PopUpText_num(HomeText::NotReady);
      },
      Badge::RankingButton);
  sideButton(
      right, "Button_VersionInfoOpen", HomeText::MenuNews, "icon/news", ButtonKind::Blue, 2 * kStep,
      [this] { Button_VersionInfoOpen(); }, Badge::NewsButton);
  auto& community = sideButton(
      right, "Button_DiscordOpen", HomeText::Community, "icon/community", ButtonKind::Blue, 3 * kStep,
      [this] { Button_DiscordOpen(); }, -1);
  homeObjBOX[7] = &community;

  // The Happy New Month banner with its countdown.
  auto& banner = AddButton(view, "Button_HNMOpen", Text(HomeText::HappyNewMonth), ButtonKind::Red, {240, 56},
                           18, [this] { Button_HNMOpen(); });
  Place(banner, {0.5f, 0}, {0.5f, 0}, {0, kHeaderHeight + 14});
  banner.TextLabel().position = {0, -8};
  banner.TextLabel().size = {220, 26};
  hnmCountdown_ = &AddLabel(banner, "", 15, {200, 26}, "homeTextBOX:12");
  hnmCountdown_->position = {0, 14};
  banner.SetActive(false);
  homeObjBOX[4] = &banner;

  BuildStageSelect(view);
}

// Three stage windows lie side by side behind a clip, while the chest buttons, arrows and blocker
// are fixed parts of select outside it. helpM must exist before this call, as it is dereferenced
// here.
void HomeManager::BuildStageSelect(Node& view) {
  auto& select = view.Add<Node>("StageSelect");
  // The battle row starts 12 above the bar and is 80 high, so its top is at 92 and this bottom
  // edge at 96 leaves a gap of 4.
  Place(select, {0.5f, 1}, {0.5f, 1}, {0, -kBarHeight - 96});
  select.size = {540, 210};

  auto& frame = widgets::AddArtPanel(engine_, select, "ui/window", {320, 210}, "StageFrame");
  (void)frame;
  auto& help = select.Add<HelpButtonObj>(engine_, *helpM, HelpManager::Medium, gm_, HelpTopic::StageSelect);
  help.position = {136, -82};
  help.order = 40;
  auto& clip = select.Add<Node>("StageClip");
  clip.size = {300, 190};
  clip.clipChildren = true;

  for (int w = 0; w < 3; ++w) {
    auto& window = clip.Add<Node>("stageWindowBOX:" + std::to_string(w));
    window.size = {300, 190};
    // The centres are -342, 0 and 342. A neighbour's near edge is at 192 while the clip ends at
    // 150, so in these positions just the window with index 1 is seen.
    window.position = {342.0f * (w - 1), 0};
    auto& parts = stageWindowBOX[w];
    parts.root = &window;
    parts.title = &AddLabel(window, "", 28, {260, 40}, "stageTextBOX");
    parts.title->position = {0, -62};
    for (int i = 0; i < 3; ++i) {
      // The middle star stands a little higher, as on a medal ribbon.
      auto& star = AddPicture(window, "ui/star-on", {50, 50}, "stageStarBOX");
      star.position = {-58.0f + 58.0f * i, i == 1 ? -20.0f : -14.0f};
      parts.stars[i] = &star;
      auto& chest = AddPicture(window, "chest/stage-unearned", {70, 70}, "Chest");
      chest.position = {-80.0f + 80.0f * i, 48};
      parts.chests[i] = &chest;
      auto& ready = window.Add<widgets::BadgeDot>(engine_, "ChestReady", 18);
      ready.position = {-80.0f + 80.0f * i + 26, 22};
      ready.SetActive(false);
      parts.ready[i] = &ready;
    }
  }

  // Named like a fourth window but kept in nextStageCard, not in stageWindowBOX. It waits outside
  // the clip at the right, and order 10 lets it lie over the stage windows when it is moved in.
  auto& card = clip.Add<Node>("stageWindowBOX:3");
  card.size = {300, 190};
  card.position = {342, 0};
  card.order = 10;
  auto& cardFace = widgets::AddArtPanel(engine_, card, "ui/panel-inner", {288, 178}, "Face");
  (void)cardFace;
  nextStageText = &AddLabel(card, "", 18, {272, 168}, "nextStageText");
  nextStageCard = &card;

  // One set of buttons serves the chests of whichever window stands in the middle. Their x values
  // repeat those of the chest pictures, -80, 0 and 80, so the two must be changed together.
  for (int i = 0; i < 3; ++i) {
    auto& button = select.Add<Button>("StageChestOpenButton:" + std::to_string(i));
    button.size = {64, 56};
    button.position = {-80.0f + 80.0f * i, 50};
    button.order = 20;
    button.onClick = [this, i] { StageChestOpenButton(i); };
    stageChestButtonBOX[i] = &button;
  }
  // Fully transparent and off at first. At order 30 it lies over the chest buttons at 20, while
  // the arrows, which begin 172 from the centre, stay outside its half width of 160.
  auto& block = select.Add<Blocker>(Color::Hex(0, 0), "stageWindowBlock");
  block.size = {320, 210};
  block.order = 30;
  block.SetActive(false);
  stageWindowBlock = &block;

  for (bool up : {false, true}) {
    auto& arrow = select.Add<Button>(up ? "StageUpDownButton:true" : "StageUpDownButton:false");
    arrow.size = {56, 72};
    arrow.sink = 3;
    arrow.position = {up ? 200.0f : -200.0f, 0};
    arrow.onClick = [this, up] { StageUpDownButton(up); };
    auto& face = AddPicture(arrow, up ? "ui/arrow-button-right" : "ui/arrow-button-left", arrow.size, "Face");
    face.preserveAspect = false;
    stageUpDownBOX[up ? 1 : 0] = &arrow;
  }

  auto& row = view.Add<Node>("BattleRow");
  Place(row, {0.5f, 1}, {0.5f, 1}, {0, -kBarHeight - 12});
  row.size = {540, 80};
  sweepButton_ = &AddButton(row, "Button_SweepButton", "", ButtonKind::Blue, {124, 62}, 16,
                            [this] { Button_SweepButton(); });
  sweepButton_->position = {-190, 0};
  // The mark of a sweep that is paid with a bonus reward.
  auto& mark = AddPicture(*sweepButton_, "icon/auto", {30, 30}, "sweepObj");
  Place(mark, {0, 0}, {0.5f, 0.5f}, {6, 4});
  mark.order = 10;
  sweepBonusMark_ = &mark;

  startButton = &AddButton(row, "Button_BattleStart", "", ButtonKind::Gold, {200, 72}, 30,
                           [this] { Button_BattleStart(); });
  Node& startFace = *startButton->Children()[1];
  Label& battle = startButton->TextLabel();
  battle.SetText(Text(HomeText::Battle));
  battle.size = {116, 48};
  battle.position = {-26, 0};
  auto& bolt = AddPicture(startFace, "icon/energy", {30, 30}, "EnergyIcon");
  bolt.position = {46, 0};
  auto& cost = startFace.Add<Label>(std::to_string(kBattleEnergy), TextOf(26, palette::kInk), "Cost");
  cost.EditStyle().outlineWidth = 0;
  cost.size = {40, 36};
  cost.position = {76, 0};

  infoButton_ = &AddButton(row, "Button_StageInfoOpen", Text(HomeText::Info), ButtonKind::Violet, {124, 62},
                           18, [this] { Button_StageInfoOpen(); });
  infoButton_->TextLabel().EditStyle().wrap = false;
  infoButton_->SetIcon("icon/info", 28);
  infoButton_->position = {190, 0};

  // This comes after the button has been given its size. No condition is passed, so the default
  // from the declaration applies.
  AddTutorialFrame(*startButton, TutorialFrameOf::BattleStart);
}

}  // namespace cardfort
