#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "Program.h"
#include "platform/Dispatcher.h"
#include "platform/DisplayCheck.h"
#include "platform/ScaleFactor.h"
#include "platform/SessionLock.h"
#include "platform/SystemApplication.h"
#include "platform/SystemClock.h"
#include "platform/SystemDialogs.h"
#include "platform/SystemRandom.h"
#include "platform/SystemScreen.h"
#include "platform/TimerScheduler.h"
#include "platform/sound/SystemSoundCue.h"

int main(int argc, char** argv) {
    if (const QString problem = platform::prepareDisplay(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
        return 1;
    }
    platform::useWholeScaleFactors();
    QApplication qtApp(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));

    // Before any window exists: a second start shows the running pet rather than a second one.
    platform::SessionLock session(platform::sessionName());
    switch (session.claim()) {
        case platform::SessionLock::Outcome::First:
            break;
        case platform::SessionLock::Outcome::BroughtForward:
            std::printf("frund: the pet already runs on this desktop; it has been brought forward.\n");
            return 0;
        case platform::SessionLock::Outcome::NoAnswer:
            std::fprintf(stderr, "frund: the pet already runs on this desktop but does not answer.\n");
            return 1;
    }

    platform::SystemClock clock;
    platform::TimerScheduler scheduler(clock);
    platform::SystemScreen screen;
    platform::SystemCursor cursor;
    auto sound = platform::makeSystemSoundCue();
    platform::SystemDialogs dialogs;
    platform::SystemRandom random;
    platform::SystemApplication app;
    platform::Dispatcher dispatcher(dialogs, app);
    scheduler.setDispatcher(&dispatcher);
    platform::QtTimerDriver driver(scheduler, clock);
    const platform::Services services{clock,  scheduler, dispatcher, screen, cursor,
                                      *sound, dialogs,   random,     app};

    Program program(services);
    QObject::connect(&session, &platform::SessionLock::forwardRequested,
                     [&] { dispatcher.run([&] { program.bringForward(); }); });
    program.showMainWindow();
    return QApplication::exec();
}
