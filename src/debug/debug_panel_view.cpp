/*
 * Builds the whole tool panel in its constructor: the handle, the hidden sheet, and a scrolled
 * column of sections, each a header row followed by a body of button and picker rows. The helper
 * methods record what they create, buttons by tool name, translated labels by text number, value
 * displays by index and bodies for the layout, so other code can reach them afterwards. No tap
 * handler is attached here. Translated labels stay empty until Relabel gives them a language, and
 * a change of the visible bodies needs a Relayout.
 */
#include "debug/debug_panel_view.h"

#include <stdexcept>

#include "debug/debug_texts.h"
#include "engine/assets.h"
#include "engine/tween.h"
#include "engine/ui/layout.h"
#include "widgets/palette.h"

namespace cardfort {

using engine::Vec2;
using widgets::ButtonKind;
using widgets::TextOf;

namespace {

constexpr Vec2 kSheet{500, 600};
constexpr float kWidth = 456;  // of the scrolled rows
constexpr float kButtonHeight = 52;
constexpr float kRowGap = 8;
constexpr float kTop = 100;  // the ribbon and the message line stand above the scroll view

// A picker row: its title, the two steps around the value, and a spare place at the right end.
constexpr float kPickerTitle = 150;
// These are centres measured from the row's left edge. The 52-wide steps cover 154 to 206 and 318
// to 370, the value 208 to 316 between them, and a 76-wide label in the spare place 378 to 454,
// just inside the row's 456.
constexpr float kDownAt = 180, kValueAt = 262, kUpAt = 344, kSpareAt = kWidth - 40;
constexpr float kValueWidth = 108;

// Centres a node on x, counted from its parent's left edge, and on the parent's middle line.
void PlaceAt(engine::Node& node, float x) {
  node.anchor = {0, 0.5f};
  node.pivot = {0.5f, 0.5f};
  node.position = {x, 0};
}

}  // namespace

DebugPanelView::DebugPanelView(engine::Engine& engine) : Node("DebugPanel"), engine_(engine) {
  // Above the scenes' windows, below the option window and the toast.
  order = 800;
  // A slim tab flush with the right edge, clear of the card board's cards, the home's side buttons and
  // the story's narration. Those stand about the screen's middle, so the tab keeps to the middle too
  // on a taller screen.
  handle = &Add<widgets::GameButton>(engine, "DebugPanel_Toggle", "", ButtonKind::Violet, Vec2{40, 56});
  handle->anchor = {1, 0.5f};
  handle->position = {-20, 40};
  handle->order = 1;  // it stays on the open panel's edge, to close it
  // The icon is optional: without the picture the handle stays a plain button.
  if (engine.GetAssets().HasPicture("icon/settings")) handle->SetIcon("icon/settings", 26);

  sheet = &Add<engine::Node>("DebugSheet");
  sheet->anchor = {0.5f, 1};
  sheet->pivot = {0.5f, 1};
  sheet->position = {0, -12};
  sheet->size = kSheet;
  // The contents hang on a frame inside the sheet: Open and Close switch the sheet, while the
  // opening animation runs on the frame.
  frame_ = &sheet->Add<engine::Node>("Frame");
  frame_->size = kSheet;
  auto back = widgets::PanelPicture(engine.GetRenderer(), widgets::palette::kPanel, 22, 6);
  frame_->Add<engine::Panel>(back.texture, back.insets, "Back").size = kSheet;
  // The panel takes the taps that land on it; the game beside and above it stays in play.
  frame_->Add<engine::Blocker>(engine::Color::Hex(0, 0)).size = kSheet;
  auto ribbon = widgets::PanelPicture(engine.GetRenderer(), widgets::palette::kViolet, 14, 4);
  auto& header = frame_->Add<engine::Panel>(ribbon.texture, ribbon.insets, "Header");
  header.size = {220, 48};
  header.anchor = {0.5f, 0};
  header.position = {0, 4};
  AddLabel(header, DebugText::Title, TextOf(22), {196, 40}).position = {0, -2};
  // Created directly and not through AddLabel, so Relabel leaves its message alone.
  debugLogText = &frame_->Add<engine::Label>("", TextOf(20, widgets::palette::kGold), "debugLogText");
  debugLogText->anchor = {0.5f, 0};
  debugLogText->position = {0, 74};
  debugLogText->size = {kWidth, 34};

  scroll = &frame_->Add<engine::ScrollView>("DebugTools");
  scroll->anchor = {0.5f, 0};
  scroll->pivot = {0.5f, 0};
  scroll->position = {0, kTop};
  // The height is what remains under the ribbon and message line, with 18 spare at the bottom: 600
  // - 100 - 18 = 482.
  scroll->size = {kWidth + 8, kSheet.y - kTop - 18};
  content_ = &scroll->Content();

  engine::Node& scenes = Section(DebugText::Scenes);
  Buttons(scenes, {{"Scene_ToTitleScene", DebugText::ToTitle},
                   {"Scene_ToHomeScene", DebugText::ToHome},
                   {"Scene_ToBattleScene", DebugText::ToBattle},
                   {"Scene_ToEventScene", DebugText::ToEvent}});

  engine::Node& battle = Section(DebugText::InBattle);
  Buttons(battle, {{"B_DebugWaveClear", DebugText::WaveClear}, {"B04_PlayerDamageRcv", DebugText::LordHit}});

  engine::Node& next = Section(DebugText::NextBattle);
  // The tool name is a stem: the picker's buttons are registered as B_BattleMode_Down and
  // B_BattleMode_Up.
  Picker(next, DebugText::Mode, "B_BattleMode", DebugDisplay::BattleMode);
  Picker(next, DebugText::Stage, "B_BattleStage", DebugDisplay::BattleStage);
  Picker(next, DebugText::Level, "B_StageLevel", DebugDisplay::StageLevel);
  Buttons(next, {{"B_BattleSelectStatusCheck", DebugText::Refresh}}, ButtonKind::Blue, 1);

  engine::Node& levels =
      Section(DebugText::MonsterLevel, "B02_0_MonsterLevel_Open", DebugSection::LevelEditor);
  // The row is kept because its spare place is filled further down.
  engine::Node& monster = Picker(levels, DebugText::Monster, "B02_1_MonsterNum", DebugDisplay::EditMonster);
  engine::Node& level =
      Picker(levels, DebugText::MonsterLevelValue, "B02_2_MonsterLevel", DebugDisplay::EditLevel);
  Buttons(levels, {{"B02_3_MonsterLevelSet", DebugText::SetLevel}}, ButtonKind::Gold, 1);

  engine::Node& start =
      Section(DebugText::StartMonster, "B03_0_MonsterSelect_Open", DebugSection::StartMonster);
  engine::Node& first = Picker(start, DebugText::Monster, "B03_1_MonsterNum", DebugDisplay::StartMonster);

  engine::Node& story = Section(DebugText::Story, "EventSelect_Open", DebugSection::Story);
  Picker(story, DebugText::Chapter, "EventSelect", DebugDisplay::Chapter);
  engine::Node& voice = Row(story, kButtonHeight);
  auto& voiceButton =
      AddButton(voice, "EventSelect_VoiceOption", DebugText::Voice, ButtonKind::Violet, {170, kButtonHeight});
  // Half of the button's width of 170, so it starts at the row's left edge.
  PlaceAt(voiceButton, 85);
  if (engine.GetAssets().HasPicture("icon/sound-on")) {
    auto& on = voice.Add<engine::Image>(engine.GetAssets(), "icon/sound-on", "debugImage:2");
    on.size = {40, 40};
    on.preserveAspect = true;
    PlaceAt(on, 200);
    // Without the picture this entry stays null, and so does voiceOff below, so code that uses
    // them has to allow for that.
    debugImageBOX[DebugImage::Voice] = &on;
  }
  if (engine.GetAssets().HasPicture("icon/sound-off")) {
    voiceOff = &voice.Add<engine::Image>(engine.GetAssets(), "icon/sound-off", "voiceOff");
    voiceOff->size = {40, 40};
    voiceOff->preserveAspect = true;
    voiceOff->tint.a = 0.6f;
    PlaceAt(*voiceOff, 200);
  }
  // The button is 216 wide and centred at 348, so it runs from 240 to the right edge at 456, clear
  // of the voice icons, which end at 220.
  PlaceAt(AddButton(voice, "Debug_OptionSaveButton", DebugText::SaveOptions, ButtonKind::Blue,
                    {kWidth - 240, kButtonHeight}),
          kWidth - (kWidth - 240) / 2);

  engine::Node& sound = Section(DebugText::SoundTest, "S00_SoundCheckOpen", DebugSection::SoundTest);
  auto& kind = Row(sound, 56).Add<engine::Label>("", TextOf(20), "debugText:7");
  kind.size = {kWidth, 56};
  debugTextBOX[DebugDisplay::SoundLabel] = &kind;
  Picker(sound, DebugText::SoundKind, "S00_1_SoundModeNum", DebugDisplay::SoundMode);
  Picker(sound, DebugText::SoundNumber, "S00_2_SoundNum", DebugDisplay::SoundNumber);
  Buttons(sound, {{"S00_3_PlaySoundCheck", DebugText::Play}}, ButtonKind::Gold, 1);

  engine::Node& data = Section(DebugText::Data);
  Buttons(data, {{"Gacha100", DebugText::Gacha100},
                 {"DebugSave_GetSozai", DebugText::GetMaterials},
                 {"DebugSave_GachaSuu2000", DebugText::GachaCount2000},
                 {"LoadTutorialFinishData", DebugText::TutorialFinished},
                 {"TMP_TmpButton", DebugText::Reminders}});
  // A separate call, because one call gives all its buttons the same colour and column count.
  Buttons(data, {{"DebugSave_DataDelete", DebugText::DeleteSave}}, ButtonKind::Red, 1);

  // The pictures beside the pickers: the monster whose level is edited, the level cap, the first monster.
  for (auto [row, index] :
       {std::pair{&monster, DebugImage::EditMonster}, std::pair{&first, DebugImage::StartMonster}}) {
    // Created without a picture, so unlike the voice icons these entries are always set.
    auto& icon = row->Add<engine::Image>();
    icon.SetName("debugImage:" + std::to_string(index));
    icon.size = {60, 60};
    icon.preserveAspect = true;
    PlaceAt(icon, kSpareAt);
    debugImageBOX[index] = &icon;
  }
  auto& last = level.Add<engine::Label>("", TextOf(18, widgets::palette::kCream), "debugText:5");
  last.size = {76, 48};
  PlaceAt(last, kSpareAt);
  debugTextBOX[DebugDisplay::EditLastLevel] = &last;

  sheet->SetActive(false);
  // Section creates its bodies with no height, so this first pass is what gives them their size.
  Relayout();
}

widgets::GameButton& DebugPanelView::ButtonOf(const std::string& tool) const {
  auto found = buttons_.find(tool);
  // An unknown tool name throws with the name in the message, so a mistyped one fails at the
  // lookup.
  if (found == buttons_.end()) throw std::out_of_range("the tool panel has no button " + tool);
  return *found->second;
}

void DebugPanelView::Open() {
  sheet->SetActive(true);
  Run(engine::PopIn(frame_));
}

// Only hides the sheet: the section that was unfolded is still unfolded at the next Open.
void DebugPanelView::Close() { sheet->SetActive(false); }

void DebugPanelView::ShowSection(int section) {
  // An index that matches no section, such as Count, folds them all. Each entry must be set, which
  // the constructor sees to by creating all four. Sections without an open button are not in this
  // array and stay visible.
  for (int i = 0; i < DebugSection::Count; ++i) sectionBodies[i]->SetActive(i == section);
  Relayout();
}

void DebugPanelView::Relabel(int language) {
  // Reaches only labels with a text number; the arrows, values and message keep their text. Widths
  // are fixed, so no new layout is needed.
  for (auto& [label, text] : labels_) label->SetText(DebugTextOf(text, language));
}

void DebugPanelView::Relayout() {
  // Bodies come first, because the height of the whole column depends on theirs. Folded ones are
  // measured too.
  for (engine::Node* body : bodies_) {
    float height = engine::LayoutColumn(*body, {kRowGap, 0});
    body->size = {kWidth, height};
  }
  scroll->SetContentHeight(engine::LayoutColumn(*content_, {kRowGap, 6}));
}

engine::Node& DebugPanelView::Section(int title, const char* openTool, int body) {
  // The header is a sibling of the body, not its parent, so it and its open button stay visible
  // while the body is folded.
  engine::Node& header = Row(*content_, 48);
  auto& name = AddLabel(header, title, TextOf(22, widgets::palette::kGold, engine::Align::Start), {280, 44});
  name.anchor = {0, 0.5f};
  name.pivot = {0, 0.5f};
  name.position = {4, 0};
  // A section without a tool gets no open button; it must also be given no body index, or it would
  // start folded with nothing on the panel to unfold it.
  if (openTool != nullptr) {
    auto& open = AddButton(header, openTool, DebugText::Open, ButtonKind::Blue, {128, 44});
    open.anchor = {1, 0.5f};
    open.pivot = {1, 0.5f};
    open.position = {0, 0};
  }
  engine::Node& rows = content_->Add<engine::Node>("Section:" + std::to_string(title));
  rows.size = {kWidth, 0};
  // Kept for every section, while sectionBodies holds just those that fold.
  bodies_.push_back(&rows);
  if (body >= 0) {
    sectionBodies[body] = &rows;
    rows.SetActive(false);
  }
  return rows;
}

engine::Node& DebugPanelView::Row(engine::Node& parent, float height) {
  engine::Node& row = parent.Add<engine::Node>("Row");
  row.size = {kWidth, height};
  return row;
}

void DebugPanelView::Buttons(engine::Node& parent, const std::vector<std::pair<const char*, int>>& tools,
                             ButtonKind kind, int columns) {
  // Two columns give (456 - 8) / 2 = 224 for each button.
  float width = (kWidth - kRowGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
  // A single button does not stretch over the whole row.
  if (columns == 1) width = 260;
  for (std::size_t i = 0; i < tools.size(); i += static_cast<std::size_t>(columns)) {
    engine::Node& row = Row(parent, kButtonHeight);
    // The last row may be short: five tools in two columns make rows of 2, 2 and 1.
    for (std::size_t j = i; j < tools.size() && j < i + static_cast<std::size_t>(columns); ++j)
      AddButton(row, tools[j].first, tools[j].second, kind, {width, kButtonHeight});
    engine::LayoutRow(row, {kRowGap, 0});
  }
}

engine::Node& DebugPanelView::Picker(engine::Node& parent, int title, const std::string& tool, int display) {
  engine::Node& row = Row(parent, 56);
  auto& name = AddLabel(row, title, TextOf(20, widgets::palette::kCream, engine::Align::Start),
                        {kPickerTitle - 8, 48});
  name.anchor = {0, 0.5f};
  name.pivot = {0, 0.5f};
  name.position = {4, 0};
  // The text number -1 asks AddButton for an arrow, which it picks by the ending of the tool name,
  // so the endings matter.
  PlaceAt(AddButton(row, tool + "_Down", -1, ButtonKind::Blue, {52, 52}), kDownAt);
  PlaceAt(AddButton(row, tool + "_Up", -1, ButtonKind::Blue, {52, 52}), kUpAt);
  auto& value =
      row.Add<engine::Label>("", TextOf(22, widgets::palette::kGold), "debugText:" + std::to_string(display));
  value.size = {kValueWidth, 48};
  PlaceAt(value, kValueAt);
  // Each display index belongs to one picker; using it again would replace the earlier label here.
  debugTextBOX[display] = &value;
  return row;
}

widgets::GameButton& DebugPanelView::AddButton(engine::Node& parent, const std::string& tool, int text,
                                               ButtonKind kind, Vec2 size) {
  // The pickers' steps carry arrows in place of a text.
  std::string face = text >= 0 ? std::string() : tool.ends_with("_Up") ? std::string(">") : std::string("<");
  auto& button = parent.Add<widgets::GameButton>(engine_, tool, face, kind, size, text >= 0 ? 18 : 24);
  // The pointer is kept for Relabel, so the button has to live as long as the panel does.
  if (text >= 0) labels_.emplace_back(&button.TextLabel(), text);
  // Tool names must be unique: a second button with the same name would take over the entry, and
  // ButtonOf could no longer find the first.
  buttons_[tool] = &button;
  return button;
}

engine::Label& DebugPanelView::AddLabel(engine::Node& parent, int text, engine::TextStyle style, Vec2 size) {
  // Starts empty, since the text depends on the language; the caller sets the position.
  auto& label = parent.Add<engine::Label>("", style);
  label.size = size;
  labels_.emplace_back(&label, text);
  return label;
}

}  // namespace cardfort
