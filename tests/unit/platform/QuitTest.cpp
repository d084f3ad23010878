#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "platform/SystemApplication.h"
#include "platform/SystemDialogs.h"

namespace {

// The first box on the screen, as the user would close it from its frame.
void closeTheBox() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(window) && window->isVisible()) {
            window->close();
            return;
        }
    }
    ADD_FAILURE() << "no message box on the screen";
}

constexpr int kStillRunning = 7;

// The quit that a last window's close asks for arrives a few turns of the loop later.
void afterTheLoopHasSettled(const std::function<void()>& work, int turns = 3) {
    QTimer::singleShot(0, [=] { turns == 0 ? work() : afterTheLoopHasSettled(work, turns - 1); });
}

// A message box is often the only window that may end the program on its close: the others opt out.
TEST(Quit, ClosingAMessageBoxLeavesTheProgramRunning) {
    const platform::SystemApplication app;
    platform::SystemDialogs dialogs;
    bool boxReturned = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, closeTheBox);
        dialogs.showMessage(QStringLiteral("Фрундик"), QStringLiteral("Пока!"));
        boxReturned = true;
        // Runs only if the loop still runs once the close has been dealt with.
        afterTheLoopHasSettled([] { QApplication::exit(kStillRunning); });
    });
    EXPECT_EQ(QApplication::exec(), kStillRunning);
    EXPECT_TRUE(boxReturned);
}

}  // namespace
