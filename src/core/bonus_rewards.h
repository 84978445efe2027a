#pragma once

#include <array>
#include <functional>

#include "core/save_data.h"

namespace cardfort {

class GM;

// The reasons for a bonus grant (GM.adRewardNum).
struct BonusKind {
  enum : int {
    IdleReward = 0,  // the idle reward, doubled
    Sweep = 1,       // the fourth and fifth sweep of a day
    HomeEnergy = 2,  // 60 energy on the home screen
    FreeCoin = 3,    // the shop's free coins after the day's first
    FreeJem = 4,     // the shop's free gems after the day's first
    FreeGacha = 5,   // a free gacha pull after the day's first
    Reborn = 6,      // the lord revived after a defeat
    BattleRewardAgain = 7,
    BattleEnergy = 8,   // 60 energy for a re-battle
    ReRoll = 9,         // a fresh three-card draw
    RewardCharge = 10,  // one banked charge
    FreePiece = 11,     // the shop's free legend piece after the week's first
    Count = 12
  };
};

// The bonus-reward dispatch. A screen that offers a bonus checks its own limit, then asks for a grant;
// the grant is counted and paid at once, in the same call, by the receiver of its kind. A scene
// controller sets the receivers of the kinds it pays while it lives and clears them when it goes.
class BonusRewards {
 public:
  using Receiver = std::function<void()>;

  // The dispatch of the run.
  static BonusRewards& Instance();

  // The kind of the grant in progress (the last one asked for); -1 before the first.
  int adRewardNum = -1;

  // Counts one grant in sd.rewardPassValue and pays it. A kind outside 0 to 11, or one whose
  // receiver is not there (its scene is not loaded), is counted and pays nothing.
  void AdMobRewardStart(SaveData& sd, int num);
  // Pays the grant of adRewardNum through its receiver.
  void AdMobRewardGet();

  void SetReceiver(int kind, Receiver receiver);
  void ClearReceiver(int kind);
  bool HasReceiver(int kind) const;

 private:
  std::array<Receiver, BonusKind::Count> receivers_;
};

// GM.AdMobRewardStart(kind): the entry point every bonus button calls.
void AdMobRewardStart(GM& gm, int num);

}  // namespace cardfort
