#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include "Forms.h"
#include "ProgramFixture.h"
#include "Unit1.h"
#include "Unit3.h"
#include "platform/widgets/PictureBox.h"

namespace {

class CharacterWindow : public ProgramFixture {
protected:
    QPoint position() const { return {Form1->Left(), Form1->Top()}; }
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
    EXPECT_EQ(fake.sound.played, QStringList{"/opt/frund/1.wav"});
    EXPECT_EQ(state().ProgramDir, "/opt/frund");
    EXPECT_EQ(state().Animating, 1);
    // The character ticks that fell due while the sound played come out as one.
    EXPECT_EQ(fake.clock.now(), 2050);
    EXPECT_EQ(position(), QPoint(388, 288));
    EXPECT_EQ(Form1->Image1->picture(), Form1->Image(3));

    state().Action = acWalkRight;
    fake.clock.advance(500);
    EXPECT_EQ(fake.sound.played.size(), 1);
    EXPECT_EQ(state().Action, acWalkRight);
}

TEST_F(CharacterWindow, StandsStillUntilTheGreeting) {
    state().Animating = 0;
    Form1->Timer3.setEnabled(false);
    fake.clock.advance(1000);
    EXPECT_EQ(position(), QPoint(400, 300));
    EXPECT_EQ(Form1->Image1->picture(), Form1->Image(2));
}

TEST_F(CharacterWindow, WalksIntoTheLeftEdgeSnapsAndTurns) {
    fake.clock.advance(50);
    Form1->setLeft(30);
    EXPECT_EQ(Form1->Left(), 30);
    Form1->Timer1Timer();
    EXPECT_EQ(Form1->Left(), 18);
    Form1->Timer1Timer();
    EXPECT_EQ(Form1->Left(), 0);  // 6 is within 10 of the edge
    Form1->Timer1Timer();
    EXPECT_EQ(Form1->Left(), -12);
    EXPECT_EQ(state().Action, acWalkRight);
}

TEST_F(CharacterWindow, ClickJumpsAndTheWatcherHandsCareOverAndBack) {
    fake.clock.advance(50);  // greeted at 50
    fake.random.queued = {1};
    fake.clock.advance(40);  // 90
    click(Form1->Image1);
    EXPECT_EQ(state().Action, acJumpRight);
    EXPECT_EQ(state().JumpState, 1);
    fake.clock.advance(10);  // the watcher at 100
    EXPECT_EQ(state().CareMode, cmManual);
    const QPoint takeOff = position();
    fake.clock.advance(750);  // character ticks at 150 .. 750, the watcher after the landing
    EXPECT_EQ(state().Action, acWalkRight);
    EXPECT_EQ(state().CareMode, cmWatch);
    // 130 to the right and back to its height; walking by the landing tick, coin 0 drifts it up 12.
    EXPECT_EQ(position(), takeOff + QPoint(130, -12));
}

TEST_F(CharacterWindow, RhythmPollLeavesCountdownsAloneUntilTempoChanges) {
    fake.clock.advance(1000);
    EXPECT_EQ(Form3->Timer1.dueAt(), 5000);
    EXPECT_EQ(Form1->Timer1.Interval(), 150);

    state().Tempo = 6;
    fake.clock.advance(50);  // the poll at 1050
    EXPECT_EQ(Form3->Timer1.Interval(), 300);
    EXPECT_EQ(Form3->Timer1.dueAt(), 1350);
    EXPECT_EQ(Form1->Timer1.Interval(), 10);

    fake.clock.advance(200);
    EXPECT_EQ(Form3->Timer1.dueAt(), 1350);  // 20 polls a second change nothing more

    state().Tempo = 9;
    fake.clock.advance(100);
    EXPECT_EQ(Form3->Timer1.Interval(), 300);
}

}  // namespace
