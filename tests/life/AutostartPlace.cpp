/*
 * Checks the autostart entry on disk and can make its folder unusable for a while. block moves the
 * real folder aside and puts a plain file under its name; unblock reverses that. problem reads
 * whichever place holds the real folder at the time.
 */
#include "AutostartPlace.h"

#include <QDir>
#include <QFile>

#include "platform/autostart/DesktopEntryAutostart.h"

AutostartPlace::AutostartPlace(QString configHome) : home_(std::move(configHome)) {}

QString AutostartPlace::folder() const {
    return home_ + QStringLiteral("/autostart");
}

QString AutostartPlace::saved() const {
    return home_ + QStringLiteral("/autostart.kept");
}

// An entry that cannot be opened reads as empty, the same as no entry.
QByteArray AutostartPlace::entry() const {
    QFile file(platform::DesktopEntryAutostart::entryPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void AutostartPlace::block() {
    // Read first, as the next step moves the folder away from the entry's path.
    entryWhenBlocked_ = entry();
    QDir(home_).rename(QStringLiteral("autostart"), QStringLiteral("autostart.kept"));
    QFile file(folder());
    file.open(QIODevice::WriteOnly);
    blocked_ = true;
}

void AutostartPlace::unblock() {
    // The file has to go before the folder can take its name back.
    QFile::remove(folder());
    QDir(home_).rename(QStringLiteral("autostart.kept"), QStringLiteral("autostart"));
    blocked_ = false;
}

std::string AutostartPlace::problem() const {
    const QDir dir(blocked_ ? saved() : folder());
    // No folder means that no entry was written, which is fine.
    if (!dir.exists()) {
        return {};
    }
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    if (files != QStringList{QStringLiteral("frund.desktop")} && !files.isEmpty()) {
        return "the autostart folder holds " + files.join(QStringLiteral(", ")).toStdString();
    }
    QFile file(dir.filePath(QStringLiteral("frund.desktop")));
    const QByteArray now = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Since a missing entry reads as empty, one created or removed in the meantime counts as
    // changed too.
    if (blocked_ && now != entryWhenBlocked_) {
        return "the autostart entry changed while its folder was blocked";
    }
    if (!files.isEmpty() && !now.startsWith("[Desktop Entry]\nType=Application\nName=Фрундик\nExec=")) {
        return "the autostart entry reads: " + now.toStdString();
    }
    return {};
}
