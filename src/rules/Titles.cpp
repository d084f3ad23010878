/*
 * Looks up a running title's spelling by its step, counted from 1.
 */
#include "rules/Titles.h"

#include <array>

namespace rules {

std::optional<TitleStep> titleStep(std::int32_t step) {
    static constexpr std::array<std::string_view, 7> kVariants{
        kPlainTitle, "фРундик", "фрУндик", "фруНдик", "фрунДик", "фрундИк", "фрундиК",
    };
    const auto count = static_cast<std::int32_t>(kVariants.size());
    if (step < 1 || step > count) {
        return std::nullopt;
    }
    // Step 7 reads index 6 and wraps to 1; step 3 reads index 2 and leads to 4.
    return TitleStep{kVariants[static_cast<std::size_t>(step - 1)], step == count ? 1 : step + 1};
}

}  // namespace rules
