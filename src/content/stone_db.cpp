/*
 * Copies the six part arrays into box and logs their total size; later changes to them need
 * another Init.
 */
#include "content/stone_db.h"

#include "engine/log.h"

namespace cardfort {

void StoneDB::Init() {
  box = {stoneData_Rod, stoneData_Hand, stoneData_Ring, stoneData_Hood, stoneData_Mantle, stoneData_Boots};
  std::size_t kinds = 0;
  for (const auto& part : box) kinds += part.size();
  engine::LogInfo("StoneDB Init 完了 box={}", kinds);
}

}  // namespace cardfort
