#pragma once

#include <functional>

#include <array>
#include <string>
#include <vector>

#include "battle/flow/battle_screen.h"
#include "engine/node.h"

namespace cardfort::engine {
class Engine;
class Image;
class Label;
class Panel;
class Button;
}  // namespace cardfort::engine

namespace cardfort::widgets {
class GameButton;
class StoneDetail;
class Window;
}  // namespace cardfort::widgets

namespace cardfort {

class BattleManager;
class HelpManager;
class BattleView;

// One card of the board: a frame by rank, the monster in its portrait window, the title and the text.
class CardFaceView : public engine::Node {
 public:
  CardFaceView(engine::Engine& engine, std::string name);
  void Write(const CardFace& face);
  static constexpr engine::Vec2 kSize{168, 288};

 private:
  engine::Engine& engine_;
  engine::Image* frame_;
  engine::Image* ring_;
  engine::Image* picture_;
  engine::Label* title_;
  engine::Label* text_;
};

// The board after a wave or a boss: a ribbon with the title, three cards dealt face up, the sub-monster
// cards that come with any pick, the re-draw button and the automatic choice's countdown.
class CardBoard : public engine::Node {
 public:
  CardBoard(engine::Engine& engine, BattleView& view);
  void Bind(BattleManager& battle) { battle_ = &battle; }

  void Show(const std::string& title, const std::array<CardFace, 3>& cards,
            const std::array<bool, 3>& present, const std::array<CardFace, 2>& subCards,
            const std::array<bool, 2>& subPresent, bool reRoll, const std::string& reRollText);
  void Picked(int num);
  void EnableButtons(bool on);
  void Hide();
  void SetAutoCountdown(bool shown, const std::string& number, float fraction);
  bool Open() const { return ActiveSelf(); }

  void Update(float dt) override;

 private:
  engine::Engine& engine_;
  BattleView& view_;
  BattleManager* battle_ = nullptr;
  engine::Node* ribbon_;
  engine::Label* title_;
  engine::Label* subtitle_;
  std::array<engine::Button*, 3> cardButtons_{};
  std::array<CardFaceView*, 3> cards_{};
  std::array<engine::Node*, 2> subCards_{};
  std::array<engine::Image*, 2> subFrames_{};
  std::array<engine::Image*, 2> subPictures_{};
  std::array<engine::Label*, 2> subTexts_{};
  widgets::GameButton* reRoll_;
  engine::Node* autoBox_;
  engine::Label* autoText_;
  engine::Panel* autoFill_;
  engine::Image* glow_;
  float age_ = 0;
  int picked_ = -1;
  float pickedAge_ = 0;
};

// The menu over a paused battle: the loot so far, resume, the options, retreat (or skip in the
// tutorial).
class BattleMenu : public engine::Node {
 public:
  BattleMenu(engine::Engine& engine, BattleView& view);
  void Bind(BattleManager& battle);
  void Show(bool shown, bool tutorial, const ResultView& loot);

 private:
  engine::Engine& engine_;
  BattleView& view_;
  BattleManager* battle_ = nullptr;
  widgets::Window* window_;
  engine::Label* lootTitle_;
  engine::Node* loot_;
  widgets::GameButton* resume_;
  widgets::GameButton* options_;
  widgets::GameButton* retreat_;
  widgets::GameButton* skip_;
  HelpManager* help_;
};

// A grid of reward rows: an icon and its amount, each row a tile. Answers the tiles in their order.
std::vector<engine::Node*> FillRewardGrid(engine::Engine& engine, engine::Node& grid,
                                          const std::vector<ResultRow>& rows, int columns, engine::Vec2 cell,
                                          const std::string& stoneButtonPrefix,
                                          std::function<void(int)> onStone = {});

// The result: the title, the earned stars, the rewards, each unit's damage, and the ways on (reborn,
// double, re-battle, home).
class ResultPanel : public engine::Node {
 public:
  ResultPanel(engine::Engine& engine, BattleView& view);
  void Bind(BattleManager& battle);
  void Show(bool shown, const ResultView& view);
  void ShowStone(int stoneId);

  void Update(float dt) override;

 private:
  void PlaceReBattleCost(const ResultView& view);
  engine::Engine& engine_;
  BattleView& view_;
  BattleManager* battle_ = nullptr;
  engine::Node* dim_;
  engine::Node* frame_;
  engine::Node* back_;
  engine::Node* ribbon_;
  engine::Label* title_;
  std::array<engine::Image*, 3> stars_{};
  engine::Label* rewardsTitle_;
  engine::Node* rewards_;
  engine::Label* damageTitle_;
  engine::Node* damage_;
  widgets::GameButton* reborn_;
  widgets::GameButton* double_;
  widgets::GameButton* reBattle_;
  engine::Image* reBattleBolt_ = nullptr;
  engine::Label* reBattleCost_;
  widgets::GameButton* home_;
  widgets::Window* stoneWindow_;
  widgets::StoneDetail* stoneDetail_;
  std::vector<engine::Node*> rewardTiles_;  // in the order they appear
  int rewardsShown_ = 0;
  int starsShown_ = 0;
  int starsEarned_ = 0;
  float age_ = 0;
  bool rebornSpent_ = false;
};

}  // namespace cardfort
