/*
 * Adjusts Qt's scale settings through the process environment, which is the only state these
 * functions share. fitScaleFactorTo() may first lower QT_SCALE_FACTOR to what the monitor holds;
 * useWholeScaleFactors() then sets the rounding policy, drops an unusable factor and rewrites the
 * remaining variables with whole numbers.
 */
#include "platform/ScaleFactor.h"

#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

constexpr double kLargestFactor = 8;

double wholeOf(double factor) {
    return std::floor(factor + 0.5);
}

QString rounded(const QString& factor) {
    bool isNumber = false;
    const double value = factor.toDouble(&isNumber);
    if (!isNumber || !(value > 0)) {
        return factor;
    }
    return QString::number(std::max(1.0, wholeOf(value)));
}

void ignoreInsaneScaleFactor() {
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (factor.isEmpty() || isSaneScaleFactor(factor)) {
        return;
    }
    std::fprintf(stderr, "frund: QT_SCALE_FACTOR \"%s\" is no scale factor from 1 to 8; it is ignored.\n",
                 factor.toLocal8Bit().constData());
    qunsetenv("QT_SCALE_FACTOR");
}

void roundVariable(const char* name) {
    if (qEnvironmentVariableIsSet(name)) {
        qputenv(name, wholeScaleFactors(qEnvironmentVariable(name)).toUtf8());
    }
}

}  // namespace

bool isSaneScaleFactor(const QString& factor) {
    bool isNumber = false;
    const double whole = wholeOf(factor.toDouble(&isNumber));
    // The rounded value is tested: 0.5 counts as 1 and passes, 8.4 passes as 8, 8.5 becomes 9 and
    // fails.
    return isNumber && whole >= 1 && whole <= kLargestFactor;  // not a number fails both
}

QString wholeScaleFactors(const QString& factors) {
    QStringList entries = factors.split(QLatin1Char(';'));
    for (QString& entry : entries) {
        // Without a '=' indexOf() gives -1, so value is 0 and the whole entry is the factor;
        // "DP-1=1.5" splits at 5 into "DP-1=" and "1.5".
        const qsizetype value = entry.indexOf(QLatin1Char('=')) + 1;
        entry = entry.left(value) + rounded(entry.mid(value));
    }
    return entries.join(QLatin1Char(';'));
}

void fitScaleFactorTo(QSize monitor, QSize window) {
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (monitor.isEmpty() || !isSaneScaleFactor(factor)) {
        return;
    }
    const int fitting = largestFittingFactor(monitor, window);
    if (wholeOf(factor.toDouble()) <= fitting) {
        return;
    }
    std::fprintf(
        stderr,
        "frund: QT_SCALE_FACTOR \"%s\" would make the pet larger than the %d x %d screen; it takes %d "
        "instead.\n",
        factor.toLocal8Bit().constData(), monitor.width(), monitor.height(), fitting);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(fitting));
}

int largestFittingFactor(QSize monitor, QSize window) {
    // Integer division rounds down: a 1366 x 768 monitor and a 500 x 300 window give min(2, 2) =
    // 2. Neither side of the window may be 0.
    return std::max(1, std::min(monitor.width() / window.width(), monitor.height() / window.height()));
}

Qt::HighDpiScaleFactorRoundingPolicy desktopFactorRounding() {
#ifdef Q_OS_WIN
    return Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor;
#else
    return Qt::HighDpiScaleFactorRoundingPolicy::Round;
#endif
}

void useWholeScaleFactors() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(desktopFactorRounding());
    // Qt takes these as they come, whatever the policy.
    ignoreInsaneScaleFactor();
    // Rounding comes after the check, since it would lift 0.2 to 1 and make it pass.
    roundVariable("QT_SCALE_FACTOR");
    roundVariable("QT_SCREEN_SCALE_FACTORS");
}

}  // namespace platform
