// Runs one program on the current X display for a while and measures it from outside: CPU time, main-thread
// context switches, peak memory, the time from exec until its window of a given size is mapped, and every
// move of that window. The pointer moves once a second, as a user's would. Prints one line of key=value.
//
//   watch --seconds N --size WxH [--tick-ms P] -- COMMAND [ARGS...]

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Options {
    double seconds = 60;
    int width = 0;
    int height = 0;
    double tickMs = 0;  // 0: taken from the moves themselves
    char** command = nullptr;
};

[[noreturn]] void usage(const char* why) {
    std::fprintf(stderr,
                 "watch: %s\nusage: watch --seconds N --size WxH [--tick-ms P] -- COMMAND [ARGS...]\n", why);
    std::exit(2);
}

Options parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            o.command = argv + i + 1;
            break;
        }
        if (i + 1 >= argc) {
            usage(("no value for " + arg).c_str());
        }
        const char* value = argv[++i];
        if (arg == "--seconds") {
            o.seconds = std::atof(value);
        } else if (arg == "--size") {
            if (std::sscanf(value, "%dx%d", &o.width, &o.height) != 2) {
                usage("size is WxH");
            }
        } else if (arg == "--tick-ms") {
            o.tickMs = std::atof(value);
        } else {
            usage(("unknown option " + arg).c_str());
        }
    }
    if (!o.command || !*o.command || o.seconds <= 0 || o.width <= 0) {
        usage("need --seconds, --size and a command");
    }
    return o;
}

// The target window and what happened to it.
struct Watched {
    xcb_window_t window = XCB_NONE;
    xcb_window_t top = XCB_NONE;  // its ancestor just below the root: the frame the window manager moves
    std::optional<double> mappedMs;
    std::optional<std::pair<int, int>> place;
    std::vector<double> moveMs;
};

class Display {
public:
    Display() : conn_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(conn_)) {
            std::fprintf(stderr, "watch: cannot open the X display\n");
            std::exit(1);
        }
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
        listen(screen_->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    }
    ~Display() { xcb_disconnect(conn_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    int fd() const { return xcb_get_file_descriptor(conn_); }
    xcb_window_t root() const { return screen_->root; }
    int width() const { return screen_->width_in_pixels; }
    int height() const { return screen_->height_in_pixels; }
    xcb_generic_event_t* nextEvent() { return xcb_poll_for_event(conn_); }

    void listen(xcb_window_t window, uint32_t mask) {
        xcb_change_window_attributes(conn_, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(conn_);
    }

    bool hasSize(xcb_window_t window, int width, int height) {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
            xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, window), nullptr), &std::free);
        return g && g->width == width && g->height == height;
    }

    xcb_window_t topLevelOf(xcb_window_t window) {
        for (;;) {
            std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> t(
                xcb_query_tree_reply(conn_, xcb_query_tree(conn_, window), nullptr), &std::free);
            if (!t || t->parent == t->root || t->parent == XCB_NONE) {
                return window;
            }
            window = t->parent;
        }
    }

    void movePointer(int x, int y) {
        xcb_warp_pointer(conn_, XCB_NONE, screen_->root, 0, 0, 0, 0, static_cast<int16_t>(x),
                         static_cast<int16_t>(y));
        xcb_flush(conn_);
    }

private:
    xcb_connection_t* conn_;
    xcb_screen_t* screen_;
};

void onEvent(Display& display, const Options& o, Watched& w, const xcb_generic_event_t* e, double nowMs) {
    switch (e->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            // Heard on the root before the window manager can map it; its own map is heard from then on.
            auto* c = reinterpret_cast<const xcb_create_notify_event_t*>(e);
            display.listen(c->window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
            break;
        }
        case XCB_MAP_NOTIFY: {
            auto* m = reinterpret_cast<const xcb_map_notify_event_t*>(e);
            if (!w.mappedMs && display.hasSize(m->window, o.width, o.height)) {
                w.window = m->window;
                w.top = display.topLevelOf(m->window);
                w.mappedMs = nowMs;
            }
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            auto* r = reinterpret_cast<const xcb_reparent_notify_event_t*>(e);
            if (r->window == w.window) {
                w.top = display.topLevelOf(r->window);
            }
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            auto* c = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
            // Heard once, on the root; the window manager's synthetic copies to the client are not moves.
            if (c->window != w.top || c->event != display.root() || (e->response_type & 0x80)) {
                break;
            }
            const std::pair<int, int> place{c->x, c->y};
            if (w.place && *w.place != place) {
                w.moveMs.push_back(nowMs);
            }
            w.place = place;
            break;
        }
        default:
            break;
    }
}

// A fixed walk of the pointer over the left part of the screen, away from the pet's docked panel.
class Pointer {
public:
    Pointer(int width, int height) : width_(width * 2 / 3), height_(height * 2 / 3) {}
    std::pair<int, int> next() {
        seed_ = seed_ * 1103515245u + 12345u;
        const int x = static_cast<int>((seed_ >> 8) % static_cast<unsigned>(width_));
        seed_ = seed_ * 1103515245u + 12345u;
        const int y = static_cast<int>((seed_ >> 8) % static_cast<unsigned>(height_));
        return {x, y};
    }

private:
    int width_, height_;
    unsigned seed_ = 1;
};

pid_t launch(char** command) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        std::fprintf(stderr, "watch: cannot run %s: %s\n", command[0], std::strerror(errno));
        _exit(127);
    }
    return pid;
}

Watched watchFor(Display& display, const Options& o, Clock::time_point start, pid_t pid) {
    Watched w;
    Pointer pointer(display.width(), display.height());
    double nextPointerMs = 1000;
    const double endMs = o.seconds * 1000;
    int status = 0;
    for (double now = msSince(start); now < endMs; now = msSince(start)) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "watch: %s ended early (status %d)\n", o.command[0], status);
            std::exit(1);
        }
        if (now >= nextPointerMs) {
            const auto [x, y] = pointer.next();
            display.movePointer(x, y);
            nextPointerMs += 1000;
        }
        while (xcb_generic_event_t* e = display.nextEvent()) {
            onEvent(display, o, w, e, msSince(start));
            std::free(e);
        }
        pollfd p{display.fd(), POLLIN, 0};
        poll(&p, 1,
             static_cast<int>(std::ceil(std::max(0.0, std::min(nextPointerMs, endMs) - msSince(start)))));
    }
    return w;
}

long procField(const std::string& path, const std::string& key) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::atol(line.c_str() + key.size() + 1);
        }
    }
    return -1;
}

struct Usage {
    double cpuSeconds;
    long mainThreadSwitches;
    double peakRssMb;
};

// Read just before the end: the main thread's switches and the peak memory; then the CPU time of all threads.
Usage stop(pid_t pid) {
    const std::string proc = "/proc/" + std::to_string(pid);
    const std::string mainThread = proc + "/task/" + std::to_string(pid) + "/status";
    Usage u{};
    u.mainThreadSwitches = procField(mainThread, "voluntary_ctxt_switches") +
                           procField(mainThread, "nonvoluntary_ctxt_switches");
    u.peakRssMb = static_cast<double>(procField(proc + "/status", "VmHWM")) / 1024.0;
    kill(pid, SIGKILL);
    int status = 0;
    rusage r{};
    wait4(pid, &status, 0, &r);
    u.cpuSeconds = static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
                   static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
    return u;
}

struct Ticks {
    double movesPerTick = NAN;
    double meanPeriodMs = NAN;
    double p99DeviationMs = NAN;
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) {
        return NAN;
    }
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1];
}

// Moves less than 3 ms apart belong to one tick. A gap of about n periods (n up to 3) counts as n periods, so
// ticks that moved nothing neither hide drift nor count as long periods; the deviation is taken over the
// gaps of one period.
Ticks ticksOf(const std::vector<double>& moveMs, double nominalMs) {
    std::vector<double> starts;
    for (std::size_t i = 0; i < moveMs.size(); ++i) {
        if (i == 0 || moveMs[i] - moveMs[i - 1] >= 3.0) {
            starts.push_back(moveMs[i]);
        }
    }
    Ticks t;
    if (starts.size() < 3) {
        return t;
    }
    t.movesPerTick = static_cast<double>(moveMs.size()) / static_cast<double>(starts.size());
    std::vector<double> gaps;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        gaps.push_back(starts[i] - starts[i - 1]);
    }
    const double nominal = nominalMs > 0 ? nominalMs : percentile(gaps, 0.5);
    double span = 0, periods = 0;
    std::vector<double> deviations;
    for (double g : gaps) {
        const double n = std::round(g / nominal);
        if (n >= 1 && n <= 3) {
            span += g;
            periods += n;
        }
        if (n == 1) {
            deviations.push_back(std::fabs(g - nominal));
        }
    }
    t.meanPeriodMs = span / periods;
    t.p99DeviationMs = percentile(deviations, 0.99);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parseOptions(argc, argv);
    signal(SIGPIPE, SIG_IGN);
    Display display;
    const auto start = Clock::now();
    const pid_t pid = launch(o.command);
    const Watched w = watchFor(display, o, start, pid);
    const Usage u = stop(pid);
    const Ticks t = ticksOf(w.moveMs, o.tickMs);
    std::printf(
        "cpu_s=%.3f wakeups_per_s=%.1f peak_rss_mb=%.1f mapped_ms=%.1f moves_per_tick=%.2f "
        "tick_mean_ms=%.2f tick_p99_dev_ms=%.1f\n",
        u.cpuSeconds, static_cast<double>(u.mainThreadSwitches) / o.seconds, u.peakRssMb,
        w.mappedMs.value_or(NAN), t.movesPerTick, t.meanPeriodMs, t.p99DeviationMs);
    return 0;
}
