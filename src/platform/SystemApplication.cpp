#include "platform/SystemApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#ifndef _WIN32
#include <filesystem>
#endif

#include "platform/TaskbarEntry.h"

namespace platform {
namespace {

// Qt's path of the executable, or empty where the system's own name of it is no valid text (a folder
// named in Latin-1 on a UTF-8 system): Qt's text would name another file, or none.
QString executablePath() {
    const QString path = QCoreApplication::applicationFilePath();
#ifndef _WIN32
    std::error_code noProc;
    const QByteArray actual =
        QByteArray::fromStdString(std::filesystem::read_symlink("/proc/self/exe", noProc).native());
    if (!actual.isEmpty() && QFile::encodeName(QFile::decodeName(actual)) != actual) {
        return {};
    }
#endif
    return path;
}

}  // namespace

SystemApplication::SystemApplication()
    : exePath_(executablePath()), entry_(std::make_unique<TaskbarEntry>()) {
    // Only the control panel's close ends the program; a message box may be the last window standing.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

SystemApplication::~SystemApplication() = default;

void SystemApplication::setTitle(const QString& title) {
    title_ = title;
}

QString SystemApplication::exeDir() const {
    return exePath_.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(exePath_).path());
}

QString SystemApplication::exePath() const {
    return QDir::toNativeSeparators(exePath_);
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
