#pragma once

#include <QSize>
#include <QString>
#include <Qt>

namespace platform {

// Pictures are drawn pixel for pixel, each of their pixels a whole square of the screen's pixels: a scale
// factor of 1.5 would give some pixels one row and others two. So the factor that the desktop asks for
// (Xft.dpi) and those of QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS are rounded to whole numbers, and
// sizes and places follow the rounded factor. A QT_SCALE_FACTOR that gives no whole factor from 1 to 8 is
// ignored, with one line on stderr. Call it before the application object exists.
void useWholeScaleFactors();

// How the factor the desktop asks for is made whole. On Windows, where the display settings offer 125 %,
// 150 % and 175 %, a half goes down: 150 % gives 1, which keeps every window on a 1366 x 768 screen, where
// 2 would leave the options window half off it; 175 % gives 2. Elsewhere a half goes up.
Qt::HighDpiScaleFactorRoundingPolicy desktopFactorRounding();

// Whether factor, rounded to a whole number, is one from 1 to 8: below, no window would be seen; above,
// the pictures would outgrow any screen and the memory with it.
bool isSaneScaleFactor(const QString& factor);

// A QT_SCALE_FACTOR at which a window of the given size would not fit a monitor of the given size in pixels
// (the primary one) is lowered to the largest whole factor at which it does, with one line on stderr: the
// controls beyond the monitor's edges could not be reached. Nothing changes for an unknown monitor (empty)
// or a factor that useWholeScaleFactors() ignores. Call it before the application object exists, and
// before useWholeScaleFactors(), so that the line quotes the factor as given.
void fitScaleFactorTo(QSize monitor, QSize window);

// The largest whole factor at which a window of the given size fits a monitor of the given size; at least
// 1, however small the monitor.
int largestFittingFactor(QSize monitor, QSize window);

// A factor, or a list of them as QT_SCREEN_SCALE_FACTORS holds them ("1.5", "DP-1=1.5;HDMI-1=1"), with
// each rounded to the nearest whole number, halves up, never below 1; what is no factor stays as it is.
QString wholeScaleFactors(const QString& factors);

}  // namespace platform
