#include <gtest/gtest.h>

#include <QDir>

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <ostream>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "EventCount.h"
#include "ProgramFixture.h"
#include "platform/widgets/PictureBox.h"
#include "rules/CursorChase.h"

namespace {

class CharacterWindow : public ProgramFixture {
protected:
    QPoint position() const { return {creatureWindow->Left(), creatureWindow->Top()}; }
    void click(QWidget* w) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        QCoreApplication::sendEvent(w, &release);
    }
};

TEST_F(CharacterWindow, GreetingPlaysOnceWithEveryTimerHeldForTheSound) {
    fake.sound.lengthMs = 2000;
    fake.clock.advance(50);
    EXPECT_EQ(fake.sound.played, QStringList{QDir::toNativeSeparators("/opt/frund/1.wav")});
    EXPECT_EQ(state().ProgramDir, QDir::toNativeSeparators("/opt/frund").toStdString());
    EXPECT_EQ(state().Animating, 1);
    // The character ticks that fell due while the sound played come out as one.
    EXPECT_EQ(fake.clock.now(), 2050);
    EXPECT_EQ(position(), QPoint(388, 288));
    EXPECT_EQ(creatureDisplay()->picture(), creatureWindow->framePicture(3));

    state().Action = ActionCode::WalkRight;
    fake.clock.advance(500);
    EXPECT_EQ(fake.sound.played.size(), 1);
    EXPECT_EQ(state().Action, ActionCode::WalkRight);
}

// Where the program's folder cannot be told, no file of another folder plays: the cue's default sound does.
TEST_F(CharacterWindow, GreetingWithoutTheProgramsFolderPlaysNoFile) {
    fake.app.dir.clear();
    fake.clock.advance(50);
    EXPECT_EQ(fake.sound.played, QStringList{QString()});
    EXPECT_EQ(state().Animating, 1);
}

TEST_F(CharacterWindow, StandsStillUntilTheGreeting) {
    state().Animating = 0;
    creatureWindow->walkAgainTimer.setEnabled(false);
    fake.clock.advance(1000);
    EXPECT_EQ(position(), QPoint(400, 300));
    EXPECT_EQ(creatureDisplay()->picture(), creatureWindow->framePicture(2));
}

TEST_F(CharacterWindow, WalksIntoTheLeftEdgeSnapsAndTurns) {
    fake.clock.advance(50);
    creatureWindow->moveTo(30, creatureWindow->Top());
    EXPECT_EQ(creatureWindow->Left(), 30);
    creatureWindow->stepCharacter();
    EXPECT_EQ(creatureWindow->Left(), 18);
    creatureWindow->stepCharacter();
    EXPECT_EQ(creatureWindow->Left(), 0);  // 6 is within 10 of the edge
    creatureWindow->stepCharacter();
    EXPECT_EQ(creatureWindow->Left(), -12);
    EXPECT_EQ(state().Action, ActionCode::WalkRight);
}

TEST_F(CharacterWindow, ClickJumpsAndTheWatcherHandsCareOverAndBack) {
    fake.clock.advance(50);  // greeted at 50
    fake.random.queued = {1};
    fake.clock.advance(40);  // 90
    click(creatureDisplay());
    EXPECT_EQ(state().Action, ActionCode::JumpRight);
    EXPECT_EQ(state().JumpState, 1);
    fake.clock.advance(10);  // the watcher at 100
    EXPECT_EQ(state().CareMode, CareModeCode::Manual);
    const QPoint takeOff = position();
    fake.clock.advance(750);  // character ticks at 150 .. 750, the watcher after the landing
    EXPECT_EQ(state().Action, ActionCode::WalkRight);
    EXPECT_EQ(state().CareMode, CareModeCode::Watch);
    // 130 to the right and back to its height; walking by the landing tick, coin 0 drifts it up 12.
    EXPECT_EQ(position(), takeOff + QPoint(130, -12));
}

// The window manager may hand the keyboard to another window; a click on the creature takes it back.
TEST_F(CharacterWindow, ClickGivesTheCreaturesWindowTheFocus) {
    fake.clock.advance(50);
    const auto active = [] {
        QCoreApplication::processEvents();
        const QWidget* window = QApplication::activeWindow();
        return window ? window->objectName().toStdString() : "none";
    };
    controlPanel->activateWindow();
    ASSERT_EQ(active(), "ControlPanel");
    click(creatureDisplay());
    EXPECT_EQ(active(), "CreatureWindow");
}

struct TickMoveCase {
    const char* name;
    ActionCode action;
    std::uint8_t frameStep;
    std::uint8_t chaseMode;  // 0: a character tick, otherwise a chase tick in that mode
    QPoint cursor;
    QPoint start;
    QPoint end;
    int moves;
    friend void PrintTo(const TickMoveCase& c, std::ostream* os) { *os << c.name; }
};

class TickMoves : public CharacterWindow, public ::testing::WithParamInterface<TickMoveCase> {};

// However many places a tick goes through, the window moves once, to where they lead, or not at all.
TEST_P(TickMoves, OneMoveToTheTicksLastPlaceOrNone) {
    const TickMoveCase& c = GetParam();
    fake.clock.advance(50);  // greeted
    state().Action = c.action;
    state().FrameStep = c.frameStep;
    creatureWindow->moveTo(c.start.x(), c.start.y());
    ASSERT_EQ(position(), c.start);
    const EventCount moves(*creatureWindow, QEvent::Move);
    if (c.chaseMode == 0) {
        creatureWindow->stepCharacter();
    } else {
        fake.cursor.at = c.cursor;
        rules::chaseCommand(state(), c.chaseMode);
        controlPanel->chaseStep();
    }
    EXPECT_EQ(position(), c.end);
    EXPECT_EQ(moves.count, c.moves);
}

constexpr std::uint8_t kNoChase = 0;

// On 1024 x 768, every coin 0; edges within 10 px of the screen's snap to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TickMoves,
    ::testing::Values(
        TickMoveCase{
            "WalkingStepThatDrifts", ActionCode::WalkLeft, 0, kNoChase, {}, {400, 300}, {388, 288}, 1},
        TickMoveCase{"JumpStepAsideAndUp", ActionCode::JumpRight, 0, kNoChase, {}, {400, 300}, {430, 285}, 1},
        TickMoveCase{
            "JumpStepSnapsIntoTheCorner", ActionCode::JumpLeft, 3, kNoChase, {}, {30, 675}, {0, 696}, 1},
        TickMoveCase{"MealInPlace", ActionCode::EatPorridge, 0, kNoChase, {}, {400, 300}, {400, 300}, 0},
        TickMoveCase{"StandingStill", ActionCode::Stopped, 0, kNoChase, {}, {400, 300}, {400, 300}, 0},
        TickMoveCase{"ChaseStepTowardsTheCursor",
                     ActionCode::WalkLeft,
                     0,
                     rules::kChaseCome,
                     {900, 700},
                     {400, 300},
                     {403, 301},
                     1},
        TickMoveCase{"ArrivedAtTheCursor",
                     ActionCode::WalkLeft,
                     0,
                     rules::kChaseCome,
                     {420, 100},
                     {400, 300},
                     {400, 300},
                     0},
        // Brought back to 10, sent to 7 and snapped to 0: where it was.
        TickMoveCase{"RunningAwayAgainstTheLeftEdge",
                     ActionCode::ChaseLeft,
                     0,
                     rules::kChaseRunAway,
                     {900, 330},
                     {0, 300},
                     {0, 300},
                     0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterWindow, RhythmPollLeavesCountdownsAloneUntilTempoChanges) {
    fake.clock.advance(1000);
    EXPECT_EQ(controlPanel->meterTimer.dueAt(), 5000);
    EXPECT_EQ(creatureWindow->stepTimer.Interval(), 150);

    state().Tempo = 6;
    fake.clock.advance(50);  // the poll at 1050
    EXPECT_EQ(controlPanel->meterTimer.Interval(), 300);
    EXPECT_EQ(controlPanel->meterTimer.dueAt(), 1350);
    EXPECT_EQ(creatureWindow->stepTimer.Interval(), 10);

    fake.clock.advance(200);
    EXPECT_EQ(controlPanel->meterTimer.dueAt(), 1350);  // 20 polls a second change nothing more

    state().Tempo = 9;
    fake.clock.advance(100);
    EXPECT_EQ(controlPanel->meterTimer.Interval(), 300);
}

}  // namespace
