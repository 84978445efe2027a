/*
 * Finds a preset's array by its number, 1 to 8, as a pointer into this record; any other number
 * gives nullptr, which callers must rule out.
 */
#include "core/save_data.h"

namespace cardfort {

std::vector<int>* SaveData::PresetArray(int preset) {
  switch (preset) {
    case 1:
      return &equipStoneBOX_SD;
    case 2:
      return &equipStoneBOX_2_SD;
    case 3:
      return &equipStoneBOX_3_SD;
    case 4:
      return &equipStoneBOX_4_SD;
    case 5:
      return &equipStoneBOX_5_SD;
    case 6:
      return &equipStoneBOX_6_SD;
    case 7:
      return &equipStoneBOX_7_SD;
    case 8:
      return &equipStoneBOX_8_SD;
    default:
      return nullptr;
  }
}

}  // namespace cardfort
