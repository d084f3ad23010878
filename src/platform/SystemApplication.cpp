#include "SystemApplication.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

QString SystemApplication::exeDir() const {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString SystemApplication::exePath() const {
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

}  // namespace platform
