/*
 * Checks who speaks, in which colour, for how long and whether the words fit, with the whole
 * program running on a fake clock. A test speaks through a button, a low level or a scripted draw,
 * then moves the clock to the exact millisecond of a change. The spoken words sit in the shared
 * state and a follow tick takes them, and the creature's place, to the bubble, while the complaint
 * poll and the hide countdown run on timers of their own. Draws come from one shared queue, so a
 * value is queued right before the draw meant to take it.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <string>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "OffscreenFonts.h"
#include "ProgramFixture.h"
#include "SpeechBubble.h"
#include "TipsWindow.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/SpeedButton.h"
#include "rules/Chatter.h"
#include "rules/Speech.h"

namespace {

// The ink tells the speakers apart: complaints are red and the about text purple, while chatter is
// lime for rows 2, 15 and 19 but black for row 0.
const QColor kRed(255, 0, 0), kLime(0, 255, 0), kPurple(128, 0, 128), kBlack(0, 0, 0);
const std::string kThirsty = "Воды! Воды! Пожалуйста, ВОДЫ!!!";

// The window set with the creature held still: its character tick would take the scripted draws for its
// coins. Every draw a test does not script gives 0.
class Speech : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // This has to follow the base setup, since creatureWindow is null until the program has
        // been built.
        creatureWindow->stepTimer.setInterval(0);
    }
    platform::Millis now() const { return fake.clock.now(); }
    // Lets time run to the instant `at`, counted from start.
    void advanceTo(platform::Millis at) { fake.clock.advance(at - now()); }
    QColor ink() const {
        return speechBubble->findChild<QLabel*>("wordsLabel")->palette().color(QPalette::WindowText);
    }
    // The assignment replaces whatever was still queued, so the row is the next value drawn:
    // chatter(19) says "<пук>".
    void chatter(int row) {
        fake.random.queued = {row};
        controlPanel->chat();
    }
    // Thirst and hunger held at these levels by their locks.
    void hold(int thirst, int hunger) {
        state().LockThirst = 1;
        state().LockHunger = 1;
        // The other levels are read first and written back as they were, so only thirst and hunger
        // change.
        rules::Levels l = controlPanel->levels();
        l.Thirst = thirst;
        l.Hunger = hunger;
        controlPanel->setLevels(l);
    }
    // The bubble is up until the instant `at`, counted from start, and hidden from then on.
    void expectHiddenFrom(platform::Millis at) {
        // Checking both sides of the instant pins it to the millisecond: for 20070 the bubble must
        // be up at 20069 and gone at 20070. The instant must lie ahead of the clock, which is left
        // standing on it.
        advanceTo(at - 1);
        EXPECT_TRUE(speechBubble->isVisible()) << "at " << at - 1;
        advanceTo(at);
        EXPECT_FALSE(speechBubble->isVisible()) << "at " << at;
    }
};

TEST_F(Speech, BubbleFollowsTheCreatureHiddenOrShownWithNoBounds) {
    fake.clock.advance(50);
    EXPECT_FALSE(speechBubble->isVisible());
    // The bubble's offset from the creature is 52 right and 157 up: 400 + 52 = 452 and 300 - 157 =
    // 143. From 900, 40 the same offset gives a top of -117, above the screen, and it is not
    // clamped.
    EXPECT_EQ(QPoint(speechBubble->Left(), speechBubble->Top()), QPoint(452, 143));
    creatureWindow->moveTo(900, 40);
    fake.clock.advance(50);
    EXPECT_EQ(QPoint(speechBubble->Left(), speechBubble->Top()), QPoint(952, -117));
}

// A hidden bubble where it belongs, with words it does not show yet, still needs its follow tick: the
// fixture fails a tick passed over as idle that changes the words.
TEST_F(Speech, HiddenBubbleInPlaceTakesNewWordsAtTheFollowTick) {
    // The first tick puts the bubble in place, so that at the next one the words are all that is
    // left to change.
    fake.clock.advance(50);
    ASSERT_FALSE(speechBubble->isVisible());
    ASSERT_EQ(QPoint(speechBubble->Left(), speechBubble->Top()), QPoint(452, 143));
    state().Speech = kThirsty;
    fake.clock.advance(50);
    EXPECT_EQ(speechBubble->words().toStdString(), kThirsty);
}

TEST_F(Speech, BubbleIsShapedOnceByItsPictureWhateverItSays) {
    panelControl("aboutButton")->click();
    fake.clock.advance(50);
    // The count is taken once the bubble is up with its first text, so any build after it would
    // come from a change of words.
    const int builds = speechBubble->shape().builds();
    EXPECT_FALSE(speechBubble->mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(speechBubble->mask().contains(QPoint(192, 0)));
    EXPECT_TRUE(speechBubble->mask().contains(QPoint(96, 60)));
    for (int row : {25, 4, 19}) {
        chatter(row);
        fake.clock.advance(50);
        speechBubble->refreshShape();
    }
    EXPECT_EQ(speechBubble->shape().builds(), builds);
}

// What the bubble holds at the instant it comes up.
class FirstFrame : public QObject {
public:
    // The bubble must outlive the constructor call only as far as the filter goes: Qt removes an
    // event filter when its object is destroyed.
    explicit FirstFrame(SpeechBubble* speechBubble) : speechBubble(speechBubble) {
        speechBubble->installEventFilter(this);
    }
    int shows = 0;
    QString text;
    QColor ink;
    QPoint place;

protected:
    SpeechBubble* speechBubble;

    // A filter sees the Show event before the window handles it, so words, ink or place set later
    // would be missed here. Returning false lets the event go on to the bubble.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == speechBubble && event->type() == QEvent::Show) {
            ++shows;
            text = speechBubble->words();
            ink = speechBubble->findChild<QLabel*>("wordsLabel")->palette().color(QPalette::WindowText);
            place = speechBubble->geometry().topLeft();
        }
        return false;
    }
};

TEST_F(Speech, EverySpeakerShowsItsWordsAboveTheCreatureFromTheFirstFrame) {
    const struct {
        const char* speaker;
        std::function<void()> speak;
        std::string text;
        QColor ink;
    } cases[] = {
        {"chatter", [this] { chatter(19); }, "<пук>", kLime},
        {"about", [this] { panelControl("aboutButton")->click(); }, rules::aboutText(rules::creditText()),
         kPurple},
        {"complaint",
         [this] {
             // Thirst at 3 is low and hunger at 100 is not, so only thirst can be the complaint.
             // It is called directly, without waiting for the poll.
             hold(3, 100);
             controlPanel->complain();
         },
         kThirsty, kRed},
    };
    FirstFrame frame(speechBubble);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speaker);
        // A window already up gets no new Show event, so each case starts from a hidden bubble.
        // The tick then settles it above the creature before the creature moves away from it.
        controlPanel->hideBubble();
        fake.clock.advance(50);
        // The creature steps between two follow ticks.
        creatureWindow->moveTo(creatureWindow->Left() + 30, creatureWindow->Top() + 10);
        // One filter serves all the cases, so its count starts again here. No time passes between
        // the move and the words: the speaker itself must place the bubble.
        frame.shows = 0;
        c.speak();
        EXPECT_EQ(frame.shows, 1);
        EXPECT_EQ(frame.text.toStdString(), c.text);
        EXPECT_EQ(frame.ink, c.ink);
        EXPECT_EQ(frame.place, QPoint(creatureWindow->Left() + 52, creatureWindow->Top() - 157));
    }
}

TEST_F(Speech, AboutShowsAtOnceFor20s) {
    // Starting at 70, off the 50 ms beat, shows that the 20 s run from the click and not from a
    // tick: they end at 20070.
    fake.clock.advance(70);
    state().CareMode = CareModeCode::SeekDrink;
    state().Action = ActionCode::DrinkWater;
    panelControl("aboutButton")->click();
    EXPECT_TRUE(speechBubble->isVisible());
    EXPECT_EQ(ink(), kPurple);
    EXPECT_EQ(state().Action, ActionCode::DrinkCola);
    EXPECT_EQ(state().CareMode, CareModeCode::Manual);
    EXPECT_EQ(controlPanel->complaintTimer.Interval(), 0);
    EXPECT_EQ(speechBubble->words().toStdString(), rules::aboutText(rules::creditText()));
    expectHiddenFrom(70 + 20000);
    EXPECT_EQ(controlPanel->bubbleHideTimer.Interval(), 0);
    EXPECT_EQ(state().Action, ActionCode::DrinkCola) << "self-care left the user's choice alone";
}

// The phrase alone would stay until 20000. Complaints are re-armed at 10000 and the poll finds the
// thirst 50 ms later, so the new 4 s countdown ends at 10050 + 4000 = 14050.
TEST_F(Speech, ComplaintDuringALongPhraseTurnsRedAndRestartsTheCountdownAt4s) {
    chatter(15);
    EXPECT_EQ(ink(), kLime);
    EXPECT_EQ(state().Action, ActionCode::DrinkCola);
    EXPECT_EQ(controlPanel->bubbleHideTimer.dueAt(), 20000);
    hold(3, 100);
    advanceTo(10049);
    EXPECT_EQ(state().Speech, std::string(rules::creditText())) << "complaints wait for the re-arm";
    advanceTo(10050);
    EXPECT_EQ(state().Speech, kThirsty);
    EXPECT_EQ(ink(), kRed);
    EXPECT_EQ(controlPanel->complaintTimer.Interval(), 0);
    expectHiddenFrom(14050);
}

// The first countdown would end at 20000. The about text starts a full one at 4000, although both
// last 20 s, so the end moves to 24000.
TEST_F(Speech, LongSpeakerDuringALongPhraseStartsItsCountdownAfresh) {
    chatter(2);
    advanceTo(4000);
    panelControl("aboutButton")->click();
    EXPECT_EQ(ink(), kPurple);
    expectHiddenFrom(24000);
}

// Both phrases have a 5 s delay, and the second does not restart it: said at 3000, it gets 2 s and
// goes at 5000, not at 8000.
TEST_F(Speech, SecondSayWithTheSameDelayGetsOnlyWhatIsLeft) {
    chatter(0);
    advanceTo(3000);
    chatter(3);
    EXPECT_EQ(speechBubble->words(), "Где-то я тебя уже видел...")
        << "the shown bubble's words change at once";
    expectHiddenFrom(5000);
}

// A level of 5 counts as low and 6 does not. With both at 5 only thirst is voiced; hunger gets its
// turn once thirst is back at 6.
TEST_F(Speech, ThirstBeforeHungerOncePerReArmAtFiveNotAtSix) {
    hold(6, 6);
    advanceTo(10100);
    EXPECT_FALSE(speechBubble->isVisible());
    EXPECT_EQ(controlPanel->complaintTimer.Interval(), 50) << "no need low: the complaint tick polls on";
    hold(5, 5);
    fake.clock.advance(50);
    EXPECT_EQ(state().Speech, kThirsty);
    EXPECT_EQ(ink(), kRed);
    // Emptying the words makes a repeated complaint visible, since it would write the same text
    // again.
    state().Speech.clear();
    advanceTo(19999);
    EXPECT_EQ(state().Speech, "") << "one complaint until the next re-arm";
    advanceTo(20050);
    EXPECT_EQ(state().Speech, kThirsty);
    hold(6, 5);
    advanceTo(30050);
    EXPECT_EQ(state().Speech, "Жрать охота...");
}

TEST_F(Speech, ChatterAt25sPausesComplaintsUntilTheNextReArm) {
    hold(3, 100);
    advanceTo(24999);
    EXPECT_EQ(state().Speech, kThirsty);
    fake.clock.advance(1);
    // No draw is scripted here, so the chatter draws 0 out of 31 and says the phrase of row 0.
    EXPECT_EQ(fake.random.ranges.back(), 31);
    EXPECT_EQ(state().Speech, "Мне надо в туалет...");
    EXPECT_EQ(ink(), kBlack);
    EXPECT_TRUE(speechBubble->isVisible());
    advanceTo(30049);
    EXPECT_EQ(state().Speech, "Мне надо в туалет...");
    advanceTo(30050);
    EXPECT_EQ(state().Speech, kThirsty);
    EXPECT_EQ(ink(), kRed);
    EXPECT_TRUE(speechBubble->isVisible());
}

TEST_F(Speech, TiredOfWalkingStopsAMealOnTheStandingFrame) {
    state().CareMode = CareModeCode::Manual;
    state().Action = ActionCode::EatPorridge;
    // A frame other than the standing one is shown first, so that finding frame 2 afterwards
    // proves the phrase changed it.
    creatureWindow->showFrame(20);
    chatter(2);
    EXPECT_EQ(state().Action, ActionCode::Stopped);
    EXPECT_EQ(creatureDisplay()->picture(), creatureWindow->framePicture(2));
    EXPECT_EQ(ink(), kLime);
    EXPECT_EQ(controlPanel->bubbleHideTimer.dueAt(), now() + 20000);
}

// The box a text takes when wrapped at word boundaries within the width, in the label's font.
QSize wrapped(const QLabel* label, const QString& text) {
    // The height of 10000 leaves room for any number of lines. A single word wider than the label
    // cannot be wrapped, so the box comes out wider than the label and the callers' width check
    // catches it.
    return QFontMetrics(label->font())
        .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, text)
        .size();
}

TEST_F(Speech, EveryPhraseFitsTheBubblesTextBoxInsideThePicture) {
    SKIP_WITHOUT_OFFSCREEN_FONTS();
    const auto* box = speechBubble->findChild<QLabel*>("wordsLabel");
    const QImage bubble = speechBubble->findChild<platform::PictureBox*>("bubblePicture")->grab().toImage();
    std::vector<std::string> texts;
    // The rows are gathered in order, so texts[25] below is the phrase of row 25.
    for (int row = 0; row < rules::kChatterRows; ++row) {
        chatter(row);
        texts.push_back(state().Speech);
    }
    // This guards the measurement itself: if the text were not wrapped, the height checks below
    // would pass without proving anything.
    const QSize desktopSurvey = wrapped(box, QString::fromStdString(texts[25]));
    EXPECT_GE(desktopSurvey.height(), 3 * box->fontMetrics().height()) << "the long phrase wraps";
    texts.push_back(rules::aboutText(rules::creditText()));
    for (const std::string& text : texts) {
        const QSize size = wrapped(box, QString::fromStdString(text));
        EXPECT_LE(size.width(), box->width()) << text;
        EXPECT_LE(size.height(), box->height()) << text;
    }
    // Magenta is cut out of the bubble's shape, so words over it would lie outside the bubble. The
    // label's coordinates are used on the grabbed picture unchanged, which needs the picture to
    // lie at the window's origin. The assertion ends the test at the first such pixel.
    for (int y = box->y(); y < box->y() + box->height(); ++y) {
        for (int x = box->x(); x < box->x() + box->width(); ++x) {
            ASSERT_NE(bubble.pixelColor(x, y), QColor(255, 0, 255)) << x << "," << y;
        }
    }
}

TEST_F(Speech, EveryTipFitsItsLabel) {
    SKIP_WITHOUT_OFFSCREEN_FONTS();
    const auto* box = tipsWindow->findChild<QLabel*>("tipLabel");
    EXPECT_FALSE(box->text().isEmpty()) << "a first tip at creation";
    for (int slot = 0; slot < 10; ++slot) {
        fake.random.queued = {slot};
        tipsWindow->changeTip();
        const QSize size = wrapped(box, box->text());
        EXPECT_LE(size.width(), box->width()) << slot;
        EXPECT_LE(size.height(), box->height()) << slot;
    }
}

// Beside the tip stands the creature on its first frame, as it greets.
TEST_F(Speech, TipsShowTheCreaturesStandingFrame) {
    // Equal cache keys mean that both share the same image data, which is stricter than equal
    // pixels.
    EXPECT_EQ(tipsWindow->findChild<platform::PictureBox*>("creaturePicture")->picture().cacheKey(),
              creatureWindow->framePicture(2).cacheKey());
}

TEST_F(Speech, BookButtonShowsTheClosedTipsInPlaceWithTheTipDrawnMeanwhile) {
    const QPoint place(tipsWindow->Left(), tipsWindow->Top());
    tipsWindow->QWidget::close();
    EXPECT_FALSE(tipsWindow->isVisible());
    // The tip is drawn at 10000. Queuing the 7 one millisecond before keeps earlier draws from
    // taking it.
    advanceTo(9999);
    fake.random.queued = {7};
    fake.clock.advance(1);
    EXPECT_EQ(state().TipIndex, 7);
    // The signal is emitted directly, without a mouse event. The same button opens the closed
    // window and, emitted again, closes it.
    emit panelControl<platform::SpeedButton>("tipsButton")->clicked();
    EXPECT_TRUE(tipsWindow->isVisible());
    EXPECT_EQ(QPoint(tipsWindow->Left(), tipsWindow->Top()), place);
    EXPECT_EQ(tipsWindow->findChild<QLabel*>("tipLabel")->text(),
              "Фрундик был создан на Delphi7 и анимирован в 3D max5");
    emit panelControl<platform::SpeedButton>("tipsButton")->clicked();
    EXPECT_FALSE(tipsWindow->isVisible());
}

}  // namespace
