#pragma once

#include <cstdint>

#include "core/save_data.h"

namespace cardfort {

// Coins and gems. Nothing here checks a balance before spending or saves: callers check first and
// save when their action is complete.
class Wallet {
 public:
  explicit Wallet(SaveData& sd) : sd_(sd) {}

  void GetCoin(int64_t n);
  void UseCoin(int64_t n);
  // Adds gems, held within the 32-bit range instead of wrapping.
  void GetJem(int n);
  bool CheckJem(int price) const;
  void UseJem(int price);

 private:
  SaveData& sd_;
};

}  // namespace cardfort
