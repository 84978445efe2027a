/*
 * Moves coins and gems in the shared save data, and keeps running totals of coins received, coins
 * spent and gems spent.
 */
#include "core/wallet.h"

#include <algorithm>
#include <limits>

#include "engine/log.h"

namespace cardfort {

void Wallet::GetCoin(int64_t n) {
  sd_.myMoney_Long += n;
  sd_.moneyTotal_Long += n;
}

void Wallet::UseCoin(int64_t n) {
  sd_.myMoney_Long -= n;
  sd_.moneyUsed_Long += n;
}

void Wallet::GetJem(int n) {
  // Summed in 64 bits, so the addition cannot overflow before the clamp.
  int64_t sum = static_cast<int64_t>(sd_.myJem) + n;
  sd_.myJem = static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Wallet::CheckJem(int price) const {
  return static_cast<int64_t>(sd_.myJem) >= static_cast<int64_t>(price);
}

void Wallet::UseJem(int price) {
  sd_.myJem -= price;
  sd_.usedJem += price;
  engine::LogInfo("[Wallet] gems {} after spending {}", sd_.myJem, price);
}

}  // namespace cardfort
