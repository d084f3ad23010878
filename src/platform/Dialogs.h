#pragma once

#include <QString>

namespace platform {

// Modal boxes. Both return when the user has closed the box; meanwhile the timers keep ticking.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Plain message with one OK button.
    virtual void showMessage(const QString& caption, const QString& text) = 0;
    // The default error report: error icon, one OK button.
    virtual void errorReport(const QString& caption, const QString& text) = 0;
};

}  // namespace platform
