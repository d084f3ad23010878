#include "platform/SystemApplication.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/TaskbarEntry.h"

namespace platform {

SystemApplication::SystemApplication() : entry_(std::make_unique<TaskbarEntry>()) {}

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

void SystemApplication::restore() {
    entry_->restore();
}

}  // namespace platform
