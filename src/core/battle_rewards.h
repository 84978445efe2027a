#pragma once

#include <array>
#include <cstdint>

namespace cardfort {

class GM;

// The battle's reward formulas, shared with the home screen's sweep.

// 2 during Happy New Month, else 1; half as much again during Silver Week.
float BattleRewardMultiplier(const GM& gm);
// amount × m reckoned exactly in decimals (m read to 7 significant digits, as it prints), taken up to
// the next whole number; held within the amount's range.
int ScaleBattleReward(int amount, float m);
int64_t ScaleBattleReward(int64_t amount, float m);
// Coins after the stones' coin factor, halves to even.
int64_t ApplyGetCoinMag(const GM& gm, int64_t coin);
// The clear coins and experience of a normal stage, and of GM::battleStage (the sweep uses the first).
int GameClearGetCoin(int stage);
int GameClearGetExp(int stage);
int GameClearGetCoin(const GM& gm);
int GameClearGetExp(const GM& gm);

// Two monster kinds that receive papers, each uniform among the usable kinds (they may be equal).
std::array<int, 2> ChoiceMonPaperNum(GM& gm);

// A sweep's monster papers: the kinds and the papers each gets.
struct MonPapers {
  std::array<int, 2> num{};
  std::array<int, 2> value{};
};
// The sweep of the best cleared stage: 2 × finishStage papers in four shares over the two kinds.
MonPapers ChoiceMonPaper(GM& gm);

}  // namespace cardfort
