/*
 * Keeps the text of the first Qt message above info level that is not platform noise.
 */
#include "Warnings.h"

#include <QString>
#include <QtGlobal>

#include "PlatformNoise.h"

namespace {

std::string first;

void keepFirst(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || !first.empty() || isPlatformNoise(message)) {
        return;
    }
    first = message.toStdString();
}

}  // namespace

void watchWarnings() {
    // This replaces Qt's own handler, so messages are no longer printed.
    qInstallMessageHandler(keepFirst);
}

const std::string& firstWarning() {
    return first;
}
