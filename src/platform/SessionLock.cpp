#include "platform/SessionLock.h"

#include <QDir>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {
namespace {

const QByteArray kComeForward = "come forward\n";
const QByteArray kComing = "coming\n";

QString runtimePath(const QString& file) {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QDir().mkpath(dir);
    return QDir(dir).filePath(file);
}

// A file name keeps the session's letters and digits; others become '_'.
QString fileSafe(QString name) {
    return name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]")), QStringLiteral("_"));
}

QString socketNameFor(const QString& session) {
#ifdef Q_OS_WIN
    // Named pipes live in one name space for the machine.
    return QStringLiteral("frund-%1").arg(session);
#else
    return runtimePath(QStringLiteral("frund-%1.socket").arg(session));
#endif
}

}  // namespace

SessionLock::SessionLock(const QString& name)
    : socketName_(socketNameFor(fileSafe(name))),
      lock_(runtimePath(QStringLiteral("frund-%1.lock").arg(fileSafe(name)))) {
    // The lock lives as long as the program: only a dead holder makes it stale, never its age.
    lock_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, &SessionLock::answer);
}

SessionLock::Outcome SessionLock::claim(int answerMs) {
    if (lock_.tryLock(0)) {
        listen();
        return Outcome::First;
    }
    if (lock_.error() != QLockFile::LockFailedError) {
        // No lock can be made here (no runtime directory, no permission): better a pet than none.
        return Outcome::First;
    }
    return askRunningToComeForward(answerMs) ? Outcome::BroughtForward : Outcome::NoAnswer;
}

void SessionLock::listen() {
    // A socket left by a program that died would refuse the name.
    QLocalServer::removeServer(socketName_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(socketName_);
}

void SessionLock::answer() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                return;
            }
            if (socket->readLine() == kComeForward) {
                emit forwardRequested();
                socket->write(kComing);
            }
            socket->disconnectFromServer();
        });
    }
}

bool SessionLock::askRunningToComeForward(int answerMs) {
    QLocalSocket socket;
    socket.connectToServer(socketName_);
    if (!socket.waitForConnected(answerMs)) {
        return false;
    }
    socket.write(kComeForward);
    socket.waitForBytesWritten(answerMs);
    while (!socket.canReadLine() && socket.waitForReadyRead(answerMs)) {
    }
    return socket.readLine() == kComing;
}

QString sessionNameOfDisplay(const QString& display) {
    // host:display.screen, where an empty host or "unix" is this machine.
    static const QRegularExpression form(QStringLiteral("^(.*):(\\d+)(\\.\\d+)?$"));
    const QRegularExpressionMatch match = form.match(display);
    if (!match.hasMatch()) {
        return display;
    }
    const QString host = match.captured(1) == QLatin1String("unix") ? QString() : match.captured(1);
    return host + QLatin1Char(':') + match.captured(2);
}

QString sessionName() {
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME");
#else
    return sessionNameOfDisplay(qEnvironmentVariable("DISPLAY"));
#endif
}

}  // namespace platform
