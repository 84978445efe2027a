#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/scene_texts.h"
#include "engine/node.h"
#include "online/cloud_save.h"
#include "online/cloud_save_window_hooks.h"

namespace cardfort {

namespace engine {
class Engine;
class InputField;
class Label;
}  // namespace engine
namespace widgets {
class Window;
}

class GM;
class FirestoreManager;

// The window's fixed texts (the "lines" of the common table) by number.
struct CloudLine {
  enum : int {
    Title = 0,        // main window title
    Explanation = 1,  // what linking is for
    UploadNote = 2,   // when copies are made
    LastUpload = 3,   // label of the last-upload line
    LinkButton = 4,
    UploadButton = 5,
    RestoreButton = 6,
    LinkTitle = 7,
    LinkExplanation = 8,
    EmailLabel = 9,
    PasswordLabel = 10,
    LinkConfirm = 11,
    RestoreTitle = 12,
    RestoreExplanation = 13,
    RestoreConfirm = 14,
    Working = 15,       // on the blocker while a restore runs
    NotLinked = 16,     // status
    LinkedStatus = 17,  // status
    Count
  };
};

// The cloud-save window: link the account to an e-mail address, upload now, restore a linked account's
// copy. It lives beside the game manager for the whole run, so every scene can open it; it collects
// input, shows texts and pop-ups, and starts the cloud save's operations, which answer through the
// pop-ups of this window. Controls are named after the handlers they call.
class CloudSaveWindow : public engine::Node, public CloudSaveWindowHooks {
 public:
  // `texts` is the common table: "lines" hold the window's texts, "messages" its pop-ups 0 to 16.
  CloudSaveWindow(engine::Engine& engine, GM& gm, FirestoreManager& fb, CloudSave& cloud,
                  const SceneTexts& texts);
  ~CloudSaveWindow() override;

  // The game manager's toast.
  std::function<void(const std::string&)> popUpText;

  void CS_Open();
  void CS_LinkTextEdit() override;
  void CS_Open_1_MailLink();
  void CS_Open_2_DownLoad();
  void InputEdit_CS(int num);
  void CS_Button_LinkMail();
  void CS_Button_UpLoad();
  void CS_Button_DownLoad();

  void CS_PopUP_NG(int num) override;
  void CS_PopUP_Normal(int num) override;
  void CS_PopUP_OK(int num) override;
  void CS_PopUP_UploadDataOutdated() override;
  void ShowButtonBlock(bool shown) override;
  void ShowLastSaveAt(const std::string& localDateTime) override;
  void Update(float dt) override;

  // The entries as last edited; in memory only.
  std::array<std::string, 4> cs_InputSTR;
  struct Input {
    enum : int { LinkEmail = 0, LinkPassword = 1, RestoreEmail = 2, RestorePassword = 3 };
  };

  // The view's pieces, for the behaviour and for tests.
  std::vector<widgets::Window*> cs_WindowBOX;              // 0 main, 1 link, 2 restore
  std::vector<engine::Node*> cs_ObjBOX;                    // 0 shown only in the title scene
  std::vector<std::pair<engine::Label*, int>> cs_TextBOX;  // label and its line
  std::vector<engine::Label*> cs_StsTextBOX;
  std::array<engine::InputField*, 4> cs_InputFieldBOX{};
  engine::Node* cs_buttonBlockObj = nullptr;
  engine::Label* lastUploadText = nullptr;

 private:
  void BuildView();
  void BuildMain();
  void BuildLink();
  void BuildRestore();
  engine::InputField& AddField(engine::Node& body, int num, float y, bool password);
  std::string Line(int n) const;
  void PopUp(int num, int sound);

  engine::Engine& engine_;
  GM& gm_;
  FirestoreManager& fb_;
  CloudSave& cloud_;
  const SceneTexts& texts_;
};

}  // namespace cardfort
