#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "platform/SystemApplication.h"
#include "platform/SystemDialogs.h"
#include "platform/TaskbarEntry.h"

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

// The main window keeps the entry: "_" minimises it and takes the others away, until the window manager
// brings it back from its icon.
class MainWindowEntry : public ::testing::Test {
protected:
    void SetUp() override {
        entry.setWindow(&main);
        main.show();
        tool.show();
    }

    void backFromTheIcon() {
        main.setWindowState(main.windowState() & ~Qt::WindowMinimized);
        QCoreApplication::processEvents();
    }

    platform::TaskbarEntry entry;
    QWidget main;
    QWidget tool;
};

TEST_F(MainWindowEntry, MinimisingIconifiesTheMainWindowAndWithdrawsTheOthersUntilItIsBack) {
    entry.minimize();
    EXPECT_TRUE(main.isMinimized());
    EXPECT_FALSE(tool.isVisible());
    QWidget later;
    later.show();  // a timer's window, shown meanwhile
    QCoreApplication::processEvents();
    EXPECT_FALSE(later.isVisible());

    backFromTheIcon();
    EXPECT_FALSE(entry.minimized());
    EXPECT_TRUE(tool.isVisible());
    EXPECT_TRUE(later.isVisible());
}

}  // namespace
