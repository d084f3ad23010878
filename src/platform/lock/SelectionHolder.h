#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The WM_CLASS a pet gives the window that holds its place on the display: instance and class, each ended
// by a NUL, as the property holds them.
inline constexpr std::string_view kPetWindowClass{"frund\0Frund\0", 12};

// Whoever holds the pet's place, as its window tells: a pet, or another program named by what it says of
// itself.
struct SelectionHolder {
    std::string windowClass;                 // WM_CLASS as it stands
    std::optional<std::uint32_t> processId;  // _NET_WM_PID

    bool isPet() const;
    // "Hostile (process 1234)", or as much of that as the window tells; empty when it tells nothing.
    QString name() const;
};

}  // namespace platform
