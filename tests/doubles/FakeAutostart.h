#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Autostart.h"

// Records each setting written, "on" or "off"; with failWith set, every write fails with that text.
class FakeAutostart : public platform::Autostart {
public:
    void enable() override { write("on"); }
    void disable() override { write("off"); }
    std::vector<std::string> written;
    std::optional<std::string> failWith;

private:
    void write(std::string setting) {
        if (failWith) {
            throw platform::AutostartError(*failWith);
        }
        written.push_back(std::move(setting));
    }
};
