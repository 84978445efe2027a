#pragma once

#include <string>

#include "core/gm_state.h"
#include "core/server_time.h"
#include "core/stone_catalogue.h"
#include "core/stone_inventory.h"
#include "core/wallet.h"

namespace cardfort {

// Present ids: the leading digit is the kind, the lower six digits the amount.
struct PresentKind {
  enum : int { Coins = 1, Gems = 2, Stone = 3, Papers = 4 /* no longer given */ };
};

// The present box (three parallel lists in the record) and the queue of presents that wait for a
// usable server time. Without a usable server time nothing expires, and a present being added with
// the default expiry waits in the queue, since its last day cannot be known yet.
class PresentBox {
 public:
  PresentBox(GMState& state, GameClock& clock, Wallet& wallet, StoneInventory& inventory,
             StoneCatalogue& catalogue)
      : state_(state), clock_(clock), wallet_(wallet), inventory_(inventory), catalogue_(catalogue) {}

  void PresentAdd(int id, const std::string& message);
  void PresentAdd_StrNum(int id, int strNum) { PresentAdd(id, state_.PresentText(strNum)); }
  void PresentAdd_SetTime(int id, const std::string& message, const std::string& date);
  void PresentAdd_SetTime_StrNum(int id, int strNum, const std::string& date) {
    PresentAdd_SetTime(id, state_.PresentText(strNum), date);
  }
  int CreateExpireDateFor7Days() const;
  int CreateExpireDateFromString(const std::string& date) const;
  int RemainingDays(int lastDay) const;
  bool IsExpired(int lastDay) const;
  int PresentTimeReturn(int index) const;
  void PresentDeleteCheck();
  void PresentDelete(int index);
  void PresentItemGet(int index);
  void PresentListNormalize();
  static int GetHeadDigit(int id);
  static int GetLowerDigits(int id, int n);
  void QueuePresent(int itemId, const std::string& message, const std::string& rewardKey);
  void QueuePresent_StrNum(int itemId, int strNum, const std::string& rewardKey) {
    QueuePresent(itemId, state_.PresentText(strNum), rewardKey);
  }
  bool ApplyPendingPresents();

 private:
  void Append(int id, const std::string& message, int lastDay);

  GMState& state_;
  GameClock& clock_;
  Wallet& wallet_;
  StoneInventory& inventory_;
  StoneCatalogue& catalogue_;
};

}  // namespace cardfort
