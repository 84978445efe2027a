#pragma once

#include <functional>
#include <string>

namespace cardfort {

// What the collection screens call in the home scene that hosts them. The home controller implements it;
// a screen without a host (a test, a scene of its own) leaves it empty and goes on without it.
class CollectionHome {
 public:
  virtual ~CollectionHome() = default;
  // The short toast at the top of the screen.
  virtual void PopUpText(const std::string& text) = 0;
  // The coin and gem display of the header.
  virtual void HomeMoneyUpdate() = 0;
  virtual void BadgeCheck() = 0;
  // The taught action of a home tutorial was done.
  virtual void TutorialFinish() = 0;
  virtual void TutorialBattleFrameOn() = 0;
  // One screen is set up at the home start ("GachaManager", "EquipManager", "MinionManager").
  virtual void HomeInitFinish(const std::string& name) = 0;
};

// Sound numbers of the action-sound table that the reveal and the rank-up show play.
struct ActionSound {
  enum : int {
    GachaStart = 8,
    GachaBounce = 9,
    GachaSplash = 10,
    GachaLight = 11,  // 11, 12, 13: one more with each colour change of the lake
    StoneSet = 14,
    RankUp = 27,
  };
};

// The calls out of the collection screens, each optional.
struct CollectionLinks {
  CollectionHome* home = nullptr;
  // The bonus-reward request of a kind; it grants at once by calling the kind's receiver. Without a
  // dispatcher the request is granted directly.
  std::function<void(int kind)> requestReward;
  // The silent cloud copy of the save file after a gacha draw; started and not awaited.
  std::function<void()> uploadAfterGacha;
  // An action sound by number (the reveal's effects, the rank-up fanfare).
  std::function<void(int number)> actionSound;
  // Music: pause while the rank-up show plays, resume after it.
  std::function<void()> pauseMusic, resumeMusic;

  void PopUp(const std::string& text) const {
    if (home != nullptr) home->PopUpText(text);
  }
  void MoneyUpdate() const {
    if (home != nullptr) home->HomeMoneyUpdate();
  }
  void Badges() const {
    if (home != nullptr) home->BadgeCheck();
  }
  void Tutorial(bool battleFrame) const {
    if (home == nullptr) return;
    home->TutorialFinish();
    if (battleFrame) home->TutorialBattleFrameOn();
  }
  void InitFinish(const std::string& name) const {
    if (home != nullptr) home->HomeInitFinish(name);
  }
  void Action(int number) const {
    if (actionSound) actionSound(number);
  }
};

// Bonus-reward kinds that the collection screens ask for.
struct RewardKind {
  enum : int { FreeCoin = 3, FreeGem = 4, FreeGacha = 5, FreePiece = 11 };
};

}  // namespace cardfort
