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
}

QString SystemApplication::exeDir() const {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString SystemApplication::exePath() const {
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

void SystemApplication::setMainWindow(QWidget* window) {
    entry_->setWindow(window);
}

bool SystemApplication::minimized() const {
    return entry_->minimized();
}

void SystemApplication::minimize() {
    entry_->minimize();
}

void SystemApplication::restore() {
    entry_->restore();
}

}  // namespace platform
