/*
 * Rewrites the scale variables in the process's own environment, so that Qt finds whole numbers
 * there when it starts. Each list is split at its semicolons, the factor in each entry is rounded,
 * and the list is joined again in the same order.
 */
#include "platform/ScaleFactor.h"

#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

QString rounded(const QString& factor) {
    bool isNumber = false;
    const double value = factor.toDouble(&isNumber);
    if (!isNumber || !(value > 0)) {
        return factor;
    }
    return QString::number(std::max(1.0, std::floor(value + 0.5)));
}

void roundVariable(const char* name) {
    if (qEnvironmentVariableIsSet(name)) {
        qputenv(name, wholeScaleFactors(qEnvironmentVariable(name)).toUtf8());
    }
}

}  // namespace

QString wholeScaleFactors(const QString& factors) {
    QStringList entries = factors.split(QLatin1Char(';'));
    for (QString& entry : entries) {
        // Without a '=' indexOf gives -1, so value is 0 and the whole entry is the factor;
        // "DP-1=1.5" is cut into "DP-1=" and "1.5".
        const qsizetype value = entry.indexOf(QLatin1Char('=')) + 1;
        entry = entry.left(value) + rounded(entry.mid(value));
    }
    return entries.join(QLatin1Char(';'));
}

void useWholeScaleFactors() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Qt takes these as they come, whatever the policy.
    roundVariable("QT_SCALE_FACTOR");
    roundVariable("QT_SCREEN_SCALE_FACTORS");
}

}  // namespace platform
