#include "platform/EndSignals.h"

#include <QCoreApplication>
#include <atomic>
#include <csignal>

#ifndef _WIN32
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#endif

namespace platform {
namespace {

std::atomic<int> endSignal{0};

#ifndef _WIN32
// The handler may only do what is safe in a signal handler: it wakes the event loop through a socket.
int wakeFds[2] = {-1, -1};

void onEndSignal(int signal) {
    endSignal.store(signal);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wakeFds[1], &byte, 1);
}

void install(int signal) {
    struct sigaction action {};
    if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) {
        return;
    }
    action = {};
    action.sa_handler = &onEndSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocking write to the sound device returns at once.
    sigaction(signal, &action, nullptr);
}
#else
// On Windows the console's Ctrl+C handler runs on a thread of its own, from where posting is allowed.
void onEndSignal(int signal) {
    endSignal.store(signal);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void install(int signal) {
    if (std::signal(signal, &onEndSignal) == SIG_IGN) {
        std::signal(signal, SIG_IGN);
    }
}
#endif

}  // namespace

void endOnSignals() {
#ifndef _WIN32
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, wakeFds) != 0) {
        return;  // the default action of the signals still ends the program
    }
    auto* notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = read(wakeFds[0], &byte, 1);
        QCoreApplication::exit(0);
    });
#endif
    install(SIGTERM);
    install(SIGINT);
}

int endSignalDescriptor() {
#ifndef _WIN32
    return wakeFds[0];
#else
    return -1;
#endif
}

bool endRequested() {
    return endSignal.load() != 0;
}

void endBySignalIfAsked() {
    if (const int signal = endSignal.load(); signal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

}  // namespace platform
