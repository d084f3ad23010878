#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace platform {

// One running pet per desktop. The first start holds the lock for as long as it runs, and nothing it leaves
// behind when it dies, however it dies, keeps a later start from holding it; a later start asks the running
// pet to bring its panel forward instead of starting a second one.
class SessionLock : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        First,           // this start holds the lock; later starts come to it
        BroughtForward,  // a running pet holds it and has come forward
        NoAnswer,        // a running pet holds it but did not answer in time
        HeldByOther,     // another program holds the pet's place: otherHolder() names it
        Ended,           // an end signal came while this start waited
    };

    // Needs a QCoreApplication. A start that finds a pet running, or one starting at the same moment,
    // waits at most answerMs for it to answer.
    virtual Outcome claim(int answerMs) = 0;
    // After HeldByOther: what that program tells of itself, empty when it tells nothing.
    virtual QString otherHolder() const { return {}; }

signals:
    // In the first start: a later start asked it to come forward.
    void forwardRequested();
};

// The lock of the system the program was built for.
std::unique_ptr<SessionLock> makeSessionLock();

}  // namespace platform
