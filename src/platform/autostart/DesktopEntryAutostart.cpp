#include "platform/autostart/DesktopEntryAutostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringView>
#include <algorithm>

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

// The program's path as one argument of an Exec key: in double quotes, with the four characters that
// stay special inside them escaped; a percent sign doubled, since a single one starts a field code;
// then the escapes of any string value, which double every backslash again.
QString execValue(const QString& program) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        }
        quoted += c;
    }
    quoted += u'"';
    quoted.replace(u'%', QStringLiteral("%%"));

    QString value;
    for (const QChar c : quoted) {
        switch (c.unicode()) {
            case u'\\':
                value += QStringLiteral("\\\\");
                break;
            case u'\n':
                value += QStringLiteral("\\n");
                break;
            case u'\t':
                value += QStringLiteral("\\t");
                break;
            case u'\r':
                value += QStringLiteral("\\r");
                break;
            default:
                value += c;
        }
    }
    return value;
}

// Whether the session's launchers can start the program from an entry. GLib's and systemd's both look the
// program up by the Exec key's first word as written, before "%%" has become "%"; systemd refuses a
// program's name with quotes, backslashes or control characters, and its autostart generator garbles "$"
// and "`" on the way to the unit it writes.
bool launchersStart(const QString& program) {
    return std::none_of(program.begin(), program.end(), [](QChar c) {
        return c.unicode() < u' ' || c.unicode() == 0x7f || QStringView(u"%\"'\\$`").contains(c);
    });
}

// Without HOME, Qt's home is the root folder; the session's autostart looks in the account's home.
QString home() {
    const QString fromEnvironment = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(fromEnvironment)) {
        return fromEnvironment;
    }
    const passwd* account = getpwuid(getuid());
    return account && account->pw_dir ? QFile::decodeName(account->pw_dir) : QDir::homePath();
}

QString configHome() {
    const QString fromEnvironment = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(fromEnvironment)) {
        return fromEnvironment;
    }
    return home() + QStringLiteral("/.config");
}

}  // namespace

QString DesktopEntryAutostart::entryPath() {
    return configHome() + QStringLiteral("/autostart/frund.desktop");
}

void DesktopEntryAutostart::enable() {
    // An entry the session would not start is no setting at all: the old entry stays.
    if (!launchersStart(exePath_)) {
        throw AutostartError(kCannotWriteSetting);
    }
    write(entry(false));
}

void DesktopEntryAutostart::disable() {
    write(entry(true));
}

QByteArray DesktopEntryAutostart::entry(bool hidden) const {
    // An entry that names no program would replace the old one with nothing the session can start.
    if (exePath_.isEmpty()) {
        throw AutostartError(kCannotWriteSetting);
    }
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=Фрундик\nExec=") +
                   execValue(exePath_) + u'\n';
    if (hidden) {
        text += QStringLiteral("Hidden=true\n");
    }
    return text.toUtf8();
}

void DesktopEntryAutostart::write(const QByteArray& entry) const {
    const QString path = entryPath();
    if (!QDir().mkpath(QFileInfo(path).path())) {
        throw AutostartError(kCannotCreatePlace);
    }
    QSaveFile file(path);
    // Unbuffered, so that a full disk shows in the count written: a buffered write that the disk cuts
    // short is committed as if whole, over the old entry.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(entry) != entry.size() ||
        !file.commit()) {
        throw AutostartError(kCannotWriteSetting);
    }
}

}  // namespace platform
