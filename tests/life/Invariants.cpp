/*
 * Watches a running program from outside and keeps the first broken rule as a text with its
 * simulated time. Before each tick instant or input a snapshot goes onto frames_; the matching
 * after-call takes it off and compares it with the present, then checks what must hold at any
 * moment. The frames form a stack because a handler can let time pass itself, so before- and
 * after-calls must pair up like brackets. Some checks also carry memory from one call to the next:
 * where the windows are expected, which timers have ended, and the last stealth and animation
 * flags.
 */
#include "Invariants.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <sstream>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "OptionsWindow.h"
#include "Program.h"
#include "SpeechBubble.h"
#include "TipsWindow.h"
#include "platform/Timer.h"
#include "platform/widgets/NeedBar.h"
#include "platform/widgets/SpeedButton.h"
#include "rules/Actions.h"
#include "rules/Clips.h"
#include "rules/Dock.h"
#include "rules/Rhythm.h"

namespace {

constexpr std::array<CareModeCode, 6> kCareModes{CareModeCode::Manual,    CareModeCode::Watch,
                                                 CareModeCode::SeekDrink, CareModeCode::SeekFood,
                                                 CareModeCode::SeekSleep, CareModeCode::SeekPlay};

template <typename List, typename T>
bool among(const List& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The creature is 72 pixels square. A click restarts a jump, whose first step carries it 30 pixels aside and
// 15 up before the turn at the screen's side can stop it, so clicks in a row take it at most that far past
// wherever it can still be clicked. Walking keeps it above the drift band's lower edge plus one drift step,
// or, where the edge snap pulls it down onto the work area's bottom at a jump's height, the jump's whole
// rise below that.
constexpr int kSide = 72;
constexpr int kJumpReach = 30;
constexpr int kBandBottom = 100 - 12 + 1;
constexpr int kJumpRise = 30;

// Takes the lower of the two limits on the screen, which is the larger number. With a height of
// 1080 and a work area whose last row is 1039, the band gives 1080 - 89 = 991 and the snap with a
// jump gives 1039 + 1 - 72 + 30 = 998, so 998 is the limit.
int lowestTop(const FakeScreen& screen) {
    return std::max(screen.height() - kBandBottom, screen.workArea().bottom() + 1 - kSide + kJumpRise);
}

// What one meter tick can do to a level, from the table of net changes.
struct Change {
    int least, most;
};
// Both ends are allowed: a hunger of 40 may stand anywhere from 37 to 50 after one tick.
constexpr Change kSleepChange{-6, 8}, kHungerChange{-3, 10}, kThirstChange{-5, 24}, kBoredomChange{-7, 15};

constexpr int kStealthOpacity = 150, kFaintCreature = 50, kOpaque = 255;
constexpr QPoint kStealthShift{40, 20};

QPoint docked(const FakeScreen& screen) {
    return {screen.width() - rules::kPanelDockedSize.Width,
            screen.height() - rules::kPanelDockedSize.Height - rules::kRoomBelowPanel};
}

// The place as the form itself holds it, not as Qt reports it; checkOtherWindows() compares the
// two for the frameless windows.
QPoint at(const platform::Form& form) {
    return {form.Left(), form.Top()};
}

template <typename Rows>
std::string listOf(const Rows& rows) {
    std::string out;
    for (int r : rows) {
        out += (out.empty() ? "" : ", ") + std::to_string(r);
    }
    return "{" + out + "}";
}

}  // namespace

// Keeps pointers into the program's windows and their timers, so the program must outlive this
// object while checks run.
Invariants::Invariants(Program& program, const LifeServices& services, const EventLog& log)
    : s_(program.State),
      creatureWindow_(&program.creatureWindow()),
      controlPanel_(&program.controlPanel()),
      speechBubble_(&program.speechBubble()),
      optionsWindow_(&program.optionsWindow()),
      tipsWindow_(&program.tipsWindow()),
      services_(services),
      log_(log) {
    const std::vector<int> characterPeriods{250, 200, 150, 100, 50, 10};
    const std::vector<int> meterPeriods{15000, 10000, 5000, 2500, 1000, 300};
    // Each row gives a timer, the periods it may have, and whether a period of 0 is final. The
    // complaint and bubble-hide timers list 0 too, but their last flag is false, so they may take
    // up another period afterwards.
    timers_ = {{
        {"CreatureWindow.stepTimer", &creatureWindow_->stepTimer, characterPeriods, false},
        {"CreatureWindow.walkAgainTimer", &creatureWindow_->walkAgainTimer, {50}, false},
        {"ControlPanel.meterTimer", &controlPanel_->meterTimer, meterPeriods, false},
        {"ControlPanel.jumpWatchTimer", &controlPanel_->jumpWatchTimer, {50}, false},
        {"ControlPanel.selfCareTimer", &controlPanel_->selfCareTimer, {50}, false},
        {"ControlPanel.deathTimer", &controlPanel_->deathTimer, {50, 0}, true},
        {"ControlPanel.dockTimer", &controlPanel_->dockTimer, {100, 0}, true},
        {"ControlPanel.bubbleFollowTimer", &controlPanel_->bubbleFollowTimer, {50}, false},
        {"ControlPanel.complaintTimer", &controlPanel_->complaintTimer, {50, 0}, false},
        {"ControlPanel.bubbleHideTimer", &controlPanel_->bubbleHideTimer, {0, 4000, 5000, 20000}, false},
        {"ControlPanel.complaintRestartTimer", &controlPanel_->complaintRestartTimer, {10000}, false},
        {"ControlPanel.chatterTimer", &controlPanel_->chatterTimer, {25000}, false},
        {"ControlPanel.fadeInTimer", &controlPanel_->fadeInTimer, {50, 0}, true},
        {"ControlPanel.rhythmTimer", &controlPanel_->rhythmTimer, {50}, false},
        {"ControlPanel.titleTimer", &controlPanel_->titleTimer, {155}, false},
        {"ControlPanel.chaseTimer", &controlPanel_->chaseTimer, {10}, false},
        {"OptionsWindow.previewTimer", &optionsWindow_->previewTimer, {155}, false},
        {"TipsWindow.tipTimer", &tipsWindow_->tipTimer, {10000}, false},
    }};
    for (int tempo = 1; tempo <= 6; ++tempo) {
        rhythms_[tempo - 1] = *rules::rhythmPeriods(tempo);
    }
    frames_.reserve(8);
    // The expected places of two windows are known from the start. The panel's is not set here: it
    // becomes known with a dock tick, a return from stealth or a move by the user.
    optionsAt_ = QPoint(333, 271);
    const FakeScreen& screen = services_.screen;
    tipsAt_ =
        QPoint(screen.width() - tipsWindow_->Width(), screen.height() - 163 - tipsWindow_->Height() - 25);
}

// Later breaches are dropped, since they may only follow from the first. what() is a callable
// rather than a string so that a rule that holds costs no text building.
template <typename Describe>
void Invariants::expect(bool holds, Describe&& what) {
    if (!holds && !failure_) {
        failure_ = formatTime(log_.time()) + ": " + what();
    }
}

// A rule and what to say if it is broken; the message is built only then, as the checks run at every tick.
#define RULE(holds, message) expect((holds), [&] { return std::string(message); })

// Gives the table's size for a timer that is not in it. ran() and checkBubbleShown() use the
// result as an index straight away, so they may be asked only about timers listed in the
// constructor.
std::size_t Invariants::indexOf(const platform::Timer& timer) const {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].timer == &timer) {
            return i;
        }
    }
    return timers_.size();
}

// The two empty members are filled by the loop; the other values are taken at once, before a
// handler can change them.
Invariants::Frame Invariants::snapshot(bool input) const {
    Frame f{input, {}, {}, controlPanel_->levels(), at(*creatureWindow_), speechBubble_->isVisible()};
    const platform::Millis now = services_.clock.now();
    for (std::size_t i = 0; i < kTimers; ++i) {
        // A timer due exactly now counts as due: at 1000 ms, one due at 1000 does and one due at
        // 1010 does not. The due time is stored even when it lies ahead, as ran() needs it to
        // notice a restart.
        f.due[i] = timers_[i].timer->running() && timers_[i].timer->dueAt() <= now;
        f.dueAt[i] = timers_[i].timer->dueAt();
    }
    return f;
}

// A timer ran in the instant if it was due at its start, or if its countdown was started afresh in it, as
// each delivery does (a sound that holds the thread can make one due halfway).
bool Invariants::ran(const Frame& f, const platform::Timer& timer) const {
    const std::size_t i = indexOf(timer);
    // Say an instant begins at 1000 with a timer due at 1020. Its flag is false, but if a 30 ms
    // sound brings it on, its due time moves away from 1020 and gives it away. A handler that
    // merely restarts the countdown therefore counts as a run as well.
    return f.due[i] || f.dueAt[i] != timer.dueAt();
}

void Invariants::beforeStep() {
    frames_.push_back(snapshot(false));
}

void Invariants::afterStep() {
    // The frame is taken off before anything else, so that back() below means the enclosing
    // instant or input.
    Frame f = std::move(frames_.back());
    frames_.pop_back();
    // A meter tick in a nested instant also lies between the outer frame's start and end, so it
    // has to count for the outer level comparison and be handed further out.
    const bool meterRan = ran(f, controlPanel_->meterTimer) || f.meterInside;
    if (!frames_.empty()) {
        frames_.back().nested = true;
        frames_.back().meterInside = frames_.back().meterInside || meterRan;
    }
    checkMeters(f, meterRan);
    // What ran in the instants inside is theirs; only the count of meter ticks adds up.
    if (!f.nested) {
        checkAfterTicks(f);
        checkBubbleShown(f);
    }
    checkAlways();
}

void Invariants::beforeInput() {
    frames_.push_back(snapshot(true));
}

void Invariants::afterInput() {
    Frame f = std::move(frames_.back());
    frames_.pop_back();
    // An input delivers no ticks itself. The meter can have run only in instants nested in it,
    // which meterInside reports.
    checkMeters(f, f.meterInside);
    // A say in an instant inside, while a box was open, was looked at there.
    if (!f.nested) {
        checkBubbleShown(f);
    }
    checkAlways();
}

// Call this after the window has moved and before afterInput(), whose checks compare against the
// new place. The creature and the bubble are ignored, because they have no remembered place here.
// The window must be a platform::Form, as the cast is not checked.
void Invariants::movedByUser(const QWidget* window) {
    const auto* form = static_cast<const platform::Form*>(window);
    if (window == controlPanel_) {
        panelAt_ = at(*form);
    } else if (window == optionsWindow_) {
        optionsAt_ = at(*form);
    } else if (window == tipsWindow_) {
        tipsAt_ = at(*form);
    }
}

// Judges each level by what happened between snapshot and now. The arrays of levels, changes and
// locks are matched by index, so a new level must take the same position in all three.
void Invariants::checkMeters(const Frame& f, bool meterRan) {
    const rules::Levels now = controlPanel_->levels();
    const std::array<std::pair<const char*, std::array<int, 2>>, 4> levels{{
        {"sleep", {f.levels.Sleep, now.Sleep}},
        {"hunger", {f.levels.Hunger, now.Hunger}},
        {"thirst", {f.levels.Thirst, now.Thirst}},
        {"boredom", {f.levels.Boredom, now.Boredom}},
    }};
    const std::array<Change, 4> changes{kSleepChange, kHungerChange, kThirstChange, kBoredomChange};
    const std::array<std::uint8_t, 4> locks{s_.LockSleep, s_.LockHunger, s_.LockThirst, s_.LockBoredom};
    // With a meter tick in a nested instant, the difference may be the sum of several ticks. The
    // limits for a single tick do not fit it, so such a frame passes without a level check.
    const bool oneTick = meterRan && !f.meterInside;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& [name, level] = levels[i];
        const int before = level[0], after = level[1];
        const auto changed = [&] {
            return std::string(name) + " level went from " + std::to_string(before) + " to " +
                   std::to_string(after);
        };
        // An input may leave a level alone or set it to 101: from 90 to 101 passes, from 90 to 95
        // does not.
        if (f.input && !meterRan) {
            expect(after == before || after == 101, [&] { return changed() + " on an input, not to 101"; });
        } else if (!meterRan) {
            expect(after == before, [&] { return changed() + " in an instant without the meter tick"; });
        } else if (oneTick && locks[i] == 1) {
            // The lock is read as it stands after the tick, not from the snapshot.
            expect(after == before, [&] { return changed() + " in a meter tick, though locked"; });
        } else if (oneTick) {
            expect(after - before >= changes[i].least && after - before <= changes[i].most,
                   [&] { return changed() + " in one meter tick"; });
        }
    }
}

// Holds only for an instant without others nested in it, since ran() could not tell whose tick
// moved a due time. It must come before checkAlways(), which relies on the panel place set here.
void Invariants::checkAfterTicks(const Frame& f) {
    if (ran(f, controlPanel_->rhythmTimer)) {
        const auto periods = rules::rhythmPeriods(s_.Tempo);
        // A Tempo without a row in the table gives no periods, which fails the rule before either
        // period is read.
        expect(periods && controlPanel_->meterTimer.Interval() == periods->meterMs &&
                   creatureWindow_->stepTimer.Interval() == periods->characterMs,
               [&] {
                   return "after the rhythm poll at Tempo " + std::to_string(s_.Tempo) + " the ticks are " +
                          std::to_string(controlPanel_->meterTimer.Interval()) + " and " +
                          std::to_string(creatureWindow_->stepTimer.Interval()) + " ms";
               });
    }
    if (ran(f, controlPanel_->dockTimer)) {
        panelAt_ = docked(services_.screen);
    }
    if (ran(f, controlPanel_->bubbleFollowTimer)) {
        checkBubblePlace(f);
    }
    if (ran(f, controlPanel_->chaseTimer) && s_.Chase == 1) {
        const bool chasing = s_.Action == ActionCode::ChaseRight || s_.Action == ActionCode::ChaseLeft ||
                             (s_.ChaseMode == 1 && s_.Action == ActionCode::Sleep);
        const int left = creatureWindow_->Left(), width = services_.screen.width();
        // A character step in the same instant may have turned the creature at a side after the
        // chase chose its action. On a screen 1920 wide, walking left is then accepted from beyond
        // 1720 and walking right from below 0.
        const bool turned = ran(f, creatureWindow_->stepTimer) &&
                            ((s_.Action == ActionCode::WalkLeft && left > width - 200) ||
                             (s_.Action == ActionCode::WalkRight && left < 0));
        expect(chasing || turned, [&] {
            return "after a chase tick in mode " + std::to_string(s_.ChaseMode) + " the action is " +
                   std::to_string(static_cast<int>(s_.Action));
        });
    }
}

// Where the creature stood at the instant's start or stands at its end: a follow tick or a say in it places
// the bubble beside one of the two.
void Invariants::checkBubblePlace(const Frame& f) {
    // The bubble's lower edge overlaps the creature by 20 pixels. For a creature at (500, 400) and
    // a bubble 177 high, the place is (552, 243).
    const auto follows = [this](QPoint creature) {
        return QPoint(creature.x() + 52, creature.y() - speechBubble_->Height() + 20);
    };
    const QPoint bubble = at(*speechBubble_);
    expect(bubble == follows(f.creature) || bubble == follows(at(*creatureWindow_)), [&] {
        return "the bubble stands at " + text(bubble) + " beside the creature at " +
               text(at(*creatureWindow_));
    });
}

// A say, which starts the hide timer's countdown afresh, brings the bubble up above the creature, not where
// the last follow tick left it; the bubble shown again on a restore from the task bar may lag one follow
// tick behind.
void Invariants::checkBubbleShown(const Frame& f) {
    const bool hideArmed =
        f.dueAt[indexOf(controlPanel_->bubbleHideTimer)] != controlPanel_->bubbleHideTimer.dueAt();
    // A bubble that was already up at the start is left out, as a say then need not have moved it.
    if (!f.bubbleShown && speechBubble_->isVisible() && hideArmed) {
        checkBubblePlace(f);
    }
}

void Invariants::checkAlways() {
    if (failure_) {
        return;
    }
    // Has to come first: it brings panelAt_ up to date with a stealth switch, and checkPanel()
    // would otherwise compare with the place before the switch.
    followPanelMoves();
    checkCodes();
    checkTimers();
    checkCharacter();
    checkPanel();
    checkOtherWindows();
}

void Invariants::checkCodes() {
    RULE(std::ranges::find(rules::kActionTable, s_.Action, &rules::ActionRow::action) !=
             rules::kActionTable.end(),
         "Action " + std::to_string(static_cast<int>(s_.Action)) + " is no action code");
    RULE(among(kCareModes, s_.CareMode),
         "CareMode " + std::to_string(static_cast<int>(s_.CareMode)) + " is no care mode");
    RULE(s_.Tempo >= 1 && s_.Tempo <= 6, "Tempo " + std::to_string(s_.Tempo));
    RULE(s_.TitleStep >= 1 && s_.TitleStep <= 7, "TitleStep " + std::to_string(s_.TitleStep));
    RULE(s_.PreviewStep >= 1 && s_.PreviewStep <= 7, "PreviewStep " + std::to_string(s_.PreviewStep));
    RULE(s_.JumpState <= 2, "JumpState " + std::to_string(s_.JumpState));
    RULE(s_.DriftCoin <= 1 && s_.JumpCoin <= 1, "a coin shows more than 1");
    RULE(s_.Chase <= 1 && s_.ChaseMode <= 2,
         "Chase " + std::to_string(s_.Chase) + " in mode " + std::to_string(s_.ChaseMode));
    // The rule goes one way only: a mode may remain after its chase, so Chase 0 in mode 2 passes,
    // while Chase 1 in mode 0 does not.
    RULE(s_.Chase == 0 || s_.ChaseMode != 0, "a chase without its mode");
    RULE(s_.StepX == 12 && s_.StepY == 12, "the walking steps changed");
    RULE(s_.SoundOn == 1, "SoundOn is " + std::to_string(s_.SoundOn));
    RULE(s_.Stealth <= 1 && s_.CareLatch <= 1, "a flag holds more than 1");
    // The flag may rise from 0 to 1 but not fall again; animating_ holds the value of the last
    // check.
    RULE(s_.Animating >= animating_ && s_.Animating <= 1, "Animating went back");
    animating_ = s_.Animating;
    // An action with no frame at step 0 has no clip, and then only the limit of 8 applies to
    // FrameStep. Otherwise the step must also have a frame in that action's clip.
    const bool hasClip = rules::clipStep(s_.Action, 0).frame.has_value();
    RULE(s_.FrameStep <= 8 && (!hasClip || rules::clipStep(s_.Action, s_.FrameStep).frame),
         "FrameStep " + std::to_string(s_.FrameStep) + " lies outside the clip of action " +
             std::to_string(static_cast<int>(s_.Action)));
    // The buttons are looked up by object name and used without a null test, so renaming one in
    // the panel must be followed here.
    const std::array<std::pair<const platform::SpeedButton*, std::uint8_t>, 4> locks{{
        {controlPanel_->findChild<platform::SpeedButton*>("sleepLock"), s_.LockSleep},
        {controlPanel_->findChild<platform::SpeedButton*>("hungerLock"), s_.LockHunger},
        {controlPanel_->findChild<platform::SpeedButton*>("thirstLock"), s_.LockThirst},
        {controlPanel_->findChild<platform::SpeedButton*>("boredomLock"), s_.LockBoredom},
    }};
    for (const auto& [button, lock] : locks) {
        RULE(button->isDown() == (lock == 1),
             button->objectName().toStdString() + " looks other than its lock " + std::to_string(lock));
    }
}

void Invariants::checkTimers() {
    for (std::size_t i = 0; i < kTimers; ++i) {
        const TimerRule& rule = timers_[i];
        const int period = rule.timer->Interval();
        RULE(among(rule.periods, period), std::string(rule.name) + " has the period " +
                                              std::to_string(period) + ", not one of " +
                                              listOf(rule.periods));
        if (rule.stopsForGood) {
            // The rule is tested before the mark is updated. Periods of 100, 0, 0 over three
            // checks pass; 100, 0, 100 fail at the third.
            RULE(period == 0 || !stoppedForGood_[i], std::string(rule.name) + " started again");
            stoppedForGood_[i] = stoppedForGood_[i] || period == 0;
        }
        const bool mayStop = rule.timer == &controlPanel_->titleTimer;
        RULE(mayStop || rule.timer->Enabled(), std::string(rule.name) + " was disabled");
    }
    // The loop above accepts each period by itself, so a meter period of one tempo beside a
    // character period of another would pass it. Here one tempo must give both.
    bool fromTable = false;
    for (int tempo = 1; tempo <= 6; ++tempo) {
        const auto periods = rules::rhythmPeriods(tempo);
        fromTable |= controlPanel_->meterTimer.Interval() == periods->meterMs &&
                     creatureWindow_->stepTimer.Interval() == periods->characterMs;
    }
    RULE(fromTable, "the meter and character ticks are at periods of two rhythms");
}

void Invariants::checkCharacter() {
    const FakeScreen& screen = services_.screen;
    const CreatureWindow& c = *creatureWindow_;
    RULE(c.Width() == kSide && c.Height() == kSide,
         "the creature's window is " + std::to_string(c.Width()) + " x " + std::to_string(c.Height()));
    // On a screen 1920 wide the left edge may lie from -102 to 1950. The top has the same lower
    // limit, and lowestTop() gives the other.
    RULE(c.Left() >= -kSide - kJumpReach && c.Left() <= screen.width() + kJumpReach &&
             c.Top() >= -kSide - kJumpReach && c.Top() <= lowestTop(screen),
         "the creature is at " + text(at(c)) + " on a screen of " + std::to_string(screen.width()) + " x " +
             std::to_string(screen.height()));
    // A death timer whose period has become 0 is taken as the sign of death. From then on three
    // opacities are accepted whatever Stealth says; before it, Stealth decides the exact one.
    const bool dead = controlPanel_->deathTimer.Interval() == 0;
    const int opacity = c.AlphaBlendValue();
    RULE(dead ? among(std::array{0, kFaintCreature, kOpaque}, opacity)
              : opacity == (s_.Stealth == 1 ? kFaintCreature : kOpaque),
         "the creature's opacity is " + std::to_string(opacity));
    RULE(c.TransparentColor(), "the creature's window lost its colour key");
}

void Invariants::followPanelMoves() {
    // Only a change of Stealth moves the expected place, so the shift is applied once per switch.
    // Entering takes a panel expected at (100, 100) to (140, 120); leaving puts it at the docked
    // place, wherever it was before. An unknown place stays unknown on entering.
    if (s_.Stealth == stealth_) {
        return;
    }
    stealth_ = s_.Stealth;
    if (s_.Stealth == 0) {
        panelAt_ = docked(services_.screen);
    } else if (panelAt_) {
        *panelAt_ += kStealthShift;
    }
}

void Invariants::checkPanel() {
    const ControlPanel& p = *controlPanel_;
    const bool stealth = s_.Stealth == 1;
    // Frame, collapse button and stealth button must agree with the flag. isHidden() asks about
    // the button itself, whereas isVisible() would also be false when the panel is hidden.
    RULE(stealth == (p.frame() == platform::Form::Frame::None) &&
             stealth == p.findChild<QPushButton*>("collapseButton")->isHidden() &&
             p.findChild<QPushButton*>("stealthButton")->x() == (stealth ? 0 : 40),
         "the panel is half in stealth mode");
    const QSize size(p.Width(), p.Height());
    // Outside stealth, width and height are checked separately, so either width may go with either
    // height.
    RULE(stealth ? size == QSize(41, 25)
                 : among(std::array{262, rules::kPanelDockedSize.Width}, size.width()) &&
                       among(std::array{163, 47}, size.height()),
         "the panel is " + std::to_string(size.width()) + " x " + std::to_string(size.height()));
    const int opacity = p.AlphaBlendValue();
    // Steps of 20 up to 240 are accepted beside the two fixed values, neither of which is a
    // multiple of 20: 100 passes, 110 does not.
    RULE(opacity == kOpaque || opacity == kStealthOpacity || (opacity % 20 == 0 && opacity <= 240),
         "the panel's opacity is " + std::to_string(opacity));
    RULE(!panelAt_ || at(p) == *panelAt_,
         "the panel is at " + text(at(p)) + ", not at " + text(panelAt_.value_or(QPoint())));
    RULE(!stealth || tipsWindow_->isHidden(), "the tips window is shown in stealth mode");
}

void Invariants::checkOtherWindows() {
    const OptionsWindow& o = *optionsWindow_;
    RULE(o.ClientWidth() == 461 && o.ClientHeight() == 180, "the options window changed its size");
    RULE(among(std::array{225, kOpaque}, o.AlphaBlendValue()),
         "the options window's opacity is " + std::to_string(o.AlphaBlendValue()));
    // Only movedByUser() changes this expected place after construction, so a move by the program
    // itself breaks the rule.
    RULE(at(o) == *optionsAt_, "the options window is at " + text(at(o)));

    const SpeechBubble& b = *speechBubble_;
    RULE(b.ClientWidth() == 193 && b.ClientHeight() == 177, "the bubble changed its size");
    RULE(b.TransparentColor(), "the bubble lost its colour key");
    // Whoever speaks shows the words at once, shown or hidden.
    RULE(b.words().toStdString() == s_.Speech,
         "the bubble says \"" + b.words().toStdString() + "\", not \"" + s_.Speech + "\"");

    const TipsWindow& t = *tipsWindow_;
    RULE(t.ClientWidth() == 217 && t.ClientHeight() == 118, "the tips window changed its size");
    RULE(among(std::array{235, kOpaque}, t.AlphaBlendValue()),
         "the tips window's opacity is " + std::to_string(t.AlphaBlendValue()));
    RULE(at(t) == *tipsAt_, "the tips window is at " + text(at(t)) + ", not " + text(*tipsAt_));

    // The key may be on or off, as long as the three windows agree; two comparisons are enough for
    // that.
    RULE(controlPanel_->TransparentColor() == o.TransparentColor() &&
             o.TransparentColor() == t.TransparentColor(),
         "the cream colour key is on in some of the three windows only");
    // A framed window's outer geometry is what the window manager last said of its frame; without a frame
    // there is nothing to wait for.
    for (const platform::Form* form :
         std::initializer_list<const platform::Form*>{creatureWindow_, controlPanel_, speechBubble_}) {
        // Hidden windows pass, and so does the panel while it has a frame. For the others Qt's
        // geometry must match the form's own numbers in both place and size.
        RULE(!form->isVisible() || form->frame() != platform::Form::Frame::None ||
                 form->frameGeometry() == QRect(form->Left(), form->Top(), form->Width(), form->Height()),
             form->objectName().toStdString() + " stands at " + text(form->frameGeometry().topLeft()) + ", " +
                 std::to_string(form->frameGeometry().width()) + " x " +
                 std::to_string(form->frameGeometry().height()) + ", not where the program thinks");
    }
}
