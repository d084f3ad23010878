#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "Program.h"
#include "platform/Dispatcher.h"
#include "platform/DisplayCheck.h"
#include "platform/EndSignals.h"
#include "platform/LostDisplay.h"
#include "platform/ScaleFactor.h"
#include "platform/SessionBus.h"
#include "platform/SessionLock.h"
#include "platform/SystemApplication.h"
#include "platform/SystemClock.h"
#include "platform/SystemDialogs.h"
#include "platform/SystemFullscreenWatch.h"
#include "platform/SystemRandom.h"
#include "platform/SystemScreen.h"
#include "platform/SystemWindowFrames.h"
#include "platform/TimerScheduler.h"
#include "platform/autostart/SystemAutostart.h"
#include "platform/sound/SystemSoundCue.h"
#include "platform/widgets/PictureFile.h"
#include "rules/Rhythm.h"

namespace {

// How long a second start waits for the running pet, or for one starting at the same moment, to answer.
constexpr int kAnswerMs = 10000;

// FRUND_TEMPO=1..6 starts the pet at that pace instead of 3, so that a benchmark can measure every pace
// without clicking through the options window. Nothing else reads it.
void applyTempoFromEnvironment(CreatureState& state) {
    const QByteArray value = qgetenv("FRUND_TEMPO");
    if (value.isEmpty()) {
        return;
    }
    bool ok = false;
    const int tempo = value.toInt(&ok);
    if (!ok || !rules::rhythmPeriods(tempo)) {
        std::fprintf(stderr, "FRUND_TEMPO must be 1 to 6, not \"%s\"; starting at 3\n", value.constData());
        return;
    }
    state.Tempo = tempo;
}

// The icon at the sizes window managers and task bars ask for, each made for its size.
QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        icon.addPixmap(QPixmap::fromImage(
            platform::readPicture(QStringLiteral(":/icons/hicolor/%1x%1/apps/frund.png").arg(size))));
    }
    return icon;
}

// What a start that found the pet's place taken says; its exit status.
int reportPlaceTaken(platform::SessionLock::Outcome outcome, const platform::SessionLock& session) {
    using Outcome = platform::SessionLock::Outcome;
    switch (outcome) {
        case Outcome::BroughtForward:
            std::printf("frund: the pet already runs on this desktop; it has been brought forward.\n");
            return 0;
        case Outcome::NoAnswer:
            std::fprintf(stderr, "frund: the pet already runs on this desktop but does not answer.\n");
            return 1;
        case Outcome::HeldByOther: {
            const QString name = session.otherHolder();
            std::fprintf(stderr, "frund: another program holds the pet's place on this display%s.\n",
                         name.isEmpty() ? "" : (": " + name).toLocal8Bit().constData());
            return 1;
        }
        case Outcome::Ended:
        case Outcome::First:
            break;  // a signal ended the wait: the program ends by it, without a word
    }
    return 1;
}

int runPet(int argc, char** argv) {
    const platform::DisplayCheck display = platform::prepareDisplay();
    if (!display.problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", display.problem.toLocal8Bit().constData());
        return 1;
    }
    platform::fitScaleFactorTo(display.monitor, Program::roomNeeded());
    platform::useWholeScaleFactors();
    platform::startNoSessionBus();
    QApplication qtApp(argc, argv);
    QApplication::setWindowIcon(programIcon());
    platform::endOnSignals();
    platform::endInOneLineWhenTheDisplayGoes();

    // Before any window exists: a second start shows the running pet rather than a second one.
    const auto session = platform::makeSessionLock();
    if (const auto outcome = session->claim(kAnswerMs); outcome != platform::SessionLock::Outcome::First) {
        return reportPlaceTaken(outcome, *session);
    }

    platform::SystemClock clock;
    platform::TimerScheduler scheduler(clock);
    platform::SystemScreen screen;
    platform::SystemCursor cursor;
    auto sound = platform::makeSystemSoundCue();
    platform::SystemDialogs dialogs;
    platform::SystemRandom random;
    platform::SystemApplication app;
    platform::SystemWindowFrames frames;
    const auto fullscreen = platform::makeSystemFullscreenWatch();
    const auto autostart = platform::makeSystemAutostart(app.exePath());
    platform::Dispatcher dispatcher(dialogs, app);
    scheduler.setDispatcher(&dispatcher);
    platform::QtTimerDriver driver(scheduler, clock);
    const platform::Services services{clock,   scheduler, dispatcher, screen,     cursor, *sound,
                                      dialogs, random,    app,        *autostart, frames, *fullscreen};

    Program program(services);
    applyTempoFromEnvironment(program.State);
    QObject::connect(session.get(), &platform::SessionLock::forwardRequested,
                     [&] { dispatcher.run([&] { program.bringForward(); }); });
    program.showMainWindow();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    const int status = runPet(argc, argv);
    platform::endBySignalIfAsked();  // once every window and device has been let go
    return status;
}
