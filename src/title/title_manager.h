#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/scene_texts.h"
#include "core/language_manager.h"
#include "engine/scene.h"
#include "engine/step.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "online/startup_result.h"
#include "online/task.h"
#include "title/title_context.h"
#include "title/title_monsters.h"
#include "widgets/game_button.h"
#include "widgets/window.h"

namespace cardfort {

class GM;
class TitleView;

// The first scene of every run: the title with its monsters, the first-run windows (language and
// voice, terms, name), and on a tap the start-up: the save file, the four online steps under the retry
// runner, the windows that may stop the way (failure with a retry, update, rollback, ban), a save when
// one is due, the reminders and the move to the home scene.
class TitleManager : public engine::Scene {
 public:
  static constexpr const char* kName = "TitleScene";
  static constexpr const char* kHomeScene = "HomeScene";
  static constexpr float kSaveWaitSeconds = 15;

  TitleManager(engine::Engine& engine, GM& gm, TitleContext context, const SceneTexts& texts);
  ~TitleManager() override;

  LanguageManager lang;

  // Run time.
  bool initializationRunning = false;
  bool initializationFailed = false;
  bool manualRetry = false;
  bool registrationCommitted = false;
  bool stepSucceeded = false;
  std::set<int> failedInitializationSteps;
  std::string firstNameStr;
  bool monSetFinish = false;
  TitleMonsterChoice monsters;

  // The tap and the sequence.
  void TapStartButton();
  void TitleToHomeStart();
  void RetryInitialization();
  void RollbackOKButton() { Scene_ToHomeScene(); }
  void Scene_ToHomeScene();
  void Scene_ToTitleScene();

  // First-run windows and the title's buttons.
  void TitleMonSet();
  void TitleSet();
  void TitleTextEdit(int language);
  void LanguageWindowOpen();
  void SelectLangButton(int num);
  void SelectVoiceButton(bool on);
  void LanguageWindowOK();
  void TermWindowOpen();
  void CheckButton_Privacy();
  void CheckButton_Term();
  void TermWindowOK();
  void NameOpen();
  void InputName();
  void NameOK();
  void ReturnBackButton();
  void Button_VersionCheckToStore();
  void Button_URL_Inquiry();
  void Button_URL_X();
  void Button_URL_Discord();
  void Button_CS();
  void Button_IdCopy();
  void ButtonSE_Normal();
  void ButtonSE_Good();
  void ButtonSE_Bad();
  void ButtonUpSE();
  void ButtonDownSE();

  void ShowInitializationError(const StartupResultPtr& result, int attempt);

  TitleView& View() { return *view_; }
  void Start() override;
  void Update(float dt) override;

 private:
  engine::Step StartAnimation();
  engine::Step MonSpawn();
  engine::Step Title_DataLoad();
  engine::Step saveWait();
  engine::Step TitleToHome();
  engine::Step TitleToHomeCore();
  engine::Step RunInitializationStep(std::string step, int displayNumber,
                                     std::function<Task<StartupResultPtr>()> begin);
  engine::Step SceneMoveLate(std::string scene);
  Task<StartupResultPtr> BeginInitializationAttempt(const std::string& step,
                                                    const std::function<Task<StartupResultPtr>()>& begin);
  void ShowPlayerId();
  std::string shownPlayerId_;
  void OpenPage(const std::string& name);
  int DeviceLanguage() const;
  std::string Line(int n) const;

  GM& gm_;
  TitleContext context_;
  const SceneTexts& texts_;
  TitleView* view_ = nullptr;
};

}  // namespace cardfort
