// The home screen's permanent parts: the header, the bottom bar and the home tab with its stage select.
#include <fmt/format.h>

#include "core/gm.h"
#include "engine/assets.h"
#include "engine/shapes.h"
#include "engine/tween.h"
#include "home/home_manager.h"
#include "home/home_monster.h"
#include "home/home_text.h"
#include "widgets/currency_icon.h"
#include "widgets/palette.h"

namespace cardfort {

using namespace engine;
using widgets::ButtonKind;
using widgets::GameButton;
using widgets::TextOf;
namespace palette = widgets::palette;

namespace {

void Place(Node& node, Vec2 anchor, Vec2 pivot, Vec2 position) {
  node.anchor = anchor;
  node.pivot = pivot;
  node.position = position;
}

// A rectangle of the tab's world below the header and above the bottom bar.
constexpr float kHeaderHeight = 124, kBarHeight = 92;

}  // namespace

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

Image& HomeManager::AddPicture(Node& parent, const std::string& picture, Vec2 box, const std::string& name) {
  auto& image = parent.Add<Image>();
  image.SetName(name);
  image.size = box;
  image.preserveAspect = true;
  SetPicture(image, picture);
  return image;
}

void HomeManager::SetPicture(Image& image, const std::string& picture) {
  if (!picture.empty() && engine_.GetAssets().HasPicture(picture)) {
    image.SetPicture(engine_.GetAssets(), picture);
    image.SetActive(true);
  } else {
    image.SetActive(false);
  }
}

widgets::Window& HomeManager::AddWindow(const std::string& name, const std::string& title, Vec2 windowSize) {
  auto& window = Add<widgets::Window>(engine_, name, title, windowSize);
  window.order = 350;  // above the header and the bottom bar
  allWindows_.push_back(&window);
  return window;
}

void HomeManager::BuildHeader() {
  auto& header = Add<Node>("Header");
  header.order = 300;
  Place(header, {0.5f, 0}, {0.5f, 0}, {0, 0});
  header.size = {540, kHeaderHeight};
  auto& back = AddPanel(header, Color::Hex(0x241a3a, 0.94f), {560, kHeaderHeight + 20}, 18);
  Place(back, {0.5f, 1}, {0.5f, 1}, {0, 0});

  auto& icon = header.Add<Button>("Button_IconWindowOpen");
  icon.size = {80, 80};
  Place(icon, {0, 0}, {0, 0}, {12, 14});
  icon.onClick = [this] { Button_IconWindowOpen(); };
  RoundedLook plateLook;
  plateLook.fill = Color::Hex(0xffffff);
  plateLook.radius = 16;
  plateLook.outlineWidth = 3;
  plateLook.highlight = 0;
  auto plate = MakeRounded(engine_.GetRenderer(), plateLook);
  iconPlate_ = &icon.Add<Panel>(plate.texture, plate.insets, "Plate");
  iconPlate_->size = icon.size;
  iconPicture_ = &AddPicture(icon, "monster/00-0", {70, 70}, "Picture");

  userNameText = &AddLabel(header, "", 22, {180, 30}, "userNameText");
  userNameText->EditStyle().horizontal = Align::Start;
  userNameText->EditStyle().markup = false;
  Place(*userNameText, {0, 0}, {0, 0}, {102, 14});
  playerLevelText = &header.Add<Label>("", TextOf(20, palette::kGold, Align::Start), "playerLevelText");
  playerLevelText->size = {120, 26};
  Place(*playerLevelText, {0, 0}, {0, 0}, {102, 46});
  nextMsgText = &header.Add<Label>("", TextOf(14, palette::kCream, Align::Start), "nextMsgText");
  nextMsgText->size = {176, 40};
  Place(*nextMsgText, {0, 0}, {0, 0}, {102, 76});

  auto chip = [&](const char* name, widgets::Currency kind, float x) -> Label& {
    auto& holder = header.Add<Node>(name);
    holder.size = {118, 34};
    Place(holder, {0, 0}, {0, 0}, {x, 12});
    auto& trough = AddPanel(holder, Color::Hex(0x120c22, 0.9f), holder.size, 17);
    trough.position = {0, 0};
    auto& symbol = widgets::AddCurrencyIcon(engine_, holder, kind, 30);
    Place(symbol, {0, 0.5f}, {0.5f, 0.5f}, {4, 0});
    auto& value = holder.Add<Label>("0", TextOf(18, palette::kCream, Align::End), "Value");
    value.size = {88, 30};
    Place(value, {1, 0.5f}, {1, 0.5f}, {-10, 0});
    return value;
  };
  myMoneyText = &chip("myMoneyText", widgets::Currency::Coin, 290);
  myJemText = &chip("myJemText", widgets::Currency::Gem, 414);

  energySlider = &header.Add<widgets::Gauge>(engine_, "energySlider", Vec2{200, 28}, palette::kGreen);
  Place(*energySlider, {0, 0}, {0, 0}, {300, 56});
  auto& bolt = widgets::AddCurrencyIcon(engine_, header, widgets::Currency::Energy, 30, "EnergyIcon");
  Place(bolt, {0, 0}, {0.5f, 0}, {296, 55});
  bolt.order = 5;
  energyHealText = &header.Add<Label>("", TextOf(15, palette::kCream, Align::End), "energyHealText");
  energyHealText->size = {230, 24};
  Place(*energyHealText, {1, 0}, {1, 0}, {-12, 90});
}

void HomeManager::BuildBottomBar() {
  auto& bar = Add<Node>("BottomBar");
  bar.order = 300;
  Place(bar, {0.5f, 1}, {0.5f, 1}, {0, 0});
  bar.size = {540, kBarHeight};
  auto& back = AddPanel(bar, Color::Hex(0x1c1430, 0.97f), {560, kBarHeight + 24}, 18);
  Place(back, {0.5f, 0}, {0.5f, 0}, {0, 0});
  const int kLabels[] = {HomeText::ShopTab, HomeText::EquipTab, HomeText::HomeTab, HomeText::MonstersTab,
                         HomeText::EventsTab};
  const char* kPictures[] = {"icon/tab-shop", "icon/tab-equip", "icon/tab-home", "icon/tab-monsters",
                             "icon/tab-events"};
  const char* kFallbacks[] = {"submon/12-0", "monster/10-0", "submon/00-0", "monster/00-0", "monster/09-0"};
  for (int tab = 0; tab < HomeTab::Count; ++tab) {
    auto& button = AddButton(bar, "Home_HomeCanvasChange:" + std::to_string(tab), Text(kLabels[tab]),
                             ButtonKind::Violet, {102, 84}, 15, [this, tab] { HomeCanvasChange(tab); });
    Place(button, {0, 0.5f}, {0.5f, 0.5f}, {54.0f + 108.0f * tab, 0});
    button.TextLabel().position = {0, 24};
    button.TextLabel().size = {96, 22};
    bool art = engine_.GetAssets().HasPicture(kPictures[tab]);
    Node& face = *button.Children()[1];  // the content that sinks with the button
    auto& picture = AddPicture(face, art ? kPictures[tab] : kFallbacks[tab], {48, 48}, "TabIcon");
    picture.position = {0, -10};
    tabButtons_[tab] = &button;
  }
  tabButtons_[HomeTab::Home]->SetKind(ButtonKind::Gold);
  AddTutorialFrame(*tabButtons_[HomeTab::Monsters], 0, {114, 96});
  AddTutorialFrame(*tabButtons_[HomeTab::Equip], 3, {114, 96});
  for (int tab : {HomeTab::Shop, HomeTab::Home}) {
    auto& dot = tabButtons_[tab]->Add<widgets::BadgeDot>(engine_, "Badge");
    Place(dot, {1, 0}, {0.5f, 0.5f}, {-10, 8});
    badgeObjBOX[tab == HomeTab::Shop ? Badge::ShopTab : Badge::HomeTab] = &dot;
  }
}

void HomeManager::AddTutorialFrame(Node& parent, int index, Vec2 frameSize) {
  RoundedLook look;
  look.fill = Color::Hex(0xffffff, 0);
  look.outline = palette::kGold;
  look.outlineWidth = 5;
  look.radius = 18;
  look.highlight = 0;
  look.shade = 0;
  auto picture = MakeRounded(engine_.GetRenderer(), look);
  auto& frame =
      parent.Add<Panel>(picture.texture, picture.insets, "tutorialFrameBOX:" + std::to_string(index));
  frame.size = frameSize;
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

  auto& sky = view.Add<Fill>(Color::Hex(0x3b2a66), "Sky");
  sky.size = {2000, 2000};
  auto& background = AddPicture(view, "story/bg-castle", {540, 760}, "Background");
  background.preserveAspect = false;
  background.position = {0, -40};

  // The monsters of the player's party and the lord wander over the hill.
  auto& hill = view.Add<Node>("Hill");
  hill.position = {0, 40};
  hill.size = {540, 200};
  int kinds = std::clamp(gm_.SD.playerLevelSD, 1, 4);
  auto& random = GameRandom();
  auto addMonster = [&](const std::string& picture, Vec2 at) {
    if (!engine_.GetAssets().HasPicture(picture)) return;
    homeMonsters_.push_back(&hill.Add<HomeMonster>(engine_, picture, at, random));
  };
  addMonster("submon/00-0", {0, 0.5f});
  const Vec2 kPlaces[] = {{-1.8f, -0.6f}, {1.8f, -0.4f}, {-1.0f, 1.4f}, {1.2f, 1.6f}};
  for (int k = 0; k < kinds; ++k) {
    int rank = k < static_cast<int>(gm_.SD.monLevelBOX_SD.size()) && gm_.SD.monLevelBOX_SD[k] > 20 ? 1 : 0;
    addMonster(fmt::format("monster/{:02}-{}", k, rank), kPlaces[k]);
  }

  auto column = [&](float x, Vec2 anchorAt) -> Node& {
    auto& c = view.Add<Node>("Column");
    Place(c, anchorAt, {0.5f, 0}, {x, kHeaderHeight + 14});
    c.size = {88, 400};
    return c;
  };
  Node& left = column(54, {0, 0});
  Node& right = column(-54, {1, 0});
  auto sideButton = [&](Node& parent, const char* name, int text, ButtonKind kind, float y,
                        std::function<void()> onClick, int badge) -> GameButton& {
    auto& button = AddButton(parent, name, Text(text), kind, {88, 76}, 16, std::move(onClick));
    button.TextLabel().EditStyle().wrap = false;  // a word shrinks rather than breaks
    Place(button, {0.5f, 0}, {0.5f, 0}, {0, y});
    if (badge >= 0) {
      auto& dot = button.Add<widgets::BadgeDot>(engine_, "Badge");
      Place(dot, {1, 0}, {0.5f, 0.5f}, {-6, 6});
      badgeObjBOX[badge] = &dot;
    }
    return button;
  };
  sideButton(
      left, "Button_QuestWindowOpen", HomeText::Quests, ButtonKind::Violet, 0,
      [this] { Button_QuestWindowOpen(); }, Badge::QuestButton);
  sideButton(
      left, "Button_PresentListOpen", HomeText::Presents, ButtonKind::Violet, 86,
      [this] { Button_PresentListOpen(); }, Badge::PresentButton);
  auto& login = sideButton(
      left, "Button_LoginStampCheck", HomeText::LoginBonus, ButtonKind::Blue, 172,
      [this] { Button_LoginStampCheck(); }, -1);
  login.TextLabel().EditStyle().wrap = true;
  auto& charge = sideButton(
      left, "Button_AdChargeOpen", HomeText::ChargeTitle, ButtonKind::Green, 258,
      [this] { Button_AdChargeOpen(); }, -1);
  charge.TextLabel().EditStyle().wrap = true;
  charge.TextLabel().position = {0, -10};
  charge.TextLabel().size = {76, 36};
  chargeCounter_ = &AddLabel(charge, "0 / 4", 14, {76, 20}, "homeTmpBOX:6");
  chargeCounter_->position = {0, 20};

  sideButton(
      right, "Button_MenuOpen", HomeText::Menu, ButtonKind::Violet, 0, [this] { Button_MenuOpen(); }, -1);
  sideButton(
      right, "Button_WeekDefeatOpen", HomeText::Ranking, ButtonKind::Violet, 86,
      [this] {
        ButtonSE_Normal();
        if (setup_.host.openLeaderboard)
          setup_.host.openLeaderboard();
        else
          PopUpText_num(HomeText::NotReady);
      },
      Badge::RankingButton);
  sideButton(
      right, "Button_VersionInfoOpen", HomeText::MenuNews, ButtonKind::Blue, 172,
      [this] { Button_VersionInfoOpen(); }, Badge::NewsButton);
  auto& community = sideButton(
      right, "Button_DiscordOpen", HomeText::Community, ButtonKind::Blue, 258,
      [this] { Button_DiscordOpen(); }, -1);
  homeObjBOX[7] = &community;

  // The Happy New Month banner with its countdown.
  auto& banner = AddButton(view, "Button_HNMOpen", "Happy New Month!", ButtonKind::Red, {240, 56}, 18,
                           [this] { Button_HNMOpen(); });
  Place(banner, {0.5f, 0}, {0.5f, 0}, {0, kHeaderHeight + 14});
  banner.TextLabel().position = {0, -8};
  banner.TextLabel().size = {220, 26};
  hnmCountdown_ = &AddLabel(banner, "", 15, {200, 20}, "homeTextBOX:12");
  hnmCountdown_->position = {0, 14};
  banner.SetActive(false);
  homeObjBOX[4] = &banner;

  BuildStageSelect(view);
}

void HomeManager::BuildStageSelect(Node& view) {
  auto& select = view.Add<Node>("StageSelect");
  Place(select, {0.5f, 1}, {0.5f, 1}, {0, -kBarHeight - 96});
  select.size = {540, 210};

  auto& frame = AddPanel(select, palette::kPanel, {316, 206}, 20);
  frame.SetName("StageFrame");
  auto& clip = select.Add<Node>("StageClip");
  clip.size = {300, 190};
  clip.clipChildren = true;

  for (int w = 0; w < 3; ++w) {
    auto& window = clip.Add<Node>("stageWindowBOX:" + std::to_string(w));
    window.size = {300, 190};
    window.position = {342.0f * (w - 1), 0};
    auto& face = AddPanel(window, Color::Hex(0x2c2048), {292, 182}, 18);
    face.SetName("Face");
    auto& parts = stageWindowBOX[w];
    parts.root = &window;
    parts.title = &AddLabel(window, "", 28, {260, 40}, "stageTextBOX");
    parts.title->position = {0, -64};
    for (int i = 0; i < 3; ++i) {
      auto& star = window.Add<Label>("\u2605", TextOf(48, palette::kGold), "stageStarBOX");
      star.EditStyle().outlineWidth = 3;
      star.size = {56, 56};
      star.position = {-56.0f + 56.0f * i, -12};
      parts.stars[i] = &star;
      auto& chest = window.Add<Image>();
      chest.SetName("Chest");
      chest.size = {56, 46};
      chest.position = {-80.0f + 80.0f * i, 50};
      parts.chests[i] = &chest;
    }
  }

  auto& card = clip.Add<Node>("stageWindowBOX:3");
  card.size = {300, 190};
  card.position = {342, 0};
  card.order = 10;
  auto& cardFace = AddPanel(card, palette::kViolet, {292, 182}, 18);
  cardFace.SetName("Face");
  nextStageText = &AddLabel(card, "", 18, {272, 168}, "nextStageText");
  nextStageCard = &card;

  for (int i = 0; i < 3; ++i) {
    auto& button = select.Add<Button>("StageChestOpenButton:" + std::to_string(i));
    button.size = {64, 56};
    button.position = {-80.0f + 80.0f * i, 50};
    button.order = 20;
    button.onClick = [this, i] { StageChestOpenButton(i); };
    stageChestButtonBOX[i] = &button;
  }
  auto& block = select.Add<Blocker>(Color::Hex(0, 0), "stageWindowBlock");
  block.size = {320, 210};
  block.order = 30;
  block.SetActive(false);
  stageWindowBlock = &block;

  auto& down = AddButton(select, "StageUpDownButton:false", "<", ButtonKind::Blue, {54, 64}, 30,
                         [this] { StageUpDownButton(false); });
  down.position = {-200, 0};
  auto& up = AddButton(select, "StageUpDownButton:true", ">", ButtonKind::Blue, {54, 64}, 30,
                       [this] { StageUpDownButton(true); });
  up.position = {200, 0};
  stageUpDownBOX = {&down, &up};

  auto& row = view.Add<Node>("BattleRow");
  Place(row, {0.5f, 1}, {0.5f, 1}, {0, -kBarHeight - 12});
  row.size = {540, 76};
  sweepButton_ = &AddButton(row, "Button_SweepButton", "", ButtonKind::Blue, {118, 62}, 16,
                            [this] { Button_SweepButton(); });
  sweepButton_->position = {-192, 0};
  auto& mark = sweepButton_->Add<Label>("AD", TextOf(14, palette::kGold), "sweepObj");
  mark.size = {30, 20};
  mark.position = {-38, -2};
  sweepBonusMark_ = &mark;
  startButton = &AddButton(row, "Button_BattleStart", Text(HomeText::Battle) + "  10", ButtonKind::Gold,
                           {196, 70}, 30, [this] { Button_BattleStart(); });
  infoButton_ = &AddButton(row, "Button_StageInfoOpen", Text(HomeText::Info), ButtonKind::Violet, {118, 62},
                           18, [this] { Button_StageInfoOpen(); });
  infoButton_->position = {192, 0};

  AddTutorialFrame(*startButton, 14, {214, 88});
  AddTutorialFrame(select, 15, {334, 224});
}

}  // namespace cardfort
