/*
 * Keeps a bounded history of timed events, copying each to a trace stream if one is set, and
 * formats times and points for reports.
 */
#include "EventLog.h"

#include <cstdio>

void EventLog::add(std::string what) {
    if (trace_) {
        *trace_ << formatTime(time()) << "  " << what << '\n';
    }
    entries_.push_back({time(), std::move(what)});
    // The newest event is already in, so the 101st pushes out the first.
    if (entries_.size() > kKept) {
        entries_.pop_front();
    }
}

void EventLog::print(std::ostream& out) const {
    out << "The last " << entries_.size() << " events:\n";
    for (const Entry& e : entries_) {
        out << "  " << formatTime(e.at) << "  " << e.what << '\n';
    }
}

std::string formatTime(platform::Millis ms) {
    constexpr platform::Millis kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute,
                               kDay = 24 * kHour;
    // Each unit is the remainder of the next larger one: 184447250 ms gives 2 days, then 11647250
    // ms are left, which makes "2d 03:14:07.250".
    char text[48];
    std::snprintf(text, sizeof text, "%lldd %02lld:%02lld:%02lld.%03lld", static_cast<long long>(ms / kDay),
                  static_cast<long long>(ms % kDay / kHour), static_cast<long long>(ms % kHour / kMinute),
                  static_cast<long long>(ms % kMinute / kSecond), static_cast<long long>(ms % kSecond));
    return text;
}

std::string text(QPoint p) {
    return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
}
