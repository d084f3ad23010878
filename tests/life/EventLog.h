#pragma once

#include <cstddef>
#include <deque>
#include <ostream>
#include <string>

#include <QPoint>

#include "platform/Clock.h"

// The last events of a run, each with the simulated time it happened at, for the report of a failure.
class EventLog {
public:
    static constexpr std::size_t kKept = 100;

    // The run's time is the clock of the life now running, after the lives before it.
    void setClock(const platform::Clock* clock, platform::Millis before) {
        clock_ = clock;
        before_ = before;
    }
    platform::Millis time() const { return before_ + (clock_ ? clock_->now() : 0); }

    void add(std::string what);
    // Every event is also written to out as it comes, to follow a replay.
    void trace(std::ostream* out) { trace_ = out; }
    void print(std::ostream& out) const;

private:
    struct Entry {
        platform::Millis at;
        std::string what;
    };
    std::deque<Entry> entries_;
    std::ostream* trace_ = nullptr;
    const platform::Clock* clock_ = nullptr;
    platform::Millis before_ = 0;
};

// A simulated time as days, hours, minutes, seconds and milliseconds: "2d 03:14:07.250".
std::string formatTime(platform::Millis ms);

// A point as "(x, y)".
std::string text(QPoint p);
