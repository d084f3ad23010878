// A simulated stretch of the pet's life in virtual time, driven by random input from a seed; see
// the README's section on tests. Options: --seed N and --days D (a decimal), or FRUND_LIFE_SEED and
// FRUND_LIFE_DAYS; a run without a seed draws one and prints it. --trace prints every event as it comes.
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>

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
    if (const char* value = std::getenv(variable); value && *value) {
        return std::string(value);
    }
    return std::nullopt;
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

    Simulation simulation(seed, static_cast<platform::Millis>(days * 24 * 60 * 60 * 1000), configHome.path());
    const bool trace = std::find(argv + 1, argv + argc, std::string("--trace")) != argv + argc;
    return simulation.run(std::cout, trace) ? 0 : 1;
}
