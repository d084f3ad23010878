/*
 * Declares the message boxes that hold their caller until the user closes them.
 */
#pragma once

#include "platform/Dialogs.h"

namespace platform {

class SystemDialogs : public Dialogs {
public:
    void showMessage(const QString& caption, const QString& text) override;
    void errorReport(const QString& caption, const QString& text) override;
};

}  // namespace platform
