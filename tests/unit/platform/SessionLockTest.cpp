/*
 * Checks that the first claim on a session name wins, that a later one brings the holder forward,
 * and that X display strings reduce to one name per server. The fixture moves XDG_RUNTIME_DIR to a
 * temporary folder, which keeps the locks apart from those of a running session. A later claim is
 * answered through the event loop of the thread that holds the first lock, so startAgain() keeps
 * that loop turning.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <future>

#include "platform/SessionLock.h"

namespace {

using Outcome = platform::SessionLock::Outcome;

// Locks in a runtime directory of the test's own.
class SessionLock : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved); }

    // A later start, as another program would make it: on a thread of its own, since it waits for the
    // answer that this thread's event loop gives.
    static Outcome startAgain(const QString& name) {
        auto later =
            std::async(std::launch::async, [name] { return platform::SessionLock(name).claim(3000); });
        // A zero wait only polls, so this thread does not block while the other one needs its
        // answer. After the loop, get() has the result at once.
        while (later.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            QCoreApplication::processEvents();
        }
        return later.get();
    }

    QTemporaryDir runtime;
    QByteArray saved;
};

TEST_F(SessionLock, LaterStartBringsTheFirstForward) {
    platform::SessionLock first(QStringLiteral(":7"));
    int requests = 0;
    QObject::connect(&first, &platform::SessionLock::forwardRequested, [&] { ++requests; });
    ASSERT_EQ(first.claim(), Outcome::First);

    EXPECT_EQ(startAgain(QStringLiteral(":7")), Outcome::BroughtForward);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(startAgain(QStringLiteral(":7")), Outcome::BroughtForward);
    EXPECT_EQ(requests, 2);
}

TEST_F(SessionLock, OtherSessionsAndLaterRunsAreFirst) {
    {
        platform::SessionLock first(QStringLiteral(":7"));
        ASSERT_EQ(first.claim(), Outcome::First);
        EXPECT_EQ(platform::SessionLock(QStringLiteral(":8")).claim(), Outcome::First);
    }
    // The end of the block has destroyed the first lock, which must free its name. The directory
    // is still the same, so a stale lock would show here.
    EXPECT_EQ(platform::SessionLock(QStringLiteral(":7")).claim(), Outcome::First);
}

struct DisplayCase {
    const char* display;
    const char* session;
    friend void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.display; }
};

class SessionName : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(SessionName, OneNamePerXServer) {
    EXPECT_EQ(platform::sessionNameOfDisplay(QString::fromUtf8(GetParam().display)), GetParam().session);
}

// The screen number after the dot is dropped, so ":1.2" gives ":1", and the local prefix "unix"
// goes too. A host name stays, since it points to a different server.
INSTANTIATE_TEST_SUITE_P(Displays, SessionName,
                         ::testing::Values(DisplayCase{":0", ":0"}, DisplayCase{":0.0", ":0"},
                                           DisplayCase{":1.2", ":1"}, DisplayCase{"unix:0", ":0"},
                                           DisplayCase{"host:10.0", "host:10"}, DisplayCase{"", ""}));

}  // namespace
