#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/battle_screen.h"
#include "engine/node.h"

namespace cardfort::engine {
class Engine;
class Image;
class Label;
class Panel;
class Button;
class HoldButton;
}  // namespace cardfort::engine

namespace cardfort::widgets {
class GameButton;
class Gauge;
class Window;
}  // namespace cardfort::widgets

namespace cardfort {

class BattleManager;
class CardBoard;
class ResultPanel;
class BattleMenu;
class ShakeByPerlinNoise;

// Texts of the screen itself, after the controller's own in the battle text table.
struct BattleViewText {
  enum : int {
    ChooseCard = 9,
    ReDraw = 10,
    MenuTitle = 11,
    Resume = 12,
    Retreat = 13,
    Options = 14,
    Skip = 15,
    LootSoFar = 16,
    BossWarning = 17,
    Damage = 18,
    Home = 19,
    ReBattle = 20,
    AutoIn = 21,
    BossPick = 22,
    TipTitle = 23,
    Speed = 24,
    Auto = 25,
    Close = 26,
    StrongFoeWarning = 31,
  };
};

// The battle scene's screen: the field's pictures behind the units, the top bar, the lord's hearts
// and comment, the speed and auto buttons, and the card board, menu, warnings and result above them.
// It shows what the controller sends (BattleScreen) and calls the controller's handlers from its
// controls, each named after its handler.
class BattleView : public engine::Node, public BattleScreen {
 public:
  // `world` is the world view (y up, world units) whose units the view's markers follow.
  BattleView(engine::Engine& engine, engine::Node& world, ShakeByPerlinNoise& camera);
  ~BattleView() override;

  // Wires the controls to the controller; call before the controller's first frame.
  void Bind(BattleManager& battle);
  // Draws the field of a background number behind the units.
  void SetField(int backGround);

  void SetStage(const std::string& text) override;
  void SetWave(const std::string& text, float progress) override;
  void SetCountdown(bool shown, const std::string& number, float fraction) override;
  void SetSpeed(const std::string& text) override;
  void SetAuto(bool on) override;
  void SetLives(int lives) override;
  void SetLordDown(bool down) override;
  void ShowAura(engine::Vec2 centre, float size) override;
  void ShowBoard(const std::string& title, const std::array<CardFace, 3>& cards,
                 const std::array<bool, 3>& present, const std::array<CardFace, 2>& subCards,
                 const std::array<bool, 2>& subPresent, bool reRoll, const std::string& reRollText) override;
  void BoardPicked(int num) override;
  void EnableCardButtons(bool on) override;
  void HideBoard() override;
  void SetAutoCountdown(bool shown, const std::string& number, float fraction) override;
  void ShowBossWarning(int type) override;
  void ShowNumber(int pool, const std::string& text, engine::Vec2 world, engine::Color colour) override;
  void ShowRange(bool shown, engine::Vec2 world, float range) override;
  void ShowIntro(bool shown, const std::string& status, const std::string& hint) override;
  void ShowIntroBoss(const std::string& name, const std::string& description) override;
  void ShowTip(const std::string& title, const std::string& text) override;
  void ShowStartButton(bool shown) override;
  void ShowComment(bool shown, const std::string& text, engine::Vec2 world, bool mirrored) override;
  void ShowCommentRepeat(bool shown) override;
  void ShowPopUp(bool shown, const std::string& title, const std::string& text) override;
  void ShowMenu(bool shown, bool tutorial, const ResultView& loot) override;
  void ShowResult(bool shown, const ResultView& view) override;
  void ShowStoneDetail(int stoneId) override;
  void ShakeCamera() override;

  void Update(float dt) override;

  // A world position on this view's box (its origin at the canvas centre).
  engine::Vec2 ToView(engine::Vec2 world) const;
  float PixelsPerUnit() const;
  std::string Text(int n) const;

 private:
  void BuildTopBar();
  void BuildBottomBar();
  void BuildIntro();
  void BuildMarkers();
  void BuildPopUp();
  void UpdateMarkers(float realDt);
  void PlaceComment();
  void UpdateNumbers(float realDt);
  void EndWarning();
  void UpdateRangeButtons();
  void FitField();

  engine::Engine& engine_;
  engine::Node& world_;
  ShakeByPerlinNoise& camera_;
  BattleManager* battle_ = nullptr;

  // The field, and the courses of bricks that carry the wall down to a tall screen's bottom edge.
  engine::Image* field_ = nullptr;
  std::vector<engine::Image*> wallBelow_;
  // The field's and the wall's mirror images left and right of them, for a screen wider than the field.
  std::array<std::pair<engine::Image*, engine::Image*>, 2> beside_{};
  // Top bar.
  engine::Label* stage_ = nullptr;
  widgets::Gauge* wave_ = nullptr;
  engine::Node* countdown_ = nullptr;
  engine::Label* countdownText_ = nullptr;
  engine::Panel* countdownFill_ = nullptr;
  // Bottom bar and the lord.
  widgets::GameButton* speed_ = nullptr;
  widgets::GameButton* auto_ = nullptr;
  std::array<engine::Image*, 3> hearts_{};
  int lives_ = 3;
  std::array<float, 3> heartPop_{};
  engine::Button* commentRepeat_ = nullptr;
  engine::Node* comment_ = nullptr;
  engine::Label* commentText_ = nullptr;
  engine::Image* commentTail_ = nullptr;
  float commentPop_ = 1;
  bool commentShown_ = false;  // the lord is speaking; the bubble waits while the card board stands
  // Markers that follow the world.
  engine::Image* aura_ = nullptr;
  engine::Image* range_ = nullptr;
  std::array<engine::HoldButton*, 5> rangeButtons_{};
  std::array<engine::HoldButton*, 2> subRangeButtons_{};
  struct FloatingNumber {
    engine::Label* label = nullptr;
    float age = 0;
    float life = 0;
    engine::Vec2 at{0, 0};
    float lift = 0;  // pixels it starts above its place, to stand clear of the numbers already rising
  };
  // How far above its place a new number must start to stand clear of every number still rising.
  float LiftClearOfOthers(const FloatingNumber& number) const;
  std::vector<FloatingNumber> numbers_;
  engine::Node* numbersLayer_ = nullptr;
  // Introduction.
  engine::HoldButton* fastForward_ = nullptr;
  engine::Node* intro_ = nullptr;
  engine::Label* introStatus_ = nullptr;
  engine::Label* introHint_ = nullptr;
  engine::Node* introBoss_ = nullptr;
  engine::Label* introBossName_ = nullptr;
  engine::Label* introBossText_ = nullptr;
  engine::Node* tip_ = nullptr;
  engine::Label* tipTitle_ = nullptr;
  engine::Label* tipText_ = nullptr;
  widgets::GameButton* start_ = nullptr;
  float introTime_ = 0;
  // Boss warning.
  engine::Node* warning_ = nullptr;
  engine::Label* warningText_ = nullptr;
  float warningAge_ = -1;
  // The tutorial's pop-up.
  widgets::Window* popUp_ = nullptr;
  engine::Label* popUpText_ = nullptr;
  // Windows.
  CardBoard* board_ = nullptr;
  BattleMenu* menu_ = nullptr;
  ResultPanel* result_ = nullptr;
};

}  // namespace cardfort
