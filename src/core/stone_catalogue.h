#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/gm_state.h"
#include "core/stone_id.h"

namespace cardfort {

// The stone catalogue's lists by rarity, the stone records and the stone texts.
class StoneCatalogue {
 public:
  explicit StoneCatalogue(GMState& state) : state_(state) {}

  // Every id that exists in each rarity, in catalogue order (part by part, kind by kind).
  std::array<std::vector<int>, Rarity::Count> stoneListBOX;

  void StoneListInit();
  void StoneListSet();
  // The record of an id; the rarity digit is ignored. The id must name a catalogue kind.
  const StoneData& ReturnStoneData(int stoneId) const;
  bool StoneExists(int stoneId) const;

  std::string ReturnRareNameSTR(int rarity) const;
  std::string ReturnRareNameSTR_fromID(int stoneId) const {
    return ReturnRareNameSTR(stone_id::RarityOf(stoneId));
  }
  std::string ReturnPartsNameSTR(int part) const;
  std::string ReturnStoneDescriptionSTR(int stoneId) const;
  // The monster that a monster stone (Hand, Hood or Mantle) belongs to; empty for any other id.
  std::string ReturnMonNameSTR_fromID(int stoneId) const;

 private:
  GMState& state_;
};

// A value as the stone texts print it: the shortest decimal form ("20", "1.5").
std::string StoneValueText(float value);

}  // namespace cardfort
