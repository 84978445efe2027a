/*
 * Holds the pointer behind Board(), null until a board is installed.
 */
#include "battle/units/unit_board.h"

namespace cardfort {

UnitBoard* UnitBoard::ins = nullptr;

}  // namespace cardfort
