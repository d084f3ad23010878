#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "PlatformNoise.h"

namespace {

QtMessageHandler standardHandler = nullptr;

// A warning from Qt fails the test that caused it, as it would fail the simulated life.
void failOnWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (isPlatformNoise(message)) {
        return;
    }
    if (standardHandler) {
        standardHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(failOnWarnings);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
