/*
 * Plays a random user against the whole program in virtual time and stops at the first thing found
 * wrong. The constructor draws the surroundings, starts the program, then hooks itself to the
 * clock, so that the checks and the state trace follow every step. The main loop alternates
 * absences with bursts of inputs; both move time on through the same chunked routine, which lets
 * Qt's events out and checks boxes, warnings and windows. All chance comes from one dice object,
 * so the order and number of draws are part of what a seed replays. Failures come from two
 * sources, the rule checker and this class, and are read through one accessor, where an empty
 * string means none.
 */
#include "Life.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <sstream>
#include <utility>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "OptionsWindow.h"
#include "SpeechBubble.h"
#include "TipsWindow.h"
#include "Warnings.h"
#include "platform/Autostart.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/SpeedButton.h"
#include "rules/Death.h"

namespace {

struct Screen {
    QSize size;
    int taskBar;  // 0: none; otherwise its height, at the bottom
};

// Between the window and the screen's edge, enough room for every window of the pet.
constexpr std::array<QSize, 5> kScreens{{{800, 600}, {1024, 768}, {1280, 1024}, {1366, 768}, {1920, 1080}}};
constexpr std::array<platform::Millis, 4> kSoundLengths{0, 300, 1500, 4000};
// Exclusive upper bound: a box stays open for 0 to 89999 ms, drawn once for the whole life.
constexpr platform::Millis kLongestBox = 90 * 1000;
// The exit and the close of the panel end the life: the user gives them seldom, so that lives are long.
constexpr int kRareOdds = 40;
// Time passes in chunks, each followed by the queued calls that the message loop would make at once (the
// task-bar entry's, say); the rest of Qt's events, repaints above all, go out after each input, after a
// window is shown or hidden, and at least every kSettleEvery.
constexpr platform::Millis kChunk = 100;
// The least x and y that moveByFrame gives a window.
constexpr int kOffscreenFrame = 2;
// One life in this many begins with all four needs locked.
constexpr int kFreezingUsers = 8;
constexpr platform::Millis kSettleEvery = 10 * 1000;

}  // namespace

// The constructor also hands this order to the pointer as the stacking order, topmost first, so a
// change here changes which window a click hits where two overlap. The pointers are null until the
// constructor has started the program.
std::vector<platform::Form*> Life::forms() const {
    return {optionsWindow_, controlPanel_, tipsWindow_, creatureWindow_, speechBubble_};
}

// Finds the frame by cache key, which copies of one picture share, so no pixels are compared. A
// picture with equal pixels but made separately would not match.
int Life::frameShown() const {
    const qint64 shown = creatureWindow_->findChild<platform::PictureBox*>("display")->picture().cacheKey();
    for (int n = CreatureWindow::kFirstFrame; n <= CreatureWindow::kLastFrame; ++n) {
        if (creatureWindow_->framePicture(n).cacheKey() == shown) {
            return n;
        }
    }
    return 0;
}

// Members are initialised in the order they are declared: services_ needs dice_ for its seed, and
// pointer_ needs the cursor inside services_. Each draw here shifts all later ones, so adding or
// moving one gives every seed another life.
Life::Life(platform::SystemRandom& dice, EventLog& log, AutostartPlace& autostart, platform::Millis before,
           const LifeOptions& options)
    : dice_(dice),
      log_(log),
      autostart_(autostart),
      options_(options),
      services_(static_cast<std::uint32_t>(dice.draw(INT_MAX))),
      pointer_(services_.cursor) {
    // Checking wins over skipping: with idleChecked set, idleSkipping is not looked at.
    if (options.idleChecked) {
        services_.scheduler.checkIdleTicks(look_,
                                           [this](const std::string& timer, const std::string& change) {
                                               fail(timer + " ticked while idle and changed\n" + change);
                                           });
    } else {
        services_.scheduler.setIdleSkipping(options.idleSkipping);
    }
    const QSize screen = kScreens[roll(kScreens.size())];
    services_.screen.size = screen;
    // Half of the lives have no task bar and keep the screen's default work area; the others lose
    // 24 to 48 pixels at the bottom. On 1024 x 768 with a bar of 40, the work area is 1024 x 728.
    const int taskBar = roll(2) == 0 ? 0 : between(24, 48);
    if (taskBar != 0) {
        services_.screen.work = QRect(0, 0, screen.width(), screen.height() - taskBar);
    }
    services_.sound.lengthMs = kSoundLengths[roll(kSoundLengths.size())];
    services_.dialogs.openMs = roll(kLongestBox);
    // The clock goes to the log before the first line is added, so that this line too carries the
    // simulated time.
    log_.setClock(&services_.clock, before);
    log_.add("a new life on a " + std::to_string(screen.width()) + " x " + std::to_string(screen.height()) +
             " screen, task bar " + std::to_string(taskBar) + ", sounds of " +
             std::to_string(services_.sound.lengthMs) + " ms, boxes open " +
             std::to_string(services_.dialogs.openMs) + " ms");

    program_ = std::make_unique<Program>(services_.services);
    look_.watch(program_->State);
    program_->showMainWindow();
    creatureWindow_ = &program_->creatureWindow();
    controlPanel_ = &program_->controlPanel();
    speechBubble_ = &program_->speechBubble();
    optionsWindow_ = &program_->optionsWindow();
    tipsWindow_ = &program_->tipsWindow();
    invariants_ = std::make_unique<Invariants>(*program_, services_, log_);
    // Comes after the invariants are built, because beforeStep and afterStep use them without a
    // null check.
    services_.clock.watch(this);
    std::vector<QWidget*> topmostFirst;
    for (platform::Form* f : forms()) {
        topmostFirst.push_back(f);
    }
    pointer_.setWindows(std::move(topmostFirst));
    for (platform::Form* f : forms()) {
        f->installEventFilter(&shownOrHidden_);
    }
}

void Life::beforeStep() {
    invariants_->beforeStep();
}

// The checks run before the state is written. A step that breaks a rule still gets its line in the
// trace.
void Life::afterStep() {
    invariants_->afterStep();
    recordState();
}

// Only changes are written, so a run that wakes up for ticks that change nothing writes the same lines.
void Life::recordState() {
    // Without a stream the description is not even built, which matters because this runs after
    // every step.
    if (!options_.states) {
        return;
    }
    std::string state = describe();
    if (state == lastState_) {
        return;
    }
    // Kept with its line breaks, as describe() gives it; the copy changed below would never
    // compare equal. The semicolons put a state on one line of the trace.
    lastState_ = state;
    std::replace(state.begin(), state.end(), '\n', ';');
    *options_.states << formatTime(log_.time()) << "  state: " << state << '\n';
}

bool Life::ShownOrHidden::eventFilter(QObject*, QEvent* event) {
    // Once set, the flag stays until settle() clears it, so several windows shown in one chunk
    // cost one settling. Returning false lets the event go on to its window.
    seen = seen || event->type() == QEvent::Show || event->type() == QEvent::Hide;
    return false;
}

// The clock lets go of this object first, so that a step during the teardown cannot reach
// invariants that are gone. The invariants refer to the program's state and go before the program,
// which in turn ends while its services still exist.
Life::~Life() {
    services_.clock.watch(nullptr);
    invariants_.reset();
    program_.reset();
}

// The failure is tested first, so a life that breaks a rule in its last step counts as failed and
// not as closed or out of time. As presentFor starts at 0, the user is away first.
Life::End Life::run(const QEventLoop& loop, platform::Millis length) {
    loop_ = &loop;
    int presentFor = 0;
    // Now and then a user freezes every need first, and the pet lives on for days but for clicks that
    // unlock them again: one program's long run.
    if (roll(kFreezingUsers) == 0) {
        freezeEveryNeed();
    }
    for (;;) {
        if (!failure().empty()) {
            return End::Failed;
        }
        if (!loop.isRunning()) {
            return End::Closed;
        }
        if (services_.clock.now() >= length) {
            return End::TimeUp;
        }
        const platform::Millis left = length - services_.clock.now();
        if (presentFor > 0) {
            input();
            --presentFor;
            // Mostly quick, now and then a pause to watch.
            const int kind = roll(20);
            // Out of 20 draws, 14 give a gap of 20 to 700 ms, 5 give 0.7 to 5 seconds and 1 gives
            // 5 to 60 seconds.
            pass(std::min<platform::Millis>(left, kind < 14   ? between(20, 700)
                                                  : kind < 19 ? between(700, 5000)
                                                              : between(5000, 60000)));
        } else {
            // Away from ten seconds to eight hours, as often for minutes as for hours.
            const double share = roll(1001) / 1000.0;
            // The exponent is drawn evenly, not the time: share 0 gives 10 seconds, 0.5 about 9
            // minutes (10 s times the root of 2880, some 53.7) and 1 gives 28800 seconds, eight
            // hours. An even draw of the time itself would make nearly every absence hours long.
            const auto away = static_cast<platform::Millis>(10000 * std::pow(2880.0, share));
            log_.add("the user is away for " + formatTime(away));
            pass(std::min(left, away));
            presentFor = between(20, 400);
        }
    }
}

// A rule broken in the invariants hides a failure noted here, even an earlier one. The optional
// behind invariants_->failure() holds a value only once failed() is true, hence the test.
const std::string& Life::failure() const {
    return invariants_->failed() ? invariants_->failure() : failure_;
}

// Keeps the first failure with its simulated time and drops later ones, which may just follow from
// it. It does not stop anything by itself: pass() and run() look at failure() and end.
void Life::fail(const std::string& what) {
    if (failure_.empty()) {
        failure_ = formatTime(log_.time()) + ": " + what;
    }
}

// Moves time on by ms, or less if the program asks the loop to end or a failure turns up; both are
// looked at between chunks. 250 ms go as 100, 100 and 50.
void Life::pass(platform::Millis ms) {
    platform::Millis sinceSettled = 0;
    while (ms > 0 && loop_->isRunning() && failure().empty()) {
        const platform::Millis chunk = std::min(ms, kChunk);
        services_.clock.advance(chunk);
        // Sends queued calls only, for all receivers; other posted events wait for settle().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        ms -= chunk;
        if ((sinceSettled += chunk) >= kSettleEvery || shownOrHidden_.seen) {
            settle();
            checkAfterSettling();
            sinceSettled = 0;
        }
    }
    // Runs even if the last chunk has just settled, so that the caller finds no event pending from
    // the time that passed, also after an early stop.
    settle();
    checkAfterSettling();
}

// What the message loop does between two inputs: posted events, queued calls, repaints.
void Life::settle() {
    // The second round takes what handlers in the first one posted and left waiting. The flag is
    // cleared after both, so a window shown or hidden while they ran does not ask for another
    // settling.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    shownOrHidden_.seen = false;
}

// One input: the invariants take their starting point, one action runs, its events go out, and
// only then is the result judged and recorded. An action that finds nothing to act on, such as a
// move with no framed window, still counts as an input.
void Life::input() {
    ++inputs_;
    invariants_->beforeInput();
    // Read once before the weights are set. While minimised, restoring has 40 chances in 131;
    // otherwise its weight is 0 and the total is 91.
    const bool minimised = services_.app.minimized();
    const std::array<std::pair<int, std::function<void()>>, 11> choices{{
        {minimised ? 40 : 0, [&] { restoreFromTaskBar(); }},
        {30, [&] { click(onAControl().value_or(anywhere())); }},
        {30, [&] { hover(onAControl().value_or(anywhere())); }},
        {10, [&] { stroll(onAControl().value_or(anywhere())); }},
        {4, [&] { drag(onAControl().value_or(anywhere()), onAControl().value_or(anywhere())); }},
        {3,
         [&] {
             const QPoint p = onAControl().value_or(anywhere());
             log_.add("double-click " + pointer_.describe(p) + " at " + text(p));
             pointer_.doubleClick(p);
         }},
        {8, [&] { hover(anywhere()); }},
        {3,
         [&] {
             if (platform::Form* w = framedWindow()) {
                 moveByFrame(*w);
             }
         }},
        {1,
         [&] {
             // Another window closes whenever this is picked; for the panel, 39 times out of 40
             // nothing happens.
             if (platform::Form* w = framedWindow(); w && rarely(w == controlPanel_)) {
                 closeByFrame(*w);
             }
         }},
        {1, [&] { switchAutostartPlace(); }},
        {1,
         [&] {
             if (platform::Form* w = framedWindow()) {
                 minimiseByFrame(*w);
             }
         }},
    }};
    int total = 0;
    for (const auto& c : choices) {
        total += c.first;
    }
    // Walks the weights, taking each off the pick until it falls inside one. With the pet not
    // minimised a pick of 65 passes the restore (0), the click (leaving 35) and the hover (leaving
    // 5), and 5 is below 10, so the user strolls. A weight of 0 can't be chosen, as the pick is
    // never negative.
    int pick = roll(total);
    for (const auto& [weight, act] : choices) {
        if (pick < weight) {
            act();
            break;
        }
        pick -= weight;
    }
    settle();
    invariants_->afterInput();
    recordState();
    checkAfterSettling();
}

// The braces fix the order of the two draws, x first. Callers pass this to value_or, which
// evaluates it even when a control was found, so both draws are spent either way.
QPoint Life::anywhere() {
    return {roll(services_.screen.width()), roll(services_.screen.height())};
}

// A shown control of a shown window, or the window's background, each as likely as any other, and a point
// on it; what the point hits in the end is up to the windows over it and the window's shape.
std::optional<QPoint> Life::onAControl() {
    std::vector<QWidget*> shown;
    for (platform::Form* f : forms()) {
        if (f->onScreen()) {
            shown.push_back(f);
        }
    }
    // No window is on the screen, as when the pet is minimised; callers then take any point of the
    // screen.
    if (shown.empty()) {
        return std::nullopt;
    }
    // Draws again, from the window on, each time the exit button comes up and rarely() refuses it.
    // The list of controls starts with the window itself, so it is never empty.
    for (;;) {
        QWidget* window = shown[roll(static_cast<int>(shown.size()))];
        std::vector<QWidget*> controls{window};
        for (QWidget* c : window->findChildren<QWidget*>()) {
            // Children that are windows of their own are left out; they would be counted under the
            // wrong window.
            if (c->isVisible() && !c->isWindow()) {
                controls.push_back(c);
            }
        }
        QWidget* control = controls[roll(static_cast<int>(controls.size()))];
        if (rarely(control == controlPanel_->findChild<QPushButton*>("exitButton"))) {
            return control->mapToGlobal(QPoint(roll(control->width()), roll(control->height())));
        }
    }
}

// The die is thrown only for an input that would end the life; others pass without a draw.
bool Life::rarely(bool endsTheLife) {
    return !endsTheLife || roll(kRareOdds) == 0;
}

platform::Form* Life::framedWindow() {
    std::vector<platform::Form*> framed;
    for (platform::Form* f : forms()) {
        if (f->onScreen() && f->frame() != platform::Form::Frame::None) {
            framed.push_back(f);
        }
    }
    // Null when no framed window is on the screen, and then nothing is drawn.
    return framed.empty() ? nullptr : framed[roll(static_cast<int>(framed.size()))];
}

// Clicks the middle of each of the four locks as a user would, through the pointer, so a window
// lying over a lock would get the click instead. Each click is framed for the invariants as an
// input of its own, but inputs_ does not count it.
void Life::freezeEveryNeed() {
    for (const platform::SpeedButton* lock :
         {controlPanel_->findChild<platform::SpeedButton*>("sleepLock"),
          controlPanel_->findChild<platform::SpeedButton*>("hungerLock"),
          controlPanel_->findChild<platform::SpeedButton*>("thirstLock"),
          controlPanel_->findChild<platform::SpeedButton*>("boredomLock")}) {
        invariants_->beforeInput();
        click(lock->mapToGlobal(lock->rect().center()));
        settle();
        invariants_->afterInput();
        recordState();
    }
}

// The line is written before the press, so that it precedes whatever the press sets off and names
// what lay under the point at that moment.
void Life::click(QPoint p) {
    log_.add("click " + pointer_.describe(p) + " at " + text(p));
    pointer_.press(p);
    pointer_.release(p);
}

void Life::hover(QPoint p) {
    log_.add("hover " + pointer_.describe(p) + " at " + text(p));
    pointer_.moveTo(p);
}

void Life::stroll(QPoint to) {
    const QPoint from = services_.cursor.at;
    const int steps = between(3, 15);
    log_.add("stroll from " + text(from) + " to " + pointer_.describe(to) + " at " + text(to));
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last step land exactly on the goal. From 0,0 to
        // 100,40 in 4 steps the pointer visits 25,10, then 50,20, 75,30 and 100,40.
        pointer_.moveTo(from + (to - from) * i / steps);
    }
}

void Life::drag(QPoint from, QPoint to) {
    log_.add("drag from " + pointer_.describe(from) + " at " + text(from) + " to " + text(to));
    pointer_.press(from);
    const int steps = between(2, 8);
    for (int i = 1; i <= steps; ++i) {
        pointer_.moveTo(from + (to - from) * i / steps);
    }
    pointer_.release(to);
}

// At least half of the window's width stays on the screen, and its top at least 30 pixels above
// the bottom edge. On a screen 1024 wide, a window 300 wide gets an x from 2 to 874.
void Life::moveByFrame(platform::Form& window) {
    // Anywhere but off the screen's left or top edge, where Qt's offscreen platform nudges a framed
    // window back by its frame's width each time it is placed.
    const QPoint to(between(kOffscreenFrame, services_.screen.width() - window.Width() / 2),
                    between(kOffscreenFrame, services_.screen.height() - 30));
    log_.add("the window manager moves " + window.objectName().toStdString() + " to " + text(to));
    window.move(to);
    // The window manager has the last word on where the frame goes.
    settle();
    // Told after the settling, so that the invariants take the place where the window ended up,
    // which need not be the one asked for. Without this call the move would look like the
    // program's own.
    invariants_->movedByUser(&window);
}

void Life::closeByFrame(platform::Form& window) {
    log_.add("the window manager closes " + window.objectName().toStdString());
    // Named with its class so that Qt's close runs, whatever Form declares; it sends the window a
    // close event, which the window may refuse.
    window.QWidget::close();
}

// The window manager's minimise, which Qt records in the window's state.
void Life::minimiseByFrame(platform::Form& window) {
    log_.add("the window manager minimises " + window.objectName().toStdString());
    // Adds the flag to the others, so that a maximised window, say, keeps that state as well.
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
}

void Life::restoreFromTaskBar() {
    log_.add("restore from the task bar");
    // As the window manager tells it: the main window's state changes, nothing is shown by the program.
    controlPanel_->setWindowState(controlPanel_->windowState() & ~Qt::WindowMinimized);
    // Makes the next checkAfterSettling() look for windows that stayed minimised.
    restored_ = true;
}

// Flips between the two conditions. While the place is blocked, checkAfterSettling() accepts the
// two autostart error messages; at other times any error box is a failure.
void Life::switchAutostartPlace() {
    if (autostart_.blocked()) {
        log_.add("the autostart folder comes back");
        autostart_.unblock();
    } else {
        log_.add("a file takes the autostart folder's place");
        autostart_.block();
    }
}

// Expects settle() to have run just before, so that the windows' states are final. All checks run
// even after one fails, but fail() keeps the first, so their order decides which is reported.
void Life::checkAfterSettling() {
    if (!firstWarning().empty()) {
        fail("Qt warns: " + firstWarning());
    }
    const std::vector<ShownBox>& shown = services_.dialogs.shown;
    // boxesSeen_ outlives the call, so each box is logged and judged once, in the order shown.
    for (; boxesSeen_ < shown.size(); ++boxesSeen_) {
        const ShownBox& box = shown[boxesSeen_];
        const std::string said = box.text.toStdString();
        log_.add((box.error ? "error box: " : "message box: ") + said);
        if (box.error) {
            const bool expected =
                autostart_.blocked() && (said == std::string(platform::kCannotCreatePlace) + '.' ||
                                         said == std::string(platform::kCannotWriteSetting) + '.');
            if (!expected) {
                fail("an error box says \"" + said + "\"");
            }
            continue;
        }
        const bool farewell = said == rules::kHungerFarewell || said == rules::kBoredomFarewell ||
                              said == rules::kThirstFarewell;
        // Error boxes do not count here. After an error box and a farewell, the farewell is still
        // the first message; another farewell after it fails, since a pet dies once.
        const bool first = std::none_of(shown.begin(), shown.begin() + static_cast<long>(boxesSeen_),
                                        [](const ShownBox& b) { return !b.error; });
        if (!farewell || !first) {
            fail("a box says \"" + said + "\"" + (first ? "" : " after a farewell"));
        }
    }
    if (const std::string problem = autostart_.problem(); !problem.empty()) {
        fail(problem);
    }
    const bool minimised = services_.app.minimized();
    // Reads the flag and clears it, so that one restore is checked in one settling and a later
    // minimise is not held against it.
    const bool restored = std::exchange(restored_, false);
    for (const platform::Form* f : forms()) {
        // The panel stays as its task-bar entry, minimised.
        if (minimised && f->onScreen()) {
            fail(f->objectName().toStdString() + " is on the screen while the pet is minimised");
        }
        if (restored && f->isVisible() && f->isMinimized()) {
            fail(f->objectName().toStdString() + " stays minimised after a restore from the task bar");
        }
    }
    // The panel's minimise is the whole pet's.
    if (!minimised && controlPanel_->isMinimized()) {
        fail("the panel is minimised while the pet is not");
    }
}

// Serves both the failure report and the state trace, where any difference in this text makes a
// new line. The counts of sounds and boxes are in it so that one more of either shows as a change.
// The int casts print a field as a number even if it is a byte, which a stream would write as a
// character.
std::string Life::describe() const {
    const CreatureState& s = program_->State;
    const rules::Levels l = controlPanel_->levels();
    std::ostringstream out;
    out << "State: Action " << int(s.Action) << ", FrameStep " << int(s.FrameStep) << ", Animating "
        << int(s.Animating) << ", DriftCoin " << int(s.DriftCoin) << ", steps " << s.StepX << " " << s.StepY
        << ", JumpState " << int(s.JumpState) << " coin " << int(s.JumpCoin) << ", Chase " << int(s.Chase)
        << " mode " << int(s.ChaseMode) << " to " << s.CursorPos.X << " " << s.CursorPos.Y << ", CareMode "
        << int(s.CareMode) << ", CareLatch " << int(s.CareLatch) << ", MenuPick " << int(s.MenuPick)
        << ", Tempo " << s.Tempo << ", Stealth " << int(s.Stealth) << ", TitleStep " << int(s.TitleStep)
        << ", PreviewStep " << s.PreviewStep << ", SoundOn " << int(s.SoundOn) << ", PhraseIndex "
        << int(s.PhraseIndex) << ", TipIndex " << int(s.TipIndex) << ", Speech \"" << s.Speech << "\"\n"
        << "Levels: sleep " << l.Sleep << ", hunger " << l.Hunger << ", thirst " << l.Thirst << ", boredom "
        << l.Boredom << "; locks " << int(s.LockSleep) << int(s.LockHunger) << int(s.LockThirst)
        << int(s.LockBoredom) << "\n"
        << "Screen " << services_.screen.width() << " x " << services_.screen.height() << ", cursor at "
        << text(services_.cursor.at) << "\n"
        << "Frame " << frameShown() << " shown, the bubble says \"" << speechBubble_->words().toStdString()
        << "\", the panel's caption \"" << controlPanel_->windowTitle().toStdString() << "\", "
        << services_.sound.played.size() << " sounds played, " << services_.dialogs.shown.size()
        << " boxes shown\n";
    for (const platform::Form* f : forms()) {
        out << "  " << f->objectName().toStdString() << (f->isVisible() ? " shown" : " hidden") << " at "
            << text(QPoint(f->Left(), f->Top())) << ", " << f->Width() << " x " << f->Height() << ", opacity "
            << f->AlphaBlendValue() << (f->TransparentColor() ? ", keyed" : "") << "\n";
    }
    return out.str();
}
