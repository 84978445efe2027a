/*
 * Turns taps and typed text into cloud save operations and shows what comes back. The constructor
 * builds the widgets with empty labels; CS_Open then fills in the texts, resets the pages and
 * refreshes the link status on each opening. Button handlers show a starting pop-up before they
 * call the cloud save, whose later answers arrive through the hook methods, such as CS_PopUP_NG
 * and ShowLastSaveAt.
 */
#include "online/cloud_save_window.h"

#include "core/gm.h"
#include "engine/log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "online/firestore_manager.h"
#include "widgets/window.h"

namespace cardfort {
namespace {

// Indices into cs_WindowBOX; they hold because BuildView builds the main, link and restore pages
// in this order.
struct MainPage {
  enum : int { Main = 0, Link = 1, Restore = 2 };
};
constexpr int kTitleOnly = 0;

}  // namespace

CloudSaveWindow::CloudSaveWindow(engine::Engine& engine, GM& gm, FirestoreManager& fb, CloudSave& cloud,
                                 const SceneTexts& texts)
    : Node("CloudSaveWindow"), engine_(engine), gm_(gm), fb_(fb), cloud_(cloud), texts_(texts) {
  // The widgets must exist before the cloud save gets this pointer, since the hook methods use
  // them without null checks.
  BuildView();
  cloud_.window = this;
}

CloudSaveWindow::~CloudSaveWindow() {
  // Another window may have registered since, and its pointer must stay.
  if (cloud_.window == this) cloud_.window = nullptr;
}

std::string CloudSaveWindow::Line(int n) const {
  if (n < 0 || n >= static_cast<int>(texts_.lines.size())) return "";
  return gm_.ReturnText(texts_.lines[n]);
}

// --- Opening and status -----------------------------------------------------------------------------

void CloudSaveWindow::CS_Open() {
  gm_.ButtonSE_Normal();
  for (auto& [label, line] : cs_TextBOX) label->SetText(Line(line));
  cs_WindowBOX[MainPage::Main]->SetTitle(Line(CloudLine::Title));
  cs_WindowBOX[MainPage::Link]->SetTitle(Line(CloudLine::LinkTitle));
  cs_WindowBOX[MainPage::Restore]->SetTitle(Line(CloudLine::RestoreTitle));
  // Decided on each opening, because the window outlives the scenes it is opened from.
  cs_ObjBOX[kTitleOnly]->SetActive(gm_.hooks.InScene("TitleScene"));
  cs_WindowBOX[MainPage::Link]->Close();
  cs_WindowBOX[MainPage::Restore]->Close();
  cs_WindowBOX[MainPage::Main]->Open();
  CS_LinkTextEdit();
}

void CloudSaveWindow::CS_LinkTextEdit() {
  const bool linked = fb_.IsEmailLinked();
  for (engine::Label* status : cs_StsTextBOX)
    status->SetText(Line(linked ? CloudLine::LinkedStatus : CloudLine::NotLinked));
  // Puts back the bare label first; the date is added only if GetLastSaveAt finds one and calls
  // ShowLastSaveAt.
  lastUploadText->SetText(Line(CloudLine::LastUpload));
  if (linked) cloud_.GetLastSaveAt();
}

void CloudSaveWindow::ShowLastSaveAt(const std::string& localDateTime) {
  lastUploadText->SetText(Line(CloudLine::LastUpload) + localDateTime);
}

void CloudSaveWindow::CS_Open_1_MailLink() {
  gm_.ButtonSE_Normal();
  cs_WindowBOX[MainPage::Link]->Open();
}

void CloudSaveWindow::CS_Open_2_DownLoad() {
  gm_.ButtonSE_Normal();
  cs_WindowBOX[MainPage::Restore]->Open();
}

void CloudSaveWindow::InputEdit_CS(int num) {
  if (num < 0 || num >= static_cast<int>(cs_InputSTR.size())) return;
  // The password fields draw one mask character for each character typed.
  cs_InputSTR[num] = cs_InputFieldBOX[num]->Text();
}

// --- Actions ----------------------------------------------------------------------------------------

void CloudSaveWindow::CS_Button_LinkMail() {
  const std::string& email = cs_InputSTR[Input::LinkEmail];
  const std::string& password = cs_InputSTR[Input::LinkPassword];
  // The address is checked first, so when both entries are wrong only the address pop-up appears.
  if (!CloudSave::IsValidEmail(email)) {
    engine::LogInfo("メール形式が不正");
    return CS_PopUP_NG(CloudPopUp::BadEmail);
  }
  if (!CloudSave::IsValidPassword(password)) {
    engine::LogInfo("パスワードは8文字以上です");
    return CS_PopUP_NG(CloudPopUp::ShortPassword);
  }
  CS_PopUP_Normal(CloudPopUp::LinkStarting);
  cloud_.LinkStart(email, password);
}

void CloudSaveWindow::CS_Button_UpLoad() {
  if (!fb_.IsEmailLinked()) return CS_PopUP_NG(CloudPopUp::NotLinked);
  CS_PopUP_Normal(CloudPopUp::UploadStarting);
  Task<bool> upload = cloud_.UploadSaveDataToStorage_ByUid(CloudSave::SaveUploadSource::Manual);
  // The upload can finish after this window is gone, so the callback tests the token before it
  // touches any member. A missing or false result leaves the last-upload line as it was.
  std::weak_ptr<bool> alive = AliveToken();
  upload.Then([this, alive, upload] {
    if (!alive.expired() && upload.Result() != nullptr && *upload.Result()) cloud_.GetLastSaveAt();
  });
}

void CloudSaveWindow::CS_Button_DownLoad() {
  // Raised before the restore starts: if the restore ended at once, raising the blocker afterwards
  // would undo its lowering.
  ShowButtonBlock(true);
  CS_PopUP_Normal(CloudPopUp::RestoreStarting);
  cloud_.RestoreStart(cs_InputSTR[Input::RestoreEmail], cs_InputSTR[Input::RestorePassword]);
}

// --- Pop-ups ----------------------------------------------------------------------------------------

void CloudSaveWindow::PopUp(int num, int sound) {
  // A number outside the table, or no toast set, drops the text, but the sound still plays.
  if (num >= 0 && num < static_cast<int>(texts_.messages.size()) && popUpText)
    popUpText(gm_.ReturnText(texts_.messages[num]));
  gm_.hooks.UiSound(sound);
}

void CloudSaveWindow::CS_PopUP_NG(int num) { PopUp(num, UiSound::Bad); }
void CloudSaveWindow::CS_PopUP_Normal(int num) { PopUp(num, UiSound::Normal); }
void CloudSaveWindow::CS_PopUP_OK(int num) { PopUp(num, UiSound::Good); }

void CloudSaveWindow::CS_PopUP_UploadDataOutdated() {
  if (popUpText) {
    popUpText(gm_.language == 0
                  ? "この端末のデータは最新ではありません。\n最新データをダウンロードしてください。"
                  : "This device is not up to date.\nPlease download the latest data first.");
  }
  gm_.ButtonSE_Bad();
}

void CloudSaveWindow::ShowButtonBlock(bool shown) { cs_buttonBlockObj->SetActive(shown); }

}  // namespace cardfort
