#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/CreatureState.h"
#include "rules/Draw.h"
#include "rules/Speech.h"

namespace rules {

// The colours chatter is said in.
enum class Ink { Black, Lime };

// A chatter phrase and what it does besides being said, in the order the chatter tick applies it: the
// Action change, the ink, the text, then the frame and the delay.
struct ChatterRow {
    std::string_view text;
    Ink ink = Ink::Black;
    std::optional<ActionCode> action = std::nullopt;
    std::optional<int> frame = std::nullopt;  // ImageN of the character window, shown from now on
    int delayMs = kPhraseDelayMs;
};

inline constexpr int kChatterRows = 31;

// The chatter tick's rule: PhraseIndex := a draw of 0..30, the row's Action change, then Speech := its
// text. The row tells the window the rest.
const ChatterRow& chatter(CreatureState& s, const Draw& draw);

}  // namespace rules
