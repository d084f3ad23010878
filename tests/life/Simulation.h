#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "AutostartPlace.h"
#include "EventLog.h"
#include "LifeOptions.h"
#include "platform/Clock.h"
#include "platform/SystemRandom.h"

// Lives of the pet one after another, each restarted after the last one ended, until the run's length of
// virtual time has passed or a rule is broken. The seed decides everything: the same seed replays the run.
class Simulation {
public:
    Simulation(std::uint32_t seed, platform::Millis length, const QString& configHome,
               const LifeOptions& options = {});

    // True when every rule held; the report goes to out either way, and every event as it comes to events,
    // if given.
    bool run(std::ostream& out, std::ostream* events);

private:
    void report(std::ostream& out, double seconds) const;

    std::uint32_t seed_;
    platform::Millis length_;
    LifeOptions options_;
    platform::SystemRandom dice_;
    AutostartPlace autostart_;
    EventLog log_;
    platform::Millis done_ = 0;
    platform::Millis longest_ = 0;
    int lives_ = 0;
    long inputs_ = 0;
    std::map<std::string, int> endings_;
};
