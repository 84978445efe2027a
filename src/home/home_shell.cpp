// The shell around the tabs: the tab switch and its music, the menu with replays, outside pages and
// the data deletion, the home tutorials, the news, the player icon, the hidden code and the community.
#include <fmt/format.h>

#include "core/counters.h"
#include "core/gm.h"
#include "core/version_number.h"
#include "engine/tween.h"
#include "engine/ui/layout.h"
#include "home/home_manager.h"
#include "home/home_text.h"
#include "home/journey_manager.h"
#include "widgets/palette.h"

namespace cardfort {

using namespace engine;
using widgets::ButtonKind;
namespace palette = widgets::palette;

// ---- Tabs and music ----

void HomeManager::HomeCanvasChange(int num) {
  // Choosing the open tab again does nothing, not even a sound. The range test protects the
  // indexing of tabInit and homeCanvas below.
  if (num == nowCanvas || num < 0 || num >= HomeTab::Count) return;
  ButtonSE_Normal();
  switch (num) {
    case HomeTab::Home:
      HomeInit();
      break;
    case HomeTab::Events:
      journeyManager->HomeInit_Journey();
      break;
    default:
      break;
  }
  // The hook is optional and runs before the tab's canvas is switched on, so the tab appears with
  // its content already prepared.
  if (tabInit[num]) tabInit[num]();
  for (int tab = 0; tab < HomeTab::Count; ++tab) homeCanvas[tab]->SetActive(tab == num);
  // ShowTabSelected takes the old tab as well as the new one, so nowCanvas may change only after
  // this call.
  ShowTabSelected(nowCanvas, num);
  nowCanvas = num;
  HomeBGMChange(num);
  BadgeCheck();
  // Alpha is set to 0 here so that the canvas does not show at full strength before the fade's
  // first step.
  homeCanvas[num]->tint.a = 0;
  Run(FadeTo(homeCanvas[num], 1, 0.15f, Ease::OutCubic));
}

// Tabs with the same music number share one running track. With numbers 3, 3, 5, going from tab 0
// to tab 1 leaves the music alone, and going on to tab 2 starts number 5. A tab beyond the list
// keeps whatever is playing.
void HomeManager::HomeBGMChange(int tab) {
  if (tab < 0 || tab >= static_cast<int>(homeCanvasBgmBOX.size())) return;
  int music = homeCanvasBgmBOX[tab];
  if (music == nowBGM) return;
  nowBGM = music;
  if (setup_.sound) setup_.sound->PlayBGM(music);
}

// ---- Menu ----

void HomeManager::Button_MenuOpen() {
  ButtonUpSE();
  menuWindow->Open();
}

// The home is built in the language of its start, down to the hosted screens and their windows; it is
// built again in the new one, so that no label keeps the old language.
void HomeManager::LangChangeButton(int language) {
  // Picking the language already in use only closes the menu; nothing is saved and the home is not
  // rebuilt.
  if (gm_.language == language) {
    ButtonDownSE();
    menuWindow->Close();
    return;
  }
  ButtonUpSE();
  gm_.language = language;
  gm_.SaveOptionData();
  StartSceneMove("HomeScene");
}

// Fills a fixed pool of row buttons, one for each entry of storyReWatchNumBOX. Rows for unfinished
// chapters are hidden and take no space, because y grows only for shown rows. With chapters 2, 5
// and 9 listed and finishChapter at 6, the first two rows stand at 0 and 78, the third is hidden
// and the content height is 156.
void HomeManager::Button_Menu_StoryOpen() {
  ButtonUpSE();
  const auto& list = gm_.db.storyReWatchNumBOX;
  const auto& chapters = gm_.db.tutorialData;
  float y = 0;
  for (int j = 0; j < static_cast<int>(storyRows_->Children().size()); ++j) {
    auto* row = static_cast<widgets::GameButton*>(storyRows_->Children()[j].get());
    int chapter = j < static_cast<int>(list.size()) ? list[j] : -1;
    bool shown =
        chapter >= 0 && chapter < static_cast<int>(chapters.size()) && gm_.SD.finishChapter >= chapter;
    row->SetActive(shown);
    if (!shown) continue;
    int stage = chapters[chapter].finStage;
    std::string prefix = stage == 0 ? std::string() : fmt::format("stage {}   ", stage);
    row->SetText(prefix + LanguageOf(chapters[chapter].title));
    row->anchor = {0.5f, 0};
    row->pivot = {0.5f, 0};
    row->position = {0, y};
    y += 78;
  }
  // The cast relies on storyRows_ being a direct child of a ScrollView; putting a node between
  // them would break it.
  static_cast<ScrollView*>(storyRows_->Parent())->SetContentHeight(y);
  storyListWindow->Open();
}

// buttonNum is the row's index in storyReWatchNumBOX, not a chapter number. Hidden rows keep their
// index, so closing the gaps on screen does not shift it.
void HomeManager::Button_Menu_StoryGoPlay(int buttonNum) {
  ButtonSE_Normal();
  gm_.nowChapter = gm_.db.storyReWatchNumBOX[buttonNum];
  Scene_ToEventScene();
}

// Works like the story list, with rows 76 apart and no scroll area to resize.
void HomeManager::Button_Menu_TutorialOpen() {
  ButtonUpSE();
  const auto& list = gm_.db.tutorialReNumBOX;
  const auto& chapters = gm_.db.tutorialData;
  float y = 0;
  for (int i = 0; i < static_cast<int>(tutorialRows_->Children().size()); ++i) {
    auto* row = static_cast<widgets::GameButton*>(tutorialRows_->Children()[i].get());
    int chapter = list[i];
    bool shown = chapter < static_cast<int>(chapters.size()) && gm_.SD.finishChapter >= chapter;
    row->SetActive(shown);
    if (!shown) continue;
    row->SetText(LanguageOf(chapters[chapter].title));
    row->anchor = {0.5f, 0};
    row->pivot = {0.5f, 0};
    row->position = {0, y};
    y += 76;
  }
  tutorialListWindow->Open();
}

// Frames left on by an earlier tutorial go off before the replay switches on its own, and the menu
// windows close before TutorialStart opens its window over the home.
void HomeManager::Button_Menu_TutorialGoPlay(int buttonNum) {
  ButtonUpSE();
  for (Node* frame : tutorialFrameBOX)
    if (frame) frame->SetActive(false);
  tutorialListWindow->Close();
  menuWindow->Close();
  TutorialRePlay(gm_.db.tutorialReNumBOX[buttonNum]);
}

void HomeManager::CheckButton_Privacy() {
  ButtonSE_Normal();
  OpenPage(setup_.pages.privacyPolicy);
}

void HomeManager::CheckButton_Term() {
  ButtonSE_Normal();
  OpenPage(setup_.pages.termsOfUse);
}

// The option window plays its own opening sound.
void HomeManager::Button_OptionOpen() {
  if (setup_.host.openOptions) {
    setup_.host.openOptions();
    return;
  }
  ButtonSE_Bad();
  PopUpText_num(HomeText::NotReady);
}

void HomeManager::Button_DeleteWindowOpen() {
  ButtonUpSE();
  deleteWindow->SetTitle(Text(HomeText::DeleteTitle));
  deleteBody_->SetText(Text(HomeText::DeleteBody));
  deleteWindow->Open();
}

// The label gets its "deleting" text before the window opens and before DeleteSave runs.
// Edit_DeleteText and Edit_DeleteFailedText write the outcome into the same label.
void HomeManager::Button_DeleteData() {
  ButtonSE_Normal();
  deleteProgressText_->SetText(Text(HomeText::Deleting));
  deleteWindow->Close();
  deleteProgressWindow->Open();
  gm_.DeleteSave();
}

void HomeManager::Edit_DeleteText() { deleteProgressText_->SetText(Text(HomeText::Deleted)); }
void HomeManager::Edit_DeleteFailedText(const std::string& text) { deleteProgressText_->SetText(text); }

// ---- Home tutorials ----

void HomeManager::TutorialStart() {
  const int c = gm_.nowChapter;
  SaveData& sd = gm_.SD;
  // Answers true only the first time for a flag and sets it at once, so a replay through
  // TutorialRePlay shows the chapter again without repeating its gift.
  auto once = [&sd](int flag) {
    if (sd.onceBOX[flag]) return false;
    sd.onceBOX[flag] = true;
    return true;
  };
  bool alreadyDone = false;
  switch (c) {
    case 10:
      if (once(OnceFlag::GiftChapter10)) {
        sd.monPaperBOX_SD[0] += 10;
        gm_.GetCoin(100);
      }
      break;
    case 11:
      if (once(OnceFlag::GiftChapter11)) gm_.AddStone(0);
      // The finishChapter test limits the shortcut to the first run. A player at chapter 10 with a
      // stone equipped is done at once; on a replay with finishChapter at 11 the instructions
      // appear again, although a stone is equipped.
      alreadyDone = sd.finishChapter <= 10 && gm_.HasAnyEquippedStoneInCurrentPreset();
      break;
    case 12:
      if (once(OnceFlag::GiftChapter12)) {
        sd.equipPaperBOX_SD[0] += 5;
        gm_.GetCoin(100);
      }
      alreadyDone =
          sd.finishChapter <= 11 &&
          std::any_of(sd.equipLevelBOX_SD.begin(), sd.equipLevelBOX_SD.end(), [](int l) { return l != 0; });
      break;
    case 13:
      if (once(OnceFlag::GiftChapter13))
        for (int i = 0; i < 5; ++i) gm_.AddStone(0);
      alreadyDone = sd.finishChapter <= 12 && sd.batchCount > 0;
      break;
    case 15:
    case 19: {
      // Both chapters share one review window and differ only in their texts. The chapter is
      // finished as the window opens, whichever answer the player then gives.
      bool first = c == 15;
      reviewBody_->SetText(Text(first ? HomeText::Review15Body : HomeText::Review19Body));
      reviewYes_->SetText(Text(first ? HomeText::Review15Yes : HomeText::Review19Yes));
      reviewNo_->SetText(Text(first ? HomeText::Review15No : HomeText::Review19No));
      reviewWindow->Open();
      gm_.ChapterFinish();
      return;
    }
    case 16:
      gm_.ChapterFinish();
      return;
    case 18:
      if (once(OnceFlag::GiftChapter18)) sd.subMonBoolBOX_SD[0] = true;
      break;
    default:
      break;
  }
  // The money display is refreshed before the chapter's record is looked up, so a gift shows even
  // if the chapter has no record.
  HomeMoneyUpdate();
  const auto& chapters = gm_.db.tutorialData;
  if (c < 0 || c >= static_cast<int>(chapters.size())) return;
  const EventDB& chapter = chapters[c];
  tutorialTitle_->SetText(LanguageOf(chapter.title));
  tutorialWindow->SetTitle(Text(HomeText::TutorialTitle));
  // A chapter with too few texts gives an empty body instead of reading past the end of its list.
  auto description = [&](int n) {
    return n < static_cast<int>(chapter.description.size()) ? gm_.ReturnTextArea(chapter.description[n]) : "";
  };
  // Text 1 is for a task already done, and the chapter finishes here. Text 0 gives the
  // instructions and lights the frames, leaving the chapter unfinished.
  if (alreadyDone) {
    tutorialBody_->SetText(description(1));
    gm_.ChapterFinish();
  } else {
    tutorialBody_->SetText(description(0));
    for (int f : chapter.frameBOX) {
      // Frame numbers out of range and frames that do not exist are passed over, so the record may
      // name more frames than the home has.
      if (f >= 0 && f < static_cast<int>(tutorialFrameBOX.size()) && tutorialFrameBOX[f]) {
        tutorialFrameBOX[f]->SetActive(true);
      }
    }
  }
  tutorialWindow->Open();
}

void HomeManager::TutorialRePlay(int num) {
  gm_.nowChapter = num;
  TutorialStart();
}

void HomeManager::TutorialFinish() {
  for (Node* frame : tutorialFrameBOX)
    if (frame) frame->SetActive(false);
  gm_.ChapterFinish();
}

void HomeManager::TutorialBattleFrameOn() {
  for (int f : {14, 15})
    if (tutorialFrameBOX[f]) tutorialFrameBOX[f]->SetActive(true);
}

void HomeManager::Button_PopUpReview() {
  ButtonSE_Normal();
  gm_.SD.onceBOX[OnceFlag::StorePageFromReview] = true;
  OpenPage(setup_.pages.storePage);
  reviewWindow->Close();
}

// ---- News ----

bool HomeManager::VersionInfoCheck() const {
  // The namespace must be written out: inside the class the plain name finds this member, which
  // hides the free function.
  return cardfort::VersionInfoCheck(gm_.db.requestOpenVersionNum, gm_.SD.infoCheckVersion);
}

void HomeManager::Button_VersionInfoOpen() {
  ButtonUpSE();
  newsWindow->Open();
  // Calling ShowInfoTab directly rebuilds the text even when tab 0 is still selected, which
  // Button_InfoTabChange would refuse, and it adds no second click sound.
  ShowInfoTab(0);
  // The version is stored before BadgeCheck, so that the check sees the news as read.
  gm_.SD.infoCheckVersion = std::string(kAppVersion);
  BadgeCheck();
}

void HomeManager::Button_InfoTabChange(int tab) {
  if ((tab != 0 && tab != 1) || tab == selectedInfoTab) return;
  ButtonSE_Normal();
  ShowInfoTab(tab);
}

void HomeManager::ShowInfoTab(int tab) {
  selectedInfoTab = tab;
  const bool japanese = gm_.language == 0;
  infoTabButtons[0]->SetText(japanese ? "お知らせ" : "News");
  infoTabButtons[1]->SetText(japanese ? "アップデート情報" : "Updates");
  for (int t = 0; t < 2; ++t) infoTabButtons[t]->SetKind(t == tab ? ButtonKind::Gold : ButtonKind::Grey);
  static const std::string kRule = "----------------------------------------\n";
  const auto& entries = tab == 0 ? gm_.db.noticeInfoBOX : gm_.db.versionInfoBOX;
  std::string body;
  // Walks the list from its end, so the last entry comes out on top. Entries with nothing but
  // white space in the current language are dropped together with their rule: A, blank, C becomes
  // rule, C, rule, A, rule.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const std::string& entry = gm_.ReturnTextArea(*it);
    if (entry.find_first_not_of(" \t\r\n") == std::string::npos) continue;
    body += entry;
    body += '\n';
    body += kRule;
  }
  if (body.empty()) {
    infoBody_->SetText(japanese ? "現在、掲載情報はありません。" : "No information available.");
  } else {
    infoBody_->SetText(kRule + body);
  }
  // The label grows with its text but never below 600: a text 900 high gives 920, one 200 high
  // gives 600. The scroll offset goes back to 0, as the one left by a longer tab could lie beyond
  // the new content.
  float height = std::max(600.0f, infoBody_->TextSize().y + 20);
  infoBody_->size.y = height;
  infoScrollRect->SetContentHeight(height);
  infoScrollRect->SetOffset(0);
}

// ---- Player icon ----

void HomeManager::Button_IconWindowOpen() {
  ButtonUpSE();
  const auto& colours = data_.iconColorBOX;
  const auto& pictures = data_.iconSpriteBOX;
  // Clamping keeps a saved number inside the current lists: with 8 colours, a saved 12 shows
  // colour 7. Both lists need at least one entry, since the upper bound is the size minus one.
  iconWindowPlate_->tint =
      colours[std::clamp(gm_.SD.iconNumBOX_SD[IconPart::Colour], 0, static_cast<int>(colours.size()) - 1)];
  SetPicture(*iconWindowPicture_, pictures[std::clamp(gm_.SD.iconNumBOX_SD[IconPart::Picture], 0,
                                                      static_cast<int>(pictures.size()) - 1)]);
  iconWindow->Open();
}

// Changes the icon on the home and the preview in the window together, so that they agree. num
// indexes iconColorBOX directly and must be valid there.
void HomeManager::Button_IconChangeColor(int num) {
  ButtonSE_Normal();
  gm_.SD.iconNumBOX_SD[IconPart::Colour] = num;
  iconPlate_->tint = data_.iconColorBOX[num];
  iconWindowPlate_->tint = data_.iconColorBOX[num];
  Run(PopIn(iconWindowPlate_));
}

void HomeManager::Button_IconChangeSprite(int num) {
  ButtonSE_Normal();
  gm_.SD.iconNumBOX_SD[IconPart::Picture] = num;
  SetPicture(*iconPicture_, data_.iconSpriteBOX[num]);
  SetPicture(*iconWindowPicture_, data_.iconSpriteBOX[num]);
  Run(PopIn(iconWindowPlate_));
}

// ---- Hidden code ----

void HomeManager::Button_SecretOpen() {
  ButtonUpSE();
  secretWindow->SetTitle(Text(HomeText::SecretTitle));
  secretWindow->Open();
}

void HomeManager::InputEdit_Secret() { secretEcho_->SetText(secretInputField->Text()); }

void HomeManager::Button_SecretCheck() {
  const std::string& code = secretInputField->Text();
  const SecretCodes& codes = setup_.codes;
  // An empty configured code switches that code off; without this test an empty input field would
  // match it.
  if (!codes.progressCode.empty() && code == codes.progressCode) {
    ButtonSE_Good();
    gm_.SD.finishChapter = 15;
    gm_.SD.finishStage = 7;
    gm_.DataSave();
    Scene_ToTitleScene();
    return;
  }
  if (codes.giftCode.empty() || code != codes.giftCode) {
    ButtonSE_Bad();
    return;
  }
  // Tested before the time, so a player who has had the gift is told so even after the offer ends.
  if (gm_.SD.onceItemBOX[OnceItem::GiftCode]) {
    ButtonSE_Bad();
    PopUpText_num(HomeText::CodeUsed);
    return;
  }
  // The offer's end is judged by the time from the game manager. If that does not parse, the gift
  // is refused and stays available for another try.
  auto now = ParseServerTime(gm_.GetTimeSTR());
  if (!now) {
    ButtonSE_Bad();
    PopUpText_num(HomeText::NoServerTime);
    return;
  }
  auto end = ParseServerTime(codes.giftEnd);
  // An unreadable end time counts as expired, and the end moment itself is already too late.
  if (!end || *now >= *end) {
    ButtonSE_Bad();
    PopUpText_num(HomeText::CodeExpired);
    return;
  }
  ButtonSE_Good();
  PopUpText_num(HomeText::CodeAccepted);
  gm_.PresentAdd_SetTime(codes.giftPresent, "0.5 " + gm_.PresentText(codes.giftPresentText),
                         codes.giftLastDay);
  // The used mark is set before the save below, so the present and the mark are stored together.
  gm_.SD.onceItemBOX[OnceItem::GiftCode] = true;
  gm_.DataSave();
  BadgeCheck();
}

// ---- Community ----

void HomeManager::Button_DiscordOpen() {
  ButtonUpSE();
  OpenDiscordWindow();
}

void HomeManager::OpenDiscordWindow() {
  auto text = [this](int n) {
    return n < static_cast<int>(data_.discordSTR.size()) ? LanguageOf(data_.discordSTR[n]) : "";
  };
  discordTitle_->SetText(text(0));
  discordBody_->SetText(text(1));
  discordJoin_->SetText(text(2));
  discordWindow->Open();
}

void HomeManager::Button_DiscordJoin() {
  ButtonSE_Normal();
  discordWindow->Close();
  OpenPage(setup_.pages.communityInvite);
}

}  // namespace cardfort
