#pragma once

#include <optional>

namespace rules {

// The options window's three transparency presets, in the order of their buttons.
enum class Transparency { None, Semi, Full };

// What a preset does to the options window, the control panel and the tips window, in that order: each
// opacity where it gives one (none: unchanged), then the cream colour key of all three on or off.
struct TransparencyPreset {
    std::optional<int> optionsOpacity;
    std::optional<int> panelOpacity;
    std::optional<int> tipsOpacity;
    bool colourKey;
};

TransparencyPreset transparencyPreset(Transparency preset);

}  // namespace rules
