#pragma once

#include <string>

// Qt's warnings during a run, each one a failure, but for the few that the offscreen platform gives for
// what it cannot do (raise a window, make it see-through) and those of a session without a desktop.
void watchWarnings();
// The first warning given since the run began; empty if none.
const std::string& firstWarning();
