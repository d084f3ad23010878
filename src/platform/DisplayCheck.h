#pragma once

#include <QSize>
#include <QString>

namespace platform {

// What the program learns of the display it is to run on, before any window exists.
struct DisplayCheck {
    // Empty when the pet can run there; otherwise a one-line reason to show the user.
    QString problem;
    // The primary monitor's size in pixels, where the system tells it before the toolkit starts.
    QSize monitor;
};

// Picks the windowing system the program runs on and checks that the pet can live there, before any window
// exists: Qt would abort the process, or draw nothing and fill stderr, otherwise.
DisplayCheck prepareDisplay();

}  // namespace platform
