/*
 * Keeps the text of the first Qt message above info level that matches neither exempted prefix;
 * later ones are dropped.
 */
#include "Warnings.h"

#include <QString>
#include <QtGlobal>

namespace {

std::string first;

void keepFirst(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || !first.empty() ||
        message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
        return;
    }
    first = message.toStdString();
}

}  // namespace

void watchWarnings() {
    // Replaces Qt's default handler, so messages are no longer printed.
    qInstallMessageHandler(keepFirst);
}

const std::string& firstWarning() {
    return first;
}
