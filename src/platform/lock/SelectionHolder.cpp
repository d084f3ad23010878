#include "platform/lock/SelectionHolder.h"

#include <QByteArrayList>

namespace platform {

bool SelectionHolder::isPet() const {
    return windowClass == kPetWindowClass;
}

QString SelectionHolder::name() const {
    // The class names the program; a window that has only the instance goes by that.
    const QByteArrayList parts = QByteArray::fromStdString(windowClass).split('\0');
    const QByteArray program = parts.size() > 1 && !parts[1].isEmpty() ? parts[1] : parts[0];
    const QString process = processId ? QStringLiteral("process %1").arg(*processId) : QString();
    if (program.isEmpty()) {
        return process;
    }
    const QString named = QString::fromLocal8Bit(program);
    return process.isEmpty() ? named : QStringLiteral("%1 (%2)").arg(named, process);
}

}  // namespace platform
