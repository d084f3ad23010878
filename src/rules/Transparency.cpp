#include "rules/Transparency.h"

namespace rules {

TransparencyPreset transparencyPreset(Transparency preset) {
    switch (preset) {
        case Transparency::None:
            return {255, 255, 255, false};
        case Transparency::Semi:
            // What the three windows have once the panel has faded in.
            return {225, 255, 235, false};
        case Transparency::Full:
            break;
    }
    return {std::nullopt, std::nullopt, std::nullopt, true};
}

}  // namespace rules
