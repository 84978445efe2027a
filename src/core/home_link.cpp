#include "core/home_link.h"

namespace cardfort {

HomeLink* HomeLink::ins = nullptr;

}  // namespace cardfort
