// The cloud-save window's widgets: the main window with the link status, the last upload and three
// actions; the link and the restore sub-windows with their fields; the blocker over them while a
// restore runs.
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "online/cloud_save_window.h"
#include "widgets/game_button.h"
#include "widgets/palette.h"
#include "widgets/window.h"

namespace cardfort {
namespace {

using engine::Vec2;
using widgets::ButtonKind;
using widgets::GameButton;
using widgets::TextOf;

// Both windows are wider than kBodyWidth: 480 leaves 30 on each side of the text and 470 leaves
// 25.
constexpr Vec2 kMainSize{480, 640};
constexpr Vec2 kSubSize{470, 560};
constexpr float kBodyWidth = 420;
// Above the scenes' own windows: the window can open over any of them.
constexpr int kWindowOrder = 900;

// Adds an empty label centred across the parent, with y counted down from the parent's top edge.
// The caller has to keep the returned label, in cs_TextBOX or a member of its own, or nothing will
// ever give it a text.
engine::Label& AddText(engine::Node& parent, const char* name, float size, engine::Color colour, float y,
                       float height) {
  auto& label = parent.Add<engine::Label>("", TextOf(size, colour), name);
  label.anchor = {0.5f, 0};
  label.pivot = {0.5f, 0};
  label.position = {0, y};
  label.size = {kBodyWidth, height};
  return label;
}

}  // namespace

// The three page builders each append to cs_WindowBOX, so their order here decides which index is
// which page. Swapping two calls would make CS_Open and the open handlers act on the wrong window.
void CloudSaveWindow::BuildView() {
  order = kWindowOrder;
  BuildMain();
  BuildLink();
  BuildRestore();

  auto& block = Add<engine::Blocker>(engine::Color::Hex(0x000000, 0.45f), "cs_buttonBlockObj");
  block.order = 200;  // over every page of the window
  auto plate = widgets::PanelPicture(engine_.GetRenderer(), widgets::palette::kInk, 16, 4);
  auto& back = block.Add<engine::Panel>(plate.texture, plate.insets, "WorkingPlate");
  back.size = {320, 84};
  auto& working = back.Add<engine::Label>("", TextOf(26, widgets::palette::kIce), "Working");
  working.size = {300, 60};
  // Listed with the other labels, so CS_Open gives it its text while the blocker is still hidden.
  cs_TextBOX.push_back({&working, CloudLine::Working});
  block.SetActive(false);
  cs_buttonBlockObj = &block;
  // Sets the sizes before the first frame. It has to come after cs_buttonBlockObj is set, because
  // Update uses that pointer unchecked.
  Update(0);
}

// The window and its blocker span the canvas, whatever its shape.
void CloudSaveWindow::Update(float) {
  // Read again on every update, so a change of canvas size carries over to the window and the
  // blocker.
  size = engine_.CanvasSize();
  cs_buttonBlockObj->size = size;
}

void CloudSaveWindow::BuildMain() {
  namespace palette = widgets::palette;
  auto& w = Add<widgets::Window>(engine_, "CloudSaveWindow", "", kMainSize);
  cs_WindowBOX.push_back(&w);
  auto& body = w.Body();

  auto plate = widgets::PanelPicture(engine_.GetRenderer(), palette::kInk, 14);
  auto& statusPlate = body.Add<engine::Panel>(plate.texture, plate.insets, "StatusPlate");
  statusPlate.anchor = {0.5f, 0};
  statusPlate.pivot = {0.5f, 0};
  statusPlate.position = {0, 8};
  statusPlate.size = {kBodyWidth, 56};
  auto& status = statusPlate.Add<engine::Label>("", TextOf(24, palette::kGold), "cs_StsTextBOX:0");
  status.size = {kBodyWidth - 20, 48};
  // Kept out of cs_TextBOX because its line depends on whether the account is linked;
  // CS_LinkTextEdit chooses it.
  cs_StsTextBOX.push_back(&status);

  cs_TextBOX.push_back({&AddText(body, "Explanation", 18, palette::kCream, 78, 84), CloudLine::Explanation});
  cs_TextBOX.push_back({&AddText(body, "UploadNote", 16, palette::kIce, 166, 56), CloudLine::UploadNote});
  // Also kept apart from cs_TextBOX, since a date may be appended to its line.
  lastUploadText = &AddText(body, "LastUpload", 18, palette::kCream, 228, 32);

  struct Action {
    const char* name;
    ButtonKind kind;
    int line;
    float y;
  };
  const Action actions[] = {{"CS_Open_1_MailLink", ButtonKind::Blue, CloudLine::LinkButton, 276},
                            {"CS_Button_UpLoad", ButtonKind::Gold, CloudLine::UploadButton, 352}};
  for (const auto& action : actions) {
    auto& button = body.Add<GameButton>(engine_, action.name, "", action.kind, Vec2{320, 62}, 22);
    button.anchor = {0.5f, 0};
    button.pivot = {0.5f, 0};
    button.position = {0, action.y};
    cs_TextBOX.push_back({&button.TextLabel(), action.line});
  }
  // Finds the buttons by the names given in the table above. The result is used without a null
  // check, so a name must be changed in both places.
  body.FindAs<GameButton>("CS_Open_1_MailLink")->onClick = [this] { CS_Open_1_MailLink(); };
  body.FindAs<GameButton>("CS_Button_UpLoad")->onClick = [this] { CS_Button_UpLoad(); };

  // A restore replaces the whole record, so it is offered where no scene holds the record yet.
  auto& titleOnly = body.Add<engine::Node>("cs_ObjBOX:0");
  titleOnly.anchor = {0.5f, 0};
  titleOnly.pivot = {0.5f, 0};
  titleOnly.position = {0, 428};
  titleOnly.size = {kBodyWidth, 80};
  auto& restore =
      titleOnly.Add<GameButton>(engine_, "CS_Open_2_DownLoad", "", ButtonKind::Violet, Vec2{320, 62}, 22);
  restore.anchor = {0.5f, 0};
  restore.pivot = {0.5f, 0};
  restore.onClick = [this] { CS_Open_2_DownLoad(); };
  cs_TextBOX.push_back({&restore.TextLabel(), CloudLine::RestoreButton});
  // Becomes entry 0, which CS_Open shows or hides. The restore button is a child of this node and
  // goes with it; being lowest on the page, it leaves no gap between the others.
  cs_ObjBOX.push_back(&titleOnly);
}

// Adds a caption and an input field as one block, 88 high: the caption starts at y and the field's
// plate at y + 32, 56 high. With y = 112 the block ends at 200, which leaves 14 before the next
// one at 214. The number num must be one of the Input values, as it picks the slot in both
// cs_InputFieldBOX and cs_InputSTR.
engine::InputField& CloudSaveWindow::AddField(engine::Node& body, int num, float y, bool password) {
  namespace palette = widgets::palette;
  auto& label = AddText(body, password ? "PasswordLabel" : "EmailLabel", 18, palette::kGold, y, 28);
  cs_TextBOX.push_back({&label, password ? CloudLine::PasswordLabel : CloudLine::EmailLabel});
  auto back = widgets::PanelPicture(engine_.GetRenderer(), palette::kCream, 12);
  auto& fieldBack = body.Add<engine::Panel>(back.texture, back.insets, "FieldBack:" + std::to_string(num));
  fieldBack.anchor = {0.5f, 0};
  fieldBack.pivot = {0.5f, 0};
  fieldBack.position = {0, y + 32};
  fieldBack.size = {380, 56};
  engine::TextStyle typed = widgets::InkTextOf(22, engine::Align::Start);
  // Typed text is shown as it is, so characters that look like markup in an address or password
  // are not interpreted.
  typed.markup = false;
  auto& field = fieldBack.Add<engine::InputField>("cs_InputFieldBOX:" + std::to_string(num), typed);
  field.size = {356, 48};
  field.maxUnits = 128;
  field.masked = password;
  // The new text passed in is ignored: InputEdit_CS reads it back from cs_InputFieldBOX[num], so
  // that slot has to be filled before the player can type.
  field.onChange = [this, num](const std::string&) { InputEdit_CS(num); };
  cs_InputFieldBOX[num] = &field;
  return field;
}

void CloudSaveWindow::BuildLink() {
  namespace palette = widgets::palette;
  auto& w = Add<widgets::Window>(engine_, "CloudLinkWindow", "", kSubSize);
  w.order = 101;  // above the main window
  cs_WindowBOX.push_back(&w);
  auto& body = w.Body();
  cs_TextBOX.push_back(
      {&AddText(body, "Explanation", 17, palette::kCream, 6, 96), CloudLine::LinkExplanation});
  AddField(body, Input::LinkEmail, 112, false);
  AddField(body, Input::LinkPassword, 214, true);
  auto& confirm =
      body.Add<GameButton>(engine_, "CS_Button_LinkMail", "", ButtonKind::Gold, Vec2{280, 64}, 24);
  // Tied to the bottom edge, unlike the texts and fields: the offset of -20 lifts the button 20
  // above it, whatever the height of the body.
  confirm.anchor = {0.5f, 1};
  confirm.pivot = {0.5f, 1};
  confirm.position = {0, -20};
  confirm.onClick = [this] { CS_Button_LinkMail(); };
  cs_TextBOX.push_back({&confirm.TextLabel(), CloudLine::LinkConfirm});
}

// Uses the same layout as the link page but input slots 2 and 3, so an address typed on one page
// never turns up as the entry of the other.
void CloudSaveWindow::BuildRestore() {
  namespace palette = widgets::palette;
  auto& w = Add<widgets::Window>(engine_, "CloudRestoreWindow", "", kSubSize);
  w.order = 101;
  cs_WindowBOX.push_back(&w);
  auto& body = w.Body();
  cs_TextBOX.push_back(
      {&AddText(body, "Explanation", 17, palette::kCream, 6, 96), CloudLine::RestoreExplanation});
  AddField(body, Input::RestoreEmail, 112, false);
  AddField(body, Input::RestorePassword, 214, true);
  auto& confirm =
      body.Add<GameButton>(engine_, "CS_Button_DownLoad", "", ButtonKind::Gold, Vec2{280, 64}, 24);
  confirm.anchor = {0.5f, 1};
  confirm.pivot = {0.5f, 1};
  confirm.position = {0, -20};
  confirm.onClick = [this] { CS_Button_DownLoad(); };
  cs_TextBOX.push_back({&confirm.TextLabel(), CloudLine::RestoreConfirm});
}

}  // namespace cardfort
