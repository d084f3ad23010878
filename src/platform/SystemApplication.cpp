#include "platform/SystemApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include "platform/TaskbarEntry.h"

namespace platform {

SystemApplication::SystemApplication() : entry_(std::make_unique<TaskbarEntry>()) {
    // Only the control panel's close ends the program; a message box may be the last window standing.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

SystemApplication::~SystemApplication() = default;

void SystemApplication::setTitle(const QString& title) {
    title_ = title;
    entry_->setWindowTitle(title);
}

QString SystemApplication::exeDir() const {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString SystemApplication::exePath() const {
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

void SystemApplication::minimize() {
    entry_->minimize();
}

}  // namespace platform
