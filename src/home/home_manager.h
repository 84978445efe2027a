#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "collection/collection_links.h"
#include "core/help_window.h"
#include "core/home_link.h"
#include "core/language_manager.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/step.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "home/arrival_rules.h"
#include "home/badge_rules.h"
#include "home/calendar_rules.h"
#include "home/home_data.h"
#include "home/home_sound.h"
#include "home/stage_rules.h"
#include "home/sweep_rules.h"
#include "home/tutorial_frames.h"
#include "widgets/badge_dot.h"
#include "widgets/game_button.h"
#include "widgets/stone_detail.h"
#include "widgets/stone_tile.h"
#include "widgets/window.h"

namespace cardfort {

class GM;
class JourneyManager;
class HomeMonster;

// The home tabs, by their place in the bottom bar.
struct HomeTab {
  enum : int { Shop = 0, Equip = 1, Home = 2, Monsters = 3, Events = 4, Count = 5 };
};

// The outside pages that the menu opens, by their key in the settings.
struct HomePages {
  std::string privacyPolicy, termsOfUse, storePage, communityInvite;
};

// The hidden-code field's codes. The two codes come from the game's settings; an empty one is off.
struct SecretCodes {
  std::string progressCode;
  std::string giftCode;
  std::string giftEnd = "2027-07-27T00:00:00Z";
  std::string giftLastDay = "20270727";
  int giftPresent = 2005000;  // 5000 gems
  int giftPresentText = 5;    // GM.presentSTR
};

// Windows that other parts of the game put into the home (the leaderboard, the cloud save).
struct HomeWindowHost {
  std::function<void()> openLeaderboard;
  std::function<void()> openCloudSave;
  std::function<void()> openOptions;
  std::function<void(UtcTime)> updateRankingWeekEnd;
  std::function<void()> refreshRankingNameWarning;
  // The silent cloud copy of the save file after a gacha draw.
  std::function<void()> uploadAfterGacha;
};

// The controller of the home scene: on arrival it routes to a due story or tutorial battle, or sets
// the tabs up and runs the home start-up (energy, idle time, calendar, date events, level-up, idle
// reward, tutorials, badges). It holds the header, the home tab with its stage select, the menu and
// the home's windows; the other tabs' screens are mounted into their canvases.
class HomeManager : public engine::Node, public HomeLink, public CollectionHome {
 public:
  static HomeManager* ins;

  struct Setup {
    HomeData data;
    HomeSound* sound = nullptr;
    HomePages pages;
    SecretCodes codes;
    HomeWindowHost host;
  };
  HomeManager(engine::Engine& engine, GM& gm, Setup setup);
  ~HomeManager() override;

  void Start() override;
  void Update(float dt) override;

  // What the tabs and the game core call.
  void PopUpText(const std::string& text) override;
  void PopUpText_num(int message) override;
  void Edit_DeleteText() override;
  void Edit_DeleteFailedText(const std::string& text) override;
  void HomeMoneyUpdate() override;
  void BadgeCheck() override;
  void ShowPresentStone(int stoneId) override;
  void HomeInitFinish(const std::string& name) override;
  void EnergyUIEdit() override;
  void TutorialFinish() override;
  void TutorialBattleFrameOn() override;
  // Puts tutorial frame `index` around a control; it shows, once its tutorial turns it on, while
  // `applies` holds (always without one).
  void AddTutorialFrame(engine::Node& control, int index, std::function<bool()> applies = {});
  void HomeBGMChange(int tab) override;

  // The canvas of a tab, for the screens that other parts mount there.
  engine::Node& TabCanvas(int tab) { return *homeCanvas[tab]; }
  // Runs after each tab switch into the tab (the hosted screens' own set-up).
  std::array<std::function<void()>, HomeTab::Count> tabInit;
  // The hosted screens' start-up set-ups; each reports through HomeInitFinish before it returns.
  std::vector<std::function<void()>> startInits;

  // Start-up and scene moves.
  ArrivalRoute Route() const { return route_; }
  void HomeInit();
  void HomeStartFinish();
  void Scene_ToEventScene();
  void Scene_ToBattleScene();
  void Scene_ToHomeScene();
  void Scene_ToTitleScene();
  bool SceneMoving() const { return sceneMoving_; }

  // Header, energy, idle reward, charges, level-up.
  void PlayerLevelEdit();
  void NextMsgEdit();
  void TopWindowEdit();
  void AdChargeTextEdit();
  void IdleRewardWindowOpen();
  void IdleRewardGet();
  void IdleRewardGetAdmob();
  void Ad_IdleReward();
  void Button_EnergyCharge();
  void Ad_EnergyCharge();
  void Button_AdChargeOpen();
  void Button_AdChargeWatch();
  void Ad_RewardCharge();
  void Edit_pLevel();
  int idleTimeINT = 0;

  // Tabs, menu, tutorials, news, icon, secret code, community.
  void HomeCanvasChange(int num);
  void HomeBGMStart() { HomeBGMChange(HomeTab::Home); }
  int NowCanvas() const { return nowCanvas; }
  void Button_MenuOpen();
  void LangChangeButton(int language);
  void Button_Menu_StoryOpen();
  void Button_Menu_StoryGoPlay(int buttonNum);
  void Button_Menu_TutorialOpen();
  void Button_Menu_TutorialGoPlay(int buttonNum);
  void CheckButton_Privacy();
  void CheckButton_Term();
  void Button_DeleteWindowOpen();
  void Button_DeleteData();
  void Button_OptionOpen();
  void Button_PopUpReview();
  void Button_VersionInfoOpen();
  void Button_InfoTabChange(int tab);
  void Button_IconWindowOpen();
  void Button_IconChangeColor(int num);
  void Button_IconChangeSprite(int num);
  void Button_SecretOpen();
  void InputEdit_Secret();
  void Button_SecretCheck();
  void Button_DiscordOpen();
  void Button_DiscordJoin();
  void TutorialStart();
  void TutorialRePlay(int num);
  bool VersionInfoCheck() const;

  // Calendar.
  void Button_LoginStampCheck();
  void Button_HNMOpen();
  void HappyNM_TimeEdit();

  // Quests, presents, badges.
  void Button_QuestWindowOpen();
  void Button_QuestTabChange(int num);
  void Button_DayQuestGet(int num);
  void Button_WeekQuestGet(int num);
  void Button_MonthQuestGet(int num);
  void Button_TotalQuestGet(int num);
  void Button_PresentListOpen();
  void Button_PresentGet(int num);
  void RefreshPresentList();
  const BadgeState& Badges() const { return badges_; }

  // Stage select, chests, sweep, battle start.
  void BattleStageSet();
  void StageWindowSet(int w);
  void StageUpDownButton(bool up);
  void Button_BattleStart();
  void Button_StageInfoOpen();
  void BattleStart_Event15(int stage, int level);
  void BattleStart_Event20(int stage, int level);
  bool BattleEnergyCheck(int energy);
  void StageChestOpenButton(int num);
  void Button_SweepButton();
  void Ad_SweepResult();
  void SweepEdit();
  void StoneDetailOpenButton(int num);
  // Draws the lock marks of the shown sweep and chest stones again, after a lock changed in the detail.
  void Button_Lock_Home();
  const StageRange& Range() const { return range_; }
  std::vector<int> stoneDetailIdBOX = std::vector<int>(3, kNoStone);

  std::string Text(int n) const;
  // Home text n in both languages; empty when the table lacks it.
  LanguageText TextEntry(int n) const;
  const HomeData& Data() const { return data_; }
  void SetPictureOf(engine::Image& image, const std::string& picture) { SetPicture(image, picture); }
  GM& gm() { return gm_; }
  engine::Engine& engine() { return engine_; }
  HelpManager* helpM = nullptr;  // the help windows of the "?" buttons
  void ButtonSE_Normal();
  void ButtonSE_Good();
  void ButtonSE_Bad();
  void ButtonUpSE();
  void ButtonDownSE();
  void PlayAction(int number);
  void PauseMusic();
  void ResumeMusic();
  const HomeWindowHost& Host() const { return setup_.host; }

 private:
  // Building the screen.
  void BuildHeader();
  void BuildBottomBar();
  void ShowTabSelected(int from, int to);
  void BuildHomeTab();
  void BuildStageSelect(engine::Node& view);
  void BuildWindows();
  void BuildQuestWindow();
  void BuildPresentWindow();
  void BuildMenuWindows();
  void BuildInfoWindows();
  void BuildStageWindows();
  void BuildCalendarWindows();
  void BuildRewardWindows();
  widgets::Window& AddWindow(const std::string& name, const std::string& title, engine::Vec2 size);
  // A window whose title is home text titleText, set again each time the window opens.
  widgets::Window& AddWindow(const std::string& name, int titleText, engine::Vec2 size);
  widgets::GameButton& AddButton(engine::Node& parent, const std::string& name, const std::string& text,
                                 widgets::ButtonKind kind, engine::Vec2 size, float textSize,
                                 std::function<void()> onClick);
  engine::Label& AddLabel(engine::Node& parent, const std::string& text, float size, engine::Vec2 box,
                          const std::string& name = {});
  engine::Panel& AddPanel(engine::Node& parent, engine::Color fill, engine::Vec2 size, float radius = 16);
  engine::Image& AddPicture(engine::Node& parent, const std::string& picture, engine::Vec2 box,
                            const std::string& name = {});
  void SetPicture(engine::Image& image, const std::string& picture);

  // Start-up.
  void HomeStartInit();
  engine::Step EventRoot();
  engine::Step SecondTick();
  engine::Step LoginCheck();
  engine::Step LoginStampShow(int stamp);
  engine::Step HappyNewMonthAnimation();
  engine::Step PlayerLevelUPPerformance();
  engine::Step ShowDiscordInvitationIfNeeded();
  engine::Step SceneMoveLate(std::string scene);
  engine::Step StageWindowCoroutine(bool up);
  engine::Step StageWindowSlide(bool up, bool card);
  engine::Step PopUpShow();
  void EventCheck();
  void EnergyCheck();
  bool HasPendingHomePopup() const;
  void LoginStampOpen(int day);
  engine::Step StampCardClose();
  void HappyNMMonEdit();
  void StartSceneMove(const std::string& scene);
  void CloseHomeWindows();
  void ShowInfoTab(int tab);
  void QuestDayWindowEdit();
  void QuestWeekWindowEdit();
  void QuestTotalWindowEdit();
  // The sound of a claim tap, and after a claim the save and the refreshes; whether it was claimed.
  bool AfterQuestClaim(bool claimed, void (HomeManager::*refreshWindow)());
  // The community invitation in the current language.
  void OpenDiscordWindow();
  void ShowStoneResult(int stoneId);
  void AddChestStoneTile(int stoneId);
  void StageWindowPositionInit();
  void nextChestCheckEdit();
  void BattleStart(int energy);
  void SweepOpen(const SweepResult& result);
  void OpenPage(const std::string& address);
  void RegisterBonusReceivers();
  void SpawnHomeMonsters();
  std::string LanguageOf(const LanguageText& text) const;

  engine::Engine& engine_;
  GM& gm_;
  Setup setup_;
  HomeData& data_;
  SceneTexts texts_;

 public:
  // The scene's language: its text table and fixed labels.
  LanguageManager lang;

 private:
  ArrivalRoute route_ = ArrivalRoute::Home;
  int initSuu = 0;
  int nowCanvas = HomeTab::Home;
  int nowBGM = 0;
  bool tutorailBool = false;
  bool sceneMoving_ = false;
  bool loginStampOpen_ = false;
  engine::StepRef stampCardClose_;  // the card shown by its button closes by itself
  BadgeState badges_;
  StageRange range_;
  SweepResult lastSweep_;
  int questNowNum = 0;
  int selectedInfoTab = 0;
  std::vector<int> homeCanvasBgmBOX;

  // Screen structure.
  std::array<engine::Node*, HomeTab::Count> homeCanvas{};
  std::array<engine::Button*, HomeTab::Count> tabButtons_{};
  engine::Node* homeBlockBack = nullptr;
  engine::Node* loadingPanel_front = nullptr;
  engine::Node* homeButtonBlock = nullptr;
  engine::Node* popUpTextObj = nullptr;
  engine::Node* popUpTextBody_ = nullptr;
  engine::Label* popUpText = nullptr;
  std::array<widgets::BadgeDot*, Badge::Count> badgeObjBOX{};

  // Header.
  engine::Label *myMoneyText = nullptr, *myJemText = nullptr, *playerLevelText = nullptr;
  engine::Label *nextMsgText = nullptr, *userNameText = nullptr;
  engine::Panel* iconPlate_ = nullptr;
  engine::Image* iconPicture_ = nullptr;
  widgets::Gauge* energySlider = nullptr;
  engine::Label* energyHealText = nullptr;
  engine::Label* chargeCounter_ = nullptr;

  // Home tab.
  engine::Node* homeView_ = nullptr;
  engine::Node* hnmBanner_ = nullptr;
  engine::Label* hnmCountdown_ = nullptr;
  std::vector<HomeMonster*> homeMonsters_;
  struct StageWindowParts {
    engine::Node* root = nullptr;
    engine::Label* title = nullptr;
    std::array<engine::Image*, 3> stars{};
    std::array<engine::Image*, 3> chests{};
    std::array<widgets::BadgeDot*, 3> ready{};  // a chest that can be opened now
  };
  std::array<StageWindowParts, 3> stageWindowBOX{};
  engine::Node* nextStageCard = nullptr;
  engine::Label* nextStageText = nullptr;
  engine::Node* stageWindowBlock = nullptr;
  std::array<engine::Button*, 3> stageChestButtonBOX{};
  std::array<engine::Button*, 2> stageUpDownBOX{};
  widgets::GameButton* startButton = nullptr;
  widgets::GameButton* sweepButton_ = nullptr;
  widgets::GameButton* infoButton_ = nullptr;
  std::array<engine::Node*, 8> homeObjBOX{};
  std::array<engine::Node*, TutorialFrameOf::Count> tutorialFrameBOX{};

  // Windows.
  widgets::Window *idleWindow = nullptr, *levelUpWindow = nullptr, *energyChargeWindow = nullptr;
  widgets::Window *chargeWindow = nullptr, *loginStamp_window = nullptr, *hnmIntroWindow = nullptr;
  widgets::Window *hnmInfoWindow = nullptr, *questWindow = nullptr, *presentWindow = nullptr;
  widgets::Window *chestResultWindow = nullptr, *sweepWindow = nullptr, *stageInfoWindow = nullptr;
  widgets::Window *stoneDetailWindow = nullptr, *menuWindow = nullptr, *deleteWindow = nullptr;
  widgets::Window *deleteProgressWindow = nullptr, *tutorialListWindow = nullptr, *storyListWindow = nullptr;
  widgets::Window *newsWindow = nullptr, *iconWindow = nullptr, *secretWindow = nullptr;
  widgets::Window *reviewWindow = nullptr, *discordWindow = nullptr, *tutorialWindow = nullptr;
  std::vector<widgets::Window*> allWindows_;

  engine::Label *idleCoinText = nullptr, *idleJemText = nullptr;
  engine::Label* levelUpTmp = nullptr;
  engine::Image* levelUpImage = nullptr;
  engine::Label* chargeBody = nullptr;
  std::array<engine::Node*, 7> loginStamp_StampBOX{};
  engine::Node* loginStamp_Push = nullptr;
  engine::Label* hnmIntroText = nullptr;
  std::vector<engine::Image*> happyNMImageBOX;

  // Quest window.
  std::array<engine::Node*, 3> questPanel{};
  std::array<widgets::GameButton*, 3> questTabs_{};
  struct QuestRow {
    engine::Node* root = nullptr;
    engine::Label* title = nullptr;
    engine::Label* sub = nullptr;
    engine::Label* progress = nullptr;
    engine::Label* reward = nullptr;
    engine::Node* rewardIcon = nullptr;
    engine::Image* stoneImage = nullptr;
    widgets::GameButton* button = nullptr;
  };
  std::vector<QuestRow> dayRows_, weekRows_, monthRows_, achieveRows_;
  engine::ScrollView* periodScroll_ = nullptr;
  engine::ScrollView* achieveScroll_ = nullptr;

  // Present window.
  struct PresentRow {
    engine::Node* root = nullptr;
    engine::Label *title = nullptr, *amount = nullptr, *time = nullptr;
    engine::Node* iconHolder = nullptr;
    widgets::GameButton* button = nullptr;
  };
  std::vector<PresentRow> presentObjBOX;
  engine::ScrollView* presentScroll_ = nullptr;
  engine::Label* presentEmpty_ = nullptr;

  // Chest and sweep results, stone detail.
  std::array<engine::Node*, 5> chestResultObj{};
  std::array<engine::Label*, 5> chestResultText{};
  engine::Image* chestMonsterImage_ = nullptr;
  engine::Node* chestStoneHolder_ = nullptr;
  engine::Node* sweepRows_ = nullptr;
  engine::Image* sweepBonusMark_ = nullptr;
  widgets::StoneTile* chestStoneTile_ = nullptr;
  std::vector<widgets::StoneTile*> sweepStoneTiles_;
  widgets::StoneDetail* stoneDetail_ = nullptr;
  engine::Label* stageInfoTitleText = nullptr;
  engine::Node* stageInfoEnemies_ = nullptr;
  engine::Node* stageInfoBosses_ = nullptr;
  std::array<engine::Label*, 5> stageInfoChanceTextBOX{};
  std::array<engine::Label*, 5> stageInfoRarityNames_{};

  // Menu, news, icon, secret, review, community, tutorial.
  engine::Node* storyRows_ = nullptr;
  engine::Node* tutorialRows_ = nullptr;
  engine::Label *deleteBody_ = nullptr, *deleteProgressText_ = nullptr;
  std::array<widgets::GameButton*, 2> infoTabButtons{};
  engine::ScrollView* infoScrollRect = nullptr;
  engine::Label* infoBody_ = nullptr;
  engine::Panel* iconWindowPlate_ = nullptr;
  engine::Image* iconWindowPicture_ = nullptr;
  engine::InputField* secretInputField = nullptr;
  engine::Label* secretEcho_ = nullptr;
  engine::Label* reviewBody_ = nullptr;
  widgets::GameButton *reviewYes_ = nullptr, *reviewNo_ = nullptr;
  engine::Label *discordTitle_ = nullptr, *discordBody_ = nullptr;
  widgets::GameButton* discordJoin_ = nullptr;
  engine::Label *tutorialTitle_ = nullptr, *tutorialBody_ = nullptr;

  JourneyManager* journeyManager = nullptr;
};

}  // namespace cardfort
