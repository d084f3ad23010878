#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Autostart.h"

namespace platform {

// The freedesktop.org autostart entry frund.desktop in $XDG_CONFIG_HOME/autostart (~/.config when the
// variable is unset or not an absolute path; without HOME, the account's home). On, it starts exactly the
// executable, as GLib's launcher and systemd's autostart generator read it; off, it is kept with
// Hidden=true, which the session reads as no entry at all. The entry is written whole to a temporary file
// that then replaces the old one, so a failure leaves the old entry. Failures: the folder cannot be made →
// kCannotCreatePlace; the entry cannot be written, the executable's path is empty (unknown), or, on, it
// holds a character that those launchers cannot start it by (%, quotes, a backslash, $, `, control
// characters) → kCannotWriteSetting.
class DesktopEntryAutostart : public Autostart {
public:
    explicit DesktopEntryAutostart(QString exePath) : exePath_(std::move(exePath)) {}

    void enable() override;
    void disable() override;

    // Where the entry goes, as the environment says now.
    static QString entryPath();

private:
    QByteArray entry(bool hidden) const;
    void write(const QByteArray& entry) const;

    QString exePath_;
};

}  // namespace platform
