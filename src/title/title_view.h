#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "widgets/game_button.h"
#include "widgets/window.h"

namespace cardfort {

class TitleManager;

// Numbers of the title's one-line texts (the "lines" of the title's text table).
struct TitleLine {
  enum : int {
    TapToStart,
    CloudSave,
    Inquiry,
    Social,
    Community,
    CopyId,
    Subtitle,
    Back,
    Japanese,
    English,
    VoiceOn,
    VoiceOff,
    Ok,
    Privacy,
    Terms,
    NameTitle,
    NamePlaceholder,
    NameConfirm,
    UpdateTitle,
    OpenStore,
    BanTitle,
    RollbackTitle,
    ErrorTitle,
    PageNotReady,
    Count
  };
};

// The title scene's objects, built in code and named as the scene's controller reads them. Taps go to
// the controller's handlers; the view holds no rules.
class TitleView {
 public:
  TitleView(engine::Engine& engine, engine::Node& root, TitleManager& title);

  // Indices of firstWindowBOX.
  enum Windows { LanguageWindow, TermsWindow, NameWindow, UpdateWindow, BanWindow, WindowCount };
  // Indices of firstTextBOX, by window.
  enum FirstTexts {
    LanguageTitleText,
    LanguageExplanationText,
    TermsTitleText,
    TermsExplanationText,
    TermsNoteText,
    NamePromptText,
    NameText,
    UpdateText,
    BanText,
    BanIdText,
    FirstTextCount
  };
  // Indices of firstTmpBOX: the language window's headings, the terms' agree label, the update's detail.
  enum FirstTmps { LanguageHeadingText, VoiceHeadingText, TermsAgreeText, UpdateDetailText, FirstTmpCount };
  // Indices of firstButtonBOX and firstObjBOX: the language window's choice buttons and their marks.
  enum Choices { JapaneseChoice, EnglishChoice, VoiceOnChoice, VoiceOffChoice };

  std::vector<engine::Node*> titleLogoBOX;
  engine::Node* mirelObj = nullptr;
  engine::Node* buttonWindow = nullptr;
  // The title's fixed texts and the line each shows (titleSTR).
  std::vector<std::pair<engine::Label*, int>> titleTextBOX;
  std::vector<engine::Node*> titleMonObjBOX;
  std::vector<engine::Animator*> titleMonAnimatorBOX;
  std::vector<engine::Image*> titleMonImageBOX;
  engine::Label* waitText = nullptr;
  engine::Label* playerIdText = nullptr;
  engine::Label* versionText = nullptr;
  engine::Node* startTextObj = nullptr;
  engine::Node* back_ButtonBlock = nullptr;
  widgets::GameButton* back_Return = nullptr;
  widgets::Window* rollbackWindow = nullptr;
  engine::Label* rollbackText = nullptr;
  std::vector<widgets::Window*> firstWindowBOX;
  std::vector<engine::Label*> firstTextBOX;
  std::vector<engine::Label*> firstTmpBOX;
  std::vector<engine::Node*> firstObjBOX;
  std::vector<widgets::GameButton*> firstButtonBOX;
  engine::InputField* firstInputField = nullptr;
  widgets::Window* initializationErrorWindow = nullptr;
  engine::Label* initializationErrorText = nullptr;
  widgets::GameButton* initializationRetryButton = nullptr;

  // The window labels in the given language (lines of the text table).
  void ShowWindowLabels(const std::function<std::string(int)>& line);
  // The monster of a place: its picture, shown with an idle motion of its own.
  void SetMonster(int place, const std::string& picture);
  // The failure window, made at its first use as a copy of the rollback notice.
  widgets::Window& ErrorWindow();
  void ShowWindow(engine::Node* window, bool show);
  void Layout();
  // Whether one of the title's windows stands open.
  bool WindowOpen() const;

 private:
  widgets::Window& MakeNotice(const std::string& name, engine::Label*& text, widgets::GameButton*& button,
                              const std::string& buttonName);
  widgets::GameButton& MakeButton(engine::Node& parent, const std::string& name, widgets::ButtonKind kind,
                                  engine::Vec2 size, float textSize = 20);

  engine::Engine& engine_;
  engine::Node& root_;
  TitleManager& title_;
  engine::Node* background_ = nullptr;
  engine::Node* shade_ = nullptr;
  engine::Node* ribbon_ = nullptr;  // the subtitle's, inside mirelObj
  std::vector<std::pair<widgets::GameButton*, int>> labelledButtons_;
  std::vector<std::pair<widgets::Window*, int>> windowTitles_;
};

}  // namespace cardfort
