#pragma once

#include <vector>

#include "content/asset_refs.h"
#include "content/language_text.h"

namespace cardfort {

// One card of a monster or sub-monster kind; card id = kind × 100 + index in the kind's CD array.
struct CardData {
  int cardNum = 0;
  std::string cardRank;
  int cardRankNum = 0;  // 0..6 for A..G; selects GM.listBOX[rank]
  LanguageText cardName;
  LanguageTextArea cardDescription;
  Sprite cardImage;
  int cardMaxSuu = 0;
  int cardSpecialNum = 0;
  float cardSpecialFloat = 0;
  bool cardHPUpBool = false;
  float cardHPUpValue = 0;
  bool cardPowerUpBool = false;
  float cardPowerUpValue = 0;
  bool cardAttackSpeedUpBool = false;
  float cardAttackSpeedUpValue = 0;
  bool cardRebornSpeedUpBool = false;
  float cardRebornSpeedUpValue = 0;
  bool cardCycleSuuUpBool = false;
  int cardCycleSuuUpValue = 0;
  bool cardAttackSuuUpBool = false;
  int cardAttackSuuUpValue = 0;
  bool cardPenetrateUpBool = false;
  int cardPenetrateUpValue = 0;
  bool cardBadValueUpBool = false;
  float cardBadUpValue = 0;

  // Run-time: times taken in the current battle.
  int cardNowSuu = 0;
};

// From monster level `level` on, card `cardNum` is removed from (deleteBool) or added to the lists.
struct CardAddDelete {
  int level = 0;
  bool deleteBool = false;
  int cardNum = 0;
};

// From level level[j] on, card `cardNum` may be taken value[j] times.
struct CardEdit {
  int cardNum = 0;
  std::vector<int> level;
  std::vector<int> value;
};

template <typename V>
void VisitFields(V& v, CardData& r) {
  v("cardNum", r.cardNum);
  v("cardRank", r.cardRank);
  v("cardRankNum", r.cardRankNum);
  v("cardName", r.cardName);
  v("cardDescription", r.cardDescription);
  v("cardImage", r.cardImage);
  v("cardMaxSuu", r.cardMaxSuu);
  v("cardSpecialNum", r.cardSpecialNum);
  v("cardSpecialFloat", r.cardSpecialFloat);
  v("cardHPUpBool", r.cardHPUpBool);
  v("cardHPUpValue", r.cardHPUpValue);
  v("cardPowerUpBool", r.cardPowerUpBool);
  v("cardPowerUpValue", r.cardPowerUpValue);
  v("cardAttackSpeedUpBool", r.cardAttackSpeedUpBool);
  v("cardAttackSpeedUpValue", r.cardAttackSpeedUpValue);
  v("cardRebornSpeedUpBool", r.cardRebornSpeedUpBool);
  v("cardRebornSpeedUpValue", r.cardRebornSpeedUpValue);
  v("cardCycleSuuUpBool", r.cardCycleSuuUpBool);
  v("cardCycleSuuUpValue", r.cardCycleSuuUpValue);
  v("cardAttackSuuUpBool", r.cardAttackSuuUpBool);
  v("cardAttackSuuUpValue", r.cardAttackSuuUpValue);
  v("cardPenetrateUpBool", r.cardPenetrateUpBool);
  v("cardPenetrateUpValue", r.cardPenetrateUpValue);
  v("cardBadValueUpBool", r.cardBadValueUpBool);
  v("cardBadUpValue", r.cardBadUpValue);
}

template <typename V>
void VisitFields(V& v, CardAddDelete& r) {
  v("level", r.level);
  v("deleteBool", r.deleteBool);
  v("cardNum", r.cardNum);
}

template <typename V>
void VisitFields(V& v, CardEdit& r) {
  v("cardNum", r.cardNum);
  v("level", r.level);
  v("value", r.value);
}

}  // namespace cardfort
