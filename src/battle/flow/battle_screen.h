#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/flow/battle_units.h"
#include "engine/geometry.h"

namespace cardfort {

// One row of the result: an icon, an amount and the colour it is shown in.
struct ResultRow {
  bool shown = false;
  Sprite icon;
  std::string amount;
  bool eventColour = false;  // an amount raised by a date event
  bool locked = false;       // a stone row whose kind is locked
  int stoneId = -1;          // a stone row's stone, drawn as the stone tile that shows its rarity
  bool ticket = false;       // the new sub-monster row brings an evolution ticket: the figure in black
};

// The result screen's contents; the row indices follow the result layout of the battle.
struct ResultView {
  std::string title;
  std::vector<ResultRow> rewards;  // papers, coins, experience, gems, stones, equipment papers
  std::vector<ResultRow> damage;   // the units' damage rows
  int stars = 0;                   // earned stars shown (0 on a defeat)
  bool showStars = false;
  std::string rebornText, doubleText, reBattleText;
  bool reborn = false, doubled = false, reBattle = false;
  int reBattleCost = 0;        // the energy a re-battle takes, shown beside the energy icon
  bool reBattleShort = false;  // less energy than that: the tap asks for energy first
  int rebornsLeft = 0;         // with none left the reborn button is shown but only answers "bad"
};

// What the battle controller shows. The scene's view implements it; a battle without a screen (the
// tests) leaves it out, and every call is then skipped.
class BattleScreen {
 public:
  virtual ~BattleScreen() = default;
  virtual void SetStage(const std::string& text) = 0;
  virtual void SetWave(const std::string& text, float progress) = 0;
  virtual void SetCountdown(bool shown, const std::string& number, float fraction) = 0;
  virtual void SetSpeed(const std::string& text) = 0;
  virtual void SetAuto(bool on) = 0;
  virtual void SetLives(int lives) = 0;
  virtual void SetLordDown(bool down) = 0;
  virtual void ShowAura(engine::Vec2 centre, float size) = 0;
  // The card board: up to three cards (an empty title is an empty place), two sub-monster cards.
  virtual void ShowBoard(const std::string& title, const std::array<CardFace, 3>& cards,
                         const std::array<bool, 3>& present, const std::array<CardFace, 2>& subCards,
                         const std::array<bool, 2>& subPresent, bool reRoll,
                         const std::string& reRollText) = 0;
  virtual void BoardPicked(int num) = 0;
  // Whether a tap on the three cards takes one; a board opens with them enabled.
  virtual void EnableCardButtons(bool on) = 0;
  virtual void HideBoard() = 0;
  virtual void SetAutoCountdown(bool shown, const std::string& number, float fraction) = 0;
  virtual void ShowBossWarning(int type) = 0;
  virtual void ShowNumber(int pool, const std::string& text, engine::Vec2 world, engine::Color colour) = 0;
  virtual void ShowRange(bool shown, engine::Vec2 world, float range) = 0;
  virtual void ShowIntro(bool shown, const std::string& status, const std::string& hint) = 0;
  virtual void ShowIntroBoss(const std::string& name, const std::string& description) = 0;
  virtual void ShowTip(const std::string& title, const std::string& text) = 0;
  virtual void ShowStartButton(bool shown) = 0;
  virtual void ShowComment(bool shown, const std::string& text, engine::Vec2 world, bool mirrored) = 0;
  virtual void ShowCommentRepeat(bool shown) = 0;
  virtual void ShowPopUp(bool shown, const std::string& title, const std::string& text) = 0;
  virtual void ShowMenu(bool shown, bool tutorial, const ResultView& loot) = 0;
  virtual void ShowResult(bool shown, const ResultView& view) = 0;
  virtual void ShowStoneDetail(int stoneId) = 0;
  virtual void ShakeCamera() = 0;
};

}  // namespace cardfort
