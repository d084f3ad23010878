#pragma once

#include <gtest/gtest.h>

// Qt's offscreen platform measures real text only where it reads the fonts through fontconfig: on Windows
// every letter is a box as wide as the font is high. A test of text widths begins with this.
#ifdef _WIN32
#define SKIP_WITHOUT_OFFSCREEN_FONTS() GTEST_SKIP() << "Qt's offscreen platform has no fonts on Windows"
#else
#define SKIP_WITHOUT_OFFSCREEN_FONTS() static_cast<void>(0)
#endif
