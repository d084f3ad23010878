/*
 * Looks up the meter and character timer periods for a tempo, refusing values outside the table.
 */
#include "rules/Rhythm.h"

#include <array>

namespace rules {

std::optional<TickPeriods> rhythmPeriods(std::int32_t tempo) {
    static constexpr std::array<TickPeriods, 6> kTable{{
        {15000, 250},  // snail
        {10000, 200},  // turtle
        {5000, 150},   // normal
        {2500, 100},   // tiger
        {1000, 50},    // cheetah
        {300, 10},     // hyper
    }};
    if (tempo < 1 || tempo > static_cast<std::int32_t>(kTable.size())) {
        return std::nullopt;
    }
    // Tempo counts from 1 and the table from 0: tempo 3 reads row 2, which is 5000 and 150.
    return kTable[static_cast<std::size_t>(tempo - 1)];
}

}  // namespace rules
