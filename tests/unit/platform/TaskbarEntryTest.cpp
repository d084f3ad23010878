#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "platform/SystemApplication.h"
#include "platform/SystemDialogs.h"

namespace {

// Runs work once the loop has turned a few times, so that whatever the box's show queued has run; with the
// guard gone, it never runs.
void afterTheLoopHasSettled(QObject* guard, const std::function<void()>& work, int turns = 3) {
    QTimer::singleShot(0, guard,
                       [=] { turns == 0 ? work() : afterTheLoopHasSettled(guard, work, turns - 1); });
}

QMessageBox* boxOnTheScreen() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

// A death's farewell while the program is minimised: the box stays until answered, with the program back.
TEST(TaskbarEntry, ABoxShownWhileMinimisedWaitsForItsAnswerWithTheProgramBack) {
    platform::SystemApplication app;
    platform::SystemDialogs dialogs;
    QWidget window;
    window.show();
    app.minimize();
    ASSERT_FALSE(window.isVisible());

    QObject guard;
    bool answered = false;
    bool windowBack = false;
    afterTheLoopHasSettled(&guard, [&] {
        windowBack = window.isVisible();
        if (QMessageBox* box = boxOnTheScreen()) {
            answered = true;
            box->close();
        }
    });
    dialogs.showMessage(QStringLiteral("Фрундик"), QStringLiteral("Пока!"));
    EXPECT_TRUE(answered) << "the box went away unanswered";
    EXPECT_TRUE(windowBack);
}

// The window manager's minimise of the panel while a box waits: the box keeps waiting.
TEST(TaskbarEntry, ABoxShownBeforeTheMinimiseStaysAndWaitsForItsAnswer) {
    platform::SystemApplication app;
    platform::SystemDialogs dialogs;
    QObject guard;
    bool answered = false;
    afterTheLoopHasSettled(&guard, [&] {
        app.minimize();
        afterTheLoopHasSettled(&guard, [&] {
            if (QMessageBox* box = boxOnTheScreen()) {
                answered = true;
                box->close();
            }
        });
    });
    dialogs.showMessage(QStringLiteral("Фрундик"), QStringLiteral("Пока!"));
    EXPECT_TRUE(answered) << "the box went away unanswered";
}

}  // namespace
