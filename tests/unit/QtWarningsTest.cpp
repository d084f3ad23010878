/*
 * Checks that Qt's warnings and critical messages fail the running test, while platform noise,
 * debug and info messages do not.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QtGlobal>

namespace {

TEST(QtWarnings, AWarningFailsTheTestThatCausedIt) {
    EXPECT_NONFATAL_FAILURE(qWarning("a warning no test expects"), "Qt warned: a warning no test expects");
    EXPECT_NONFATAL_FAILURE(qCritical("a critical message"), "Qt warned: a critical message");
}

TEST(QtWarnings, TheOffscreenPlatformsNoiseAndDebugMessagesDoNot) {
    // Nothing is asserted: the test passes if no message adds a failure.
    qWarning("This plugin does not support raise()");
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
    qDebug("a debug message");
    qInfo("an informational message");
}

}  // namespace
