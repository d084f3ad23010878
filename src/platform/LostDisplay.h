#pragma once

namespace platform {

// The X server's end ends the program with status 1 and one line on stderr, whichever part of the toolkit
// finds it first: Qt says so in one line when its event loop finds the connection broken, but when Xlib
// finds it first, Qt's report is followed by Xlib's own two lines. Call once the application object exists.
void endInOneLineWhenTheDisplayGoes();

}  // namespace platform
