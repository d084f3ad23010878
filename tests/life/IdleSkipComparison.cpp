/*
 * Launches this program's own executable as two child processes with one seed and sets the line
 * records they leave in a temporary folder against each other. A Run ties one process to its
 * record. start() only launches, so both lives run at the same time, while finish() waits, passes
 * on the process's report and loads its lines. Lines are compared only after both have been
 * finished and neither failed.
 */
#include "IdleSkipComparison.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <utility>
#include <vector>

namespace {

constexpr int kLinesBefore = 30;

// A QProcess can be neither copied nor moved, so a Run is built in place and passed by reference.
struct Run {
    Run(QString n, QString r) : name(std::move(n)), record(std::move(r)) {}
    QString name;
    QString record;
    QProcess process;
    std::vector<std::string> lines;
};

void start(Run& run, std::uint32_t seed, const std::string& days, bool skipping) {
    QStringList arguments{QStringLiteral("--seed"),        QString::number(seed),
                          QStringLiteral("--days"),        QString::fromStdString(days),
                          QStringLiteral("--state-trace"), run.record};
    // Checked: a tick that would have been passed over and changes something breaks that run's rules.
    if (!skipping) {
        arguments << QStringLiteral("--check-idle");
    }
    run.process.setProcessChannelMode(QProcess::MergedChannels);
    run.process.start(QCoreApplication::applicationFilePath(), arguments);
}

// True when the run ended well; its own report goes to out either way.
bool finish(Run& run, std::ostream& out) {
    run.process.waitForFinished(-1);
    out << run.name.toStdString() << ":\n" << run.process.readAll().toStdString();
    std::ifstream in(run.record.toStdString());
    for (std::string line; std::getline(in, line);) {
        run.lines.push_back(line);
    }
    return run.process.exitStatus() == QProcess::NormalExit && run.process.exitCode() == 0;
}

std::string lineOf(const Run& run, std::size_t i) {
    return i < run.lines.size() ? run.lines[i] : "(the record ends)";
}

}  // namespace

bool sameLifeWithoutIdleSkipping(std::uint32_t seed, const std::string& days, std::ostream& out) {
    const QTemporaryDir dir;
    Run skipping(QStringLiteral("Passing over idle timers"), dir.filePath(QStringLiteral("skipping")));
    Run waking(QStringLiteral("Waking up for every tick, checked"), dir.filePath(QStringLiteral("waking")));
    start(skipping, seed, days, true);
    start(waking, seed, days, false);
    // Kept in a variable so that the second run is also waited for, and its report written, when
    // the first one failed.
    const bool skippingEnded = finish(skipping, out);
    if (!finish(waking, out) || !skippingEnded) {
        out << "A run broke a rule of the simulated life.\n";
        return false;
    }
    const auto parted =
        std::mismatch(skipping.lines.begin(), skipping.lines.end(), waking.lines.begin(), waking.lines.end());
    const auto at = static_cast<std::size_t>(parted.first - skipping.lines.begin());
    // Both ends must be reached: if one record is only the beginning of the other, mismatch()
    // stops at the shorter one's end and lineOf() fills in for the absent line.
    if (at == skipping.lines.size() && at == waking.lines.size()) {
        out << "The same " << at << " lines of state and events in both runs.\n";
        return true;
    }
    out << "The runs part at line " << at + 1 << ", after:\n";
    // The test before the subtraction keeps the unsigned index from wrapping: at 12 it starts from
    // 0, at 100 from 70.
    for (std::size_t i = at > kLinesBefore ? at - kLinesBefore : 0; i < at; ++i) {
        out << "  " << skipping.lines[i] << "\n";
    }
    out << skipping.name.toStdString() << ":\n  " << lineOf(skipping, at) << "\n"
        << waking.name.toStdString() << ":\n  " << lineOf(waking, at) << "\n";
    return false;
}
