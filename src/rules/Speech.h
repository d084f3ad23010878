#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/CreatureState.h"
#include "rules/Draw.h"
#include "rules/Levels.h"

namespace rules {

// How long the bubble stays after a say, in ms. A speaker of the long delay arms the ordinary one first,
// so that its countdown starts afresh even while another long one runs.
inline constexpr int kComplaintDelayMs = 4000;
inline constexpr int kPhraseDelayMs = 5000;
inline constexpr int kLongPhraseDelayMs = 20000;

// A need at this level or below makes the creature complain.
inline constexpr std::int32_t kComplaintLevel = 5;

// A complaint about the first of thirst, hunger, boredom and sleep at kComplaintLevel or below, with
// PhraseIndex := a draw of 0..2 choosing the phrase; none, and no draw, when no need is that low.
std::optional<std::string_view> complaint(CreatureState& s, const Levels& l, const Draw& draw);

// True while the complaint poll has nothing to say and draws nothing, as the poll itself tells.
bool complaintIdle(const CreatureState& s, const Levels& l);

// The build's settings: the author's contact address and the credit text.
std::string_view authorAddress();
std::string_view creditText();

// The credit text as the about command shows it: one more space before the date, its first word that
// begins with a digit. A text without a date stays as it is.
std::string aboutText(std::string_view credit);

// "О программе": the creature drinks cola, says the about text, and is in the user's hands again.
void aboutCommand(CreatureState& s);

}  // namespace rules
