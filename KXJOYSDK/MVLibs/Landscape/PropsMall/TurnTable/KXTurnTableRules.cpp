/*
 * Splits prize rows into single-unit tiles and turns a count into a bar fraction.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXTurnTableRules.h"

#include <algorithm>

namespace kx::turntable {

std::vector<Items> unitTiles(const std::vector<Items>& rows, size_t bound) {
    std::vector<Items> tiles;
    size_t units = 0;
    for (const Items& row : rows) {
        if (row.amount <= 0) continue;
        const auto whole = static_cast<uint64_t>(row.amount);
        // units never exceeds bound, so the subtraction cannot wrap. With bound 4, amounts 3 and 5
        // give four tiles of 1 and one of 4.
        const auto single = std::min<uint64_t>(whole, bound - units);
        Items unit = row;
        unit.amount = 1;
        tiles.insert(tiles.end(), single, unit);
        units += single;
        if (whole > single) {
            Items rest = row;
            rest.amount = static_cast<int64_t>(whole - single);
            tiles.push_back(std::move(rest));
        }
    }
    return tiles;
}

double progressFraction(int64_t used, int64_t needed) {
    // Tested first, since the division below would give infinity or NaN.
    if (needed == 0) return 0;
    // A negative count from the server would draw a bar of negative length.
    const float ratio = static_cast<float>(used) / static_cast<float>(needed);
    return std::clamp(static_cast<double>(ratio), 0.0, 1.0);
}

}  // namespace kx::turntable
