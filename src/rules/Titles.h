#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rules {

// One step of a running title: the spelling shown at a step and the step after it.
struct TitleStep {
    std::string_view variant;  // UTF-8
    std::int32_t next;
};

// For steps 1..7 the name with its capital letter moved to letter 1..7 ("Фрундик" .. "фрундиК"), and the
// next step, 1 after 7; none for any other step, which leaves a title as it is.
std::optional<TitleStep> titleStep(std::int32_t step);

// The plain title, the first spelling.
inline constexpr std::string_view kPlainTitle = "Фрундик";

}  // namespace rules
