#pragma once

#include <QString>
#include <string>

// The folder of the autostart entry under the run's own configuration home. The run can block it, as a
// file of that name would, to see the program report the failure and lose nothing.
class AutostartPlace {
public:
    explicit AutostartPlace(QString configHome);

    bool blocked() const { return blocked_; }
    void block();
    void unblock();

    // Empty while all is well; otherwise what is wrong: a file left beside the entry, an entry that is
    // not one the program writes, or one changed while the folder was blocked.
    std::string problem() const;

private:
    QString folder() const;
    QString saved() const;
    QByteArray entry() const;

    QString home_;
    bool blocked_ = false;
    QByteArray entryWhenBlocked_;
};
