/*
 * Adds three masked values at start and logs their unmasked sum.
 */
#include "framework/utils/ah_int_self_check.hpp"

#include "engine/core/world.hpp"
#include "framework/utils/ah_int.hpp"

void Test::Start() {
  const AHInt sum = AHInt(1) + AHInt(2) + AHInt(3);
  world().log().Info("[AHIntTest] : " + sum.ToString());
}
