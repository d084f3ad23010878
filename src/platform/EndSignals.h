#pragma once

namespace platform {

// SIGTERM and SIGINT end the program at once and cleanly: the event loop ends, however deep in modal
// boxes, so the windows go and the sound device is closed; a sound that is playing stops early.
// A signal the program was started with ignored (SIGINT in a script's background job) stays ignored.
// Call once, when the application object exists.
void endOnSignals();

// True once such a signal has come; work that holds the thread (a sound playing) checks it.
bool endRequested();

// Readable from the moment such a signal has come, for a wait before the event loop to poll beside its
// own; -1 where there is none (on Windows, or when no socket could be made and the signals kept their
// default action).
int endSignalDescriptor();

// After the event loop: if a signal ended it, the process ends by that same signal, so that whoever
// started it sees why it stopped. Returns otherwise.
void endBySignalIfAsked();

}  // namespace platform
