// The title's first-run windows (language and voice, terms, name) and its buttons to outside pages.

#include "core/gm.h"
#include "engine/log.h"
#include "title/title_manager.h"
#include "title/title_view.h"

namespace cardfort {

namespace {

// The numbered messages of the first-run windows.
struct FirstRunText {
  // These numbers are looked up in the text table, so they must follow the table and not the order
  // here. The gap before 14 holds messages of the start-up sequence.
  enum : int {
    LanguageTitle = 1,
    LanguageExplanation = 2,
    LanguageHeading = 3,
    VoiceHeading = 4,
    TermsTitle = 5,
    TermsExplanation = 6,
    TermsNote = 7,
    TermsAgree = 8,
    NamePrompt = 14
  };
};

constexpr std::size_t kCopiedIdLength = 12;

}  // namespace

void TitleManager::ButtonSE_Normal() { gm_.ButtonSE_Normal(); }
void TitleManager::ButtonSE_Good() { gm_.ButtonSE_Good(); }
void TitleManager::ButtonSE_Bad() { gm_.ButtonSE_Bad(); }
void TitleManager::ButtonUpSE() { gm_.ButtonUpSE(); }
void TitleManager::ButtonDownSE() { gm_.ButtonDownSE(); }

// Serves both to open the window and to refresh it: everything is set again from the current
// language and voice settings, so the choice buttons just change a setting and call this.
void TitleManager::LanguageWindowOpen() {
  TitleView& v = *view_;
  v.firstTextBOX[TitleView::LanguageTitleText]->SetText(lang.ReturnLangSTR(FirstRunText::LanguageTitle));
  v.firstTextBOX[TitleView::LanguageExplanationText]->SetText(
      lang.ReturnLangSTR(FirstRunText::LanguageExplanation));
  v.firstTmpBOX[TitleView::LanguageHeadingText]->SetText(lang.ReturnLangSTR(FirstRunText::LanguageHeading));
  v.firstTmpBOX[TitleView::VoiceHeadingText]->SetText(lang.ReturnLangSTR(FirstRunText::VoiceHeading));
  // The current choice's button is disabled and its mark shown.
  auto choose = [&v](int chosen, int other) {
    // One index addresses both the mark and the button of a choice, so the two arrays must keep
    // the same order.
    v.firstObjBOX[chosen]->SetActive(true);
    v.firstObjBOX[other]->SetActive(false);
    v.firstButtonBOX[chosen]->interactable = false;
    v.firstButtonBOX[chosen]->SetKind(widgets::ButtonKind::Green);
    v.firstButtonBOX[other]->interactable = true;
    v.firstButtonBOX[other]->SetKind(widgets::ButtonKind::Blue);
  };
  if (gm_.language == 0) {
    choose(TitleView::JapaneseChoice, TitleView::EnglishChoice);
  } else {
    choose(TitleView::EnglishChoice, TitleView::JapaneseChoice);
  }
  if (gm_.op_Voice) {
    choose(TitleView::VoiceOnChoice, TitleView::VoiceOffChoice);
  } else {
    choose(TitleView::VoiceOffChoice, TitleView::VoiceOnChoice);
  }
  v.ShowWindowLabels([this](int n) { return Line(n); });
  v.ShowWindow(v.firstWindowBOX[TitleView::LanguageWindow], true);
  v.back_Return->SetActive(true);
  v.waitText->SetText("");
}

// The language has to be stored before the window is rebuilt, because the marked choice is read
// from it. TitleTextEdit then brings the title's fixed labels into line.
void TitleManager::SelectLangButton(int num) {
  ButtonSE_Normal();
  gm_.language = num;
  LanguageWindowOpen();
  TitleTextEdit(gm_.language);
}

void TitleManager::SelectVoiceButton(bool on) {
  ButtonSE_Normal();
  gm_.op_Voice = on;
  LanguageWindowOpen();
}

void TitleManager::LanguageWindowOK() {
  ButtonUpSE();
  // Once the first run is done, OK only closes the window and returns to the title. Before that it
  // leads on to the terms.
  if (gm_.op_first) {
    ReturnBackButton();
    return;
  }
  TermWindowOpen();
  view_->ShowWindow(view_->firstWindowBOX[TitleView::LanguageWindow], false);
}

void TitleManager::TermWindowOpen() {
  TitleView& v = *view_;
  v.firstTextBOX[TitleView::TermsTitleText]->SetText(lang.ReturnLangSTR(FirstRunText::TermsTitle));
  v.firstTextBOX[TitleView::TermsExplanationText]->SetText(
      lang.ReturnLangSTR(FirstRunText::TermsExplanation));
  v.firstTextBOX[TitleView::TermsNoteText]->SetText(lang.ReturnLangSTR(FirstRunText::TermsNote));
  v.firstTmpBOX[TitleView::TermsAgreeText]->SetText(lang.ReturnLangSTR(FirstRunText::TermsAgree));
  v.ShowWindow(v.firstWindowBOX[TitleView::TermsWindow], true);
}

void TitleManager::CheckButton_Privacy() {
  ButtonSE_Normal();
  OpenPage("privacyPolicy");
}

void TitleManager::CheckButton_Term() {
  ButtonSE_Normal();
  OpenPage("termsOfUse");
}

// Agreement is not recorded here. op_first stays false until a name is accepted, so a start broken
// off at this point begins again at the language window.
void TitleManager::TermWindowOK() {
  ButtonUpSE();
  NameOpen();
  view_->ShowWindow(view_->firstWindowBOX[TitleView::TermsWindow], false);
}

void TitleManager::NameOpen() {
  view_->firstTextBOX[TitleView::NamePromptText]->SetText(lang.ReturnLangSTR(FirstRunText::NamePrompt));
  view_->ShowWindow(view_->firstWindowBOX[TitleView::NameWindow], true);
}

void TitleManager::InputName() {
  view_->firstTextBOX[TitleView::NameText]->SetText(view_->firstInputField->Text());
}

// Ends the first-run windows and starts the connection sequence. The name waits in firstNameStr,
// and TitleToHomeCore copies it into the save record later, since there may be no record yet.
void TitleManager::NameOK() {
  const std::string& name = view_->firstInputField->Text();
  // An empty name leaves the window open and changes nothing.
  if (name.empty()) {
    ButtonSE_Bad();
    return;
  }
  firstNameStr = name;
  ButtonUpSE();
  // Must be set before the settings are saved and before the sequence starts, which would
  // otherwise open the language window again.
  gm_.op_first = true;
  // A failed write is only logged: the flag still holds in memory, so the player can go on.
  try {
    gm_.SaveOptionData();
  } catch (const std::exception& error) {
    engine::LogWarning("[Title] The settings are not written yet: {}", error.what());
  }
  view_->ShowWindow(view_->firstWindowBOX[TitleView::NameWindow], false);
  view_->back_Return->SetActive(false);
  TitleToHomeStart();
}

// Closes all three windows whichever is open, then undoes what TapStartButton did: the button
// block goes and the start text returns.
void TitleManager::ReturnBackButton() {
  ButtonDownSE();
  for (int w : {TitleView::LanguageWindow, TitleView::TermsWindow, TitleView::NameWindow}) {
    view_->ShowWindow(view_->firstWindowBOX[w], false);
  }
  view_->back_ButtonBlock->SetActive(false);
  view_->back_Return->SetActive(false);
  view_->startTextObj->SetActive(true);
}

// --- Outside pages and the title's buttons ----------------------------------------------------------

void TitleManager::OpenPage(const std::string& name) {
  // A lookup with find leaves the map as it is when the name is unknown; such a name is handled
  // like an empty address.
  auto it = context_.pages.find(name);
  const std::string address = it == context_.pages.end() ? std::string() : it->second;
  // The tests run from left to right, so openPage is called only when it is set and there is an
  // address. A false result from it also ends in the warning and the toast.
  if (!address.empty() && context_.openPage && context_.openPage(address)) return;
  engine::LogWarning("[Title] The page \"{}\" has no address to open.", name);
  if (context_.toast) context_.toast(Line(TitleLine::PageNotReady));
}

void TitleManager::Button_VersionCheckToStore() {
  ButtonSE_Normal();
  OpenPage("storePage");
}

void TitleManager::Button_URL_Inquiry() {
  ButtonSE_Normal();
  OpenPage("inquiryForm");
}

void TitleManager::Button_URL_X() {
  ButtonSE_Normal();
  OpenPage("socialMedia");
}

void TitleManager::Button_URL_Discord() {
  ButtonSE_Normal();
  OpenPage("communityInvite");
}

// With a cloud-save window present no sound is played here; without one the player gets the
// refusal sound and, if a toast is wired, a message.
void TitleManager::Button_CS() {
  if (context_.openCloudSave) {
    context_.openCloudSave();
    return;
  }
  ButtonSE_Bad();
  if (context_.toast) context_.toast(Line(TitleLine::PageNotReady));
}

void TitleManager::Button_IdCopy() {
  const std::string& id = gm_.SD.playerIdSD;
  // The length test means that a shorter id, such as the empty one before registration, leaves the
  // clipboard alone. Of a longer id only the first 12 characters are copied, the same part that
  // the title shows.
  if (id.size() >= kCopiedIdLength && context_.copyToClipboard)
    context_.copyToClipboard(id.substr(0, kCopiedIdLength));
  ButtonSE_Good();
}

}  // namespace cardfort
