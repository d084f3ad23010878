#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "Program.h"
#include "platform/Dispatcher.h"
#include "platform/DisplayCheck.h"
#include "platform/SystemApplication.h"
#include "platform/SystemClock.h"
#include "platform/SystemDialogs.h"
#include "platform/SystemRandom.h"
#include "platform/SystemScreen.h"
#include "platform/SystemWindowFrames.h"
#include "platform/TimerScheduler.h"
#include "platform/sound/SystemSoundCue.h"

int main(int argc, char** argv) {
    if (const QString problem = platform::prepareDisplay(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
        return 1;
    }
    QApplication qtApp(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));

    platform::SystemClock clock;
    platform::TimerScheduler scheduler(clock);
    platform::SystemScreen screen;
    platform::SystemCursor cursor;
    auto sound = platform::makeSystemSoundCue();
    platform::SystemDialogs dialogs;
    platform::SystemRandom random;
    platform::SystemApplication app;
    platform::SystemWindowFrames frames;
    platform::Dispatcher dispatcher(dialogs, app);
    scheduler.setDispatcher(&dispatcher);
    platform::QtTimerDriver driver(scheduler, clock);
    const platform::Services services{clock,  scheduler, dispatcher, screen, cursor,
                                      *sound, dialogs,   random,     app,    frames};

    Program program(services);
    program.showMainWindow();
    return QApplication::exec();
}
