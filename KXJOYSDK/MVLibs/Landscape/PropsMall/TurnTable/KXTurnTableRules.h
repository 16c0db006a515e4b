#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"

/// The sums of the turntable pages, apart from their views.
namespace kx::turntable {

/// The most single tiles that one online-time result shows.
inline constexpr size_t kUnitTileBound = 100;

/// The online-time turntable's result: one tile of amount 1 for each unit won, in the answer's order;
/// rows of amount 0 or less show nothing. Past `bound` unit tiles the rest of a row is one tile with
/// the remaining amount, and each later row one tile with its own, so that nothing won is hidden.
std::vector<Items> unitTiles(const std::vector<Items>& rows, size_t bound = kUnitTileBound);

/// How full the super turntable's bar is, from 0 to 1: the draws made over the draws that the extra
/// prize needs; empty when it needs none.
double progressFraction(int64_t used, int64_t needed);

}  // namespace kx::turntable
