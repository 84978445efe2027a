/*
 * Computes battle and sweep payouts from the GM state. Scaled rewards pass through a decimal
 * fraction and 128-bit integers, so binary float error cannot push the round-up one too high, and
 * the result is then clamped to the caller's type. Sweep papers consume gm.random in a fixed
 * order: first the two kinds, then the four shares.
 */
#include "core/battle_rewards.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/battle_numbers.h"
#include "core/gm.h"

namespace cardfort {
namespace {

// Wide enough for any amount times a 7-digit mantissa.
__extension__ using Wide = __int128;

// m as a decimal fraction mantissa / 10^exponent, from its shortest 7-significant-digit print.
struct Decimal {
  Wide mantissa = 0;
  int exponent = 0;  // digits after the point
};

// Reads the printed digits back as an integer and moves the point into the exponent. 1.5 prints as
// 1.500000e+00, giving mantissa 1500000 and exponent 6, which trims to 15 and 1.
Decimal ToDecimal(float m) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6e", static_cast<double>(m));  // d.dddddde±XX: 7 digits
  Decimal d;
  bool negative = text[0] == '-';
  const char* p = text + (negative ? 1 : 0);
  int digits = 0;
  for (; *p != 'e' && *p != '\0'; ++p) {
    if (*p == '.') continue;
    d.mantissa = d.mantissa * 10 + (*p - '0');
    ++digits;
  }
  const int power = *p == 'e' ? std::atoi(p + 1) : 0;
  // value = mantissa × 10^(power − (digits − 1))
  int shift = power - (digits - 1);
  while (shift > 0) d.mantissa *= 10, --shift;
  d.exponent = -shift;
  while (d.exponent > 0 && d.mantissa % 10 == 0) d.mantissa /= 10, --d.exponent;
  if (negative) d.mantissa = -d.mantissa;
  return d;
}

// Far outside the int64_t range, so Clamp128 turns it into the target type's limit.
constexpr Wide kWideMax = static_cast<Wide>(1) << 100;

// Ten times 1.1f is 10 × 11 / 10 = 11 here; the float itself lies slightly above 1.1, so a plain
// ceil of the binary product would give 12. An infinite or NaN factor gives 0.
Wide CeilScaled(Wide amount, float m) {
  if (!std::isfinite(m) || amount == 0) return 0;
  // Beyond this the product leaves even the wide range; the caller's range holds it anyway.
  constexpr float kHuge = 1e18f;
  if (std::fabs(m) >= kHuge) return ((amount > 0) == (m > 0)) ? kWideMax : -kWideMax;
  const Decimal d = ToDecimal(m);
  Wide scale = 1;
  for (int i = 0; i < d.exponent; ++i) scale *= 10;
  const Wide product = amount * d.mantissa;
  Wide q = product / scale;
  // For −5 × 1.5 the quotient −75 / 10 is already −7, the next whole number up.
  if (product % scale != 0 && product > 0) ++q;  // division truncates towards zero: up for positives
  return q;
}

template <typename T>
T Clamp128(Wide value) {
  if (value > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
  if (value < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
  return static_cast<T>(value);
}

}  // namespace

float BattleRewardMultiplier(const GM& gm) {
  auto on = [&](int i) { return i < static_cast<int>(gm.eventBool.size()) && gm.eventBool[i]; };
  // The bonuses add instead of multiplying: both flags on give 2.5, not 3.
  return (on(DateEvent::HappyNewMonth) ? 2.0f : 1.0f) + (on(DateEvent::SilverWeek) ? 0.5f : 0.0f);
}

int ScaleBattleReward(int amount, float m) { return Clamp128<int>(CeilScaled(amount, m)); }

int64_t ScaleBattleReward(int64_t amount, float m) { return Clamp128<int64_t>(CeilScaled(amount, m)); }

int64_t ApplyGetCoinMag(const GM& gm, int64_t coin) {
  return RoundToLong(static_cast<double>(coin) * static_cast<double>(gm.getCoinMag));
}

int GameClearGetCoin(int stage) {
  const float coins = static_cast<float>(stage * 30) * 0.1f + 30.0f;
  return static_cast<int>(std::nearbyint(static_cast<double>(coins)));
}

int GameClearGetExp(int stage) { return stage + 10; }

int GameClearGetCoin(const GM& gm) { return GameClearGetCoin(gm.battleStage); }

int GameClearGetExp(const GM& gm) { return GameClearGetExp(gm.battleStage); }

std::array<int, 2> ChoiceMonPaperNum(GM& gm) {
  std::array<int, 2> kinds{};
  for (int& kind : kinds) kind = gm.random.Below(gm.usableMonsterSuu);
  return kinds;
}

// With finishStage 5, total is 10 and chunk 2: three shares of 2, then a last share of 4 that
// takes up the division's remainder. If both kinds are equal, the two values belong to the same
// monster.
MonPapers ChoiceMonPaper(GM& gm) {
  MonPapers papers;
  papers.num = ChoiceMonPaperNum(gm);
  const int total = 2 * gm.SD.finishStage;
  const int chunk = total / 4;
  for (int i = 0; i < 3; ++i) papers.value[gm.random.Below(2)] += chunk;
  papers.value[gm.random.Below(2)] += total - 3 * chunk;
  return papers;
}

}  // namespace cardfort
