// A simulated stretch of the pet's life in virtual time, driven by random input from a seed; see
// the README's section on tests. Options: --seed N and --days D (a decimal), or FRUND_LIFE_SEED and
// FRUND_LIFE_DAYS; a run without a seed draws one and prints it. --trace prints every event as it comes;
// --state-trace FILE writes them to FILE with a line of the program's state after each change;
// --no-idle-skip wakes the timers up for every tick; --check-idle runs the ticks that would be passed over
// and fails on one that changes what the program shows; --compare-idle-skip runs the life with and without
// that and compares the two state traces.
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "IdleSkipComparison.h"
#include "Simulation.h"
#include "Warnings.h"

namespace {

constexpr double kDefaultDays = 1.0;

std::optional<std::string> option(int argc, char** argv, const std::string& flag, const char* variable) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == flag) {
            return std::string(argv[i + 1]);
        }
    }
    if (const char* value = variable ? std::getenv(variable) : nullptr; value && *value) {
        return std::string(value);
    }
    return std::nullopt;
}

bool flag(int argc, char** argv, const std::string& name) {
    return std::find(argv + 1, argv + argc, name) != argv + argc;
}

}  // namespace

int main(int argc, char** argv) {
    const auto seedText = option(argc, argv, "--seed", "FRUND_LIFE_SEED");
    const auto daysText = option(argc, argv, "--days", "FRUND_LIFE_DAYS");
    std::uint32_t seed = 0;
    double days = kDefaultDays;
    try {
        seed = seedText ? static_cast<std::uint32_t>(std::stoul(*seedText)) : std::random_device{}();
        days = daysText ? std::stod(*daysText) : kDefaultDays;
    } catch (const std::exception&) {
        std::cerr << "usage: " << argv[0] << " [--seed N] [--days D]\n";
        return 2;
    }
    std::cout << "Seed " << seed << ", " << days << " simulated days" << std::endl;

    // Offscreen, with Qt's hashing fixed, so that a seed replays its run exactly.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_HASH_SEED", "0");
    const QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    watchWarnings();
    QApplication app(argc, argv);

    if (flag(argc, argv, "--compare-idle-skip")) {
        return sameLifeWithoutIdleSkipping(seed, daysText.value_or(std::to_string(kDefaultDays)), std::cout)
                   ? 0
                   : 1;
    }
    LifeOptions options;
    options.idleSkipping = !flag(argc, argv, "--no-idle-skip");
    options.idleChecked = flag(argc, argv, "--check-idle");
    std::ofstream states;
    if (const auto path = option(argc, argv, "--state-trace", nullptr)) {
        states.open(*path);
        if (!states) {
            std::cerr << "cannot write " << *path << "\n";
            return 2;
        }
        options.states = &states;
    }
    std::ostream* events = options.states                ? options.states
                           : flag(argc, argv, "--trace") ? &std::cout
                                                         : nullptr;
    Simulation simulation(seed, static_cast<platform::Millis>(days * 24 * 60 * 60 * 1000), configHome.path(),
                          options);
    return simulation.run(std::cout, events) ? 0 : 1;
}
