/*
 * Plays one life after another, all drawing from the same dice and sharing the log and the
 * autostart place, and adds the virtual time of each to done_ until that reaches length_. A failed
 * life stops the run with a report; other endings are tallied by their wording.
 */
#include "Simulation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "Life.h"
#include "rules/Death.h"

namespace {

constexpr platform::Millis kDay = 24LL * 60 * 60 * 1000;

// How a life ended, for the tally: by its farewell, or by the exit or the close of the panel.
std::string ending(const Life& life, Life::End end) {
    if (end == Life::End::TimeUp) {
        return "alive at the end";
    }
    // The first box that is not an error decides; any text but the two farewells compared here
    // counts as boredom.
    for (const ShownBox& box : life.boxes()) {
        if (!box.error) {
            const std::string said = box.text.toStdString();
            return said == rules::kHungerFarewell   ? "died of hunger"
                   : said == rules::kThirstFarewell ? "died of thirst"
                                                    : "ran away of boredom";
        }
    }
    return "closed by the user";
}

}  // namespace

Simulation::Simulation(std::uint32_t seed, platform::Millis length, const QString& configHome,
                       const LifeOptions& options)
    : seed_(seed), length_(length), options_(options), dice_(seed), autostart_(configHome) {}

bool Simulation::run(std::ostream& out, std::ostream* events) {
    log_.trace(events);
    QElapsedTimer wall;
    wall.start();
    while (done_ < length_) {
        ++lives_;
        std::unique_ptr<Life> life;
        Life::End end = Life::End::TimeUp;
        // Each life in a message loop of its own: the program's close ends that loop, as it ends the
        // program's, and the next life starts in a fresh one.
        QTimer::singleShot(0, qApp, [&] {
            life = std::make_unique<Life>(dice_, log_, autostart_, done_, options_);
            QEventLoop loop;
            // Started from within the loop, because an exit called before exec would have no
            // effect on it.
            QTimer::singleShot(0, &loop, [&] {
                end = life->run(loop, length_ - done_);
                loop.exit();
            });
            loop.exec();
            QApplication::exit(0);
        });
        QApplication::exec();
        // Added before the failure check, so the report counts the failed life's time and inputs
        // too, though endings_ leaves it out.
        done_ += life->lived();
        longest_ = std::max(longest_, life->lived());
        inputs_ += life->inputs();
        if (end == Life::End::Failed) {
            out << "FAILED in life " << lives_ << " at " << life->failure() << "\n" << life->describe();
            log_.print(out);
            report(out, wall.elapsed() / 1000.0);
            out << "Replay with FRUND_LIFE_SEED=" << seed_ << "\n";
            return false;
        }
        ++endings_[ending(*life, end)];
        log_.add("the life ends: " + ending(*life, end));
        // Only now, as the tally and the log still read its boxes. No loop runs between lives, so
        // deletions Qt has deferred are carried out by hand before the next one starts.
        life.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    report(out, wall.elapsed() / 1000.0);
    return true;
}

void Simulation::report(std::ostream& out, double seconds) const {
    const double days = static_cast<double>(done_) / kDay;
    out << "Seed " << seed_ << ": " << formatTime(done_) << " simulated in " << seconds << " s";
    // No time has passed if the first life fails at its start. Otherwise half a day simulated in 3
    // s gives 3 / 0.5 = 6 s a day.
    if (days > 0) {
        out << " (a simulated day in " << seconds / days << " s)";
    }
    out << "; " << lives_ << " lives, the longest " << formatTime(longest_) << "; " << inputs_ << " inputs;";
    for (const auto& [how, count] : endings_) {
        out << " " << how << ": " << count << ";";
    }
    out << "\n";
}
