#pragma once

#include <array>
#include <vector>

#include "content/language_text.h"
#include "content/stat_type.h"

namespace cardfort {

inline constexpr int kStonePartCount = 6;    // Rod, Hand, Ring, Hood, Mantle, Boots
inline constexpr int kStoneRarityCount = 7;  // Normal, Good, Rare, Epic, Legend, O-parts, God

// One stone kind of one equipment part.
struct StoneData {
  int stoneNum = 0;
  StatType statType = StatType::Unique;
  int uniqueNum = 0;
  int minRare = 0;  // lowest rarity among Normal to Legend
  bool bool_Oparts = false;
  bool bool_God = false;
  std::vector<float> value;   // by rarity 0..6; 20 % is written 20
  std::vector<float> value2;  // by rarity 0..6
  LanguageTextArea frontSentence;
  LanguageTextArea centralSentence;
  LanguageTextArea backSentence;
};

// The stone catalogue: one array of kinds per equipment part.
struct StoneDB {
  std::vector<StoneData> stoneData_Rod, stoneData_Hand, stoneData_Ring, stoneData_Hood, stoneData_Mantle,
      stoneData_Boots;
  // The six arrays in part order, made by Init (copies, so the catalogue can be moved freely).
  std::array<std::vector<StoneData>, kStonePartCount> box;

  void Init();
};

template <typename V>
void VisitFields(V& v, StoneData& r) {
  v("stoneNum", r.stoneNum);
  v("statType", r.statType);
  v("uniqueNum", r.uniqueNum);
  v("minRare", r.minRare);
  v("bool_Oparts", r.bool_Oparts);
  v("bool_God", r.bool_God);
  v("value", r.value);
  v("value2", r.value2);
  v("frontSentence", r.frontSentence);
  v("centralSentence", r.centralSentence);
  v("backSentence", r.backSentence);
}

template <typename V>
void VisitFields(V& v, StoneDB& r) {
  v("stoneData_Rod", r.stoneData_Rod);
  v("stoneData_Hand", r.stoneData_Hand);
  v("stoneData_Ring", r.stoneData_Ring);
  v("stoneData_Hood", r.stoneData_Hood);
  v("stoneData_Mantle", r.stoneData_Mantle);
  v("stoneData_Boots", r.stoneData_Boots);
}

}  // namespace cardfort
