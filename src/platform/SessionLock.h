#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace platform {

// One running program per desktop session. The first start holds a lock file in the user's runtime
// directory, named after the session, and listens for later starts; a later start finds the lock held and
// asks the running program to come forward instead of starting a second one. A lock left behind by a
// program that died is stale and is taken over at once.
class SessionLock : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        First,           // this start holds the lock; later starts come to it
        BroughtForward,  // another program holds it and was asked to come forward
        NoAnswer,        // another program holds it but did not answer in time
    };

    // name tells sessions apart: sessionName() for the one the program runs in.
    explicit SessionLock(const QString& name);

    // Needs a QCoreApplication; waits at most answerMs for a running program to answer.
    Outcome claim(int answerMs = 5000);

signals:
    // In the first program: a later start asked it to come forward.
    void forwardRequested();

private:
    void listen();
    void answer();
    bool askRunningToComeForward(int answerMs);

    QString socketName_;
    QLockFile lock_;
    QLocalServer server_;
};

// The name of the desktop session the program runs in: the X display (without a screen number, so that
// ":0" and ":0.0" are one session), or the user on a system without one.
QString sessionName();
// The session name of an X display string such as ":0.0", "unix:0" or "host:10.0".
QString sessionNameOfDisplay(const QString& display);

}  // namespace platform
