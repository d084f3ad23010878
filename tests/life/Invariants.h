#pragma once

#include <QPoint>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "EventLog.h"
#include "LifeServices.h"
#include "VirtualClock.h"
#include "rules/CreatureState.h"
#include "rules/Levels.h"
#include "rules/Rhythm.h"

class ControlPanel;
class CreatureWindow;
class OptionsWindow;
class Program;
class SpeechBubble;
class TipsWindow;
namespace platform {
class Timer;
}

// What must hold of the live program after every instant of ticks and after every input: the state's
// codes and ranges, every timer's period, every window's size, place, opacity and colour key, and the
// meters changed only by the meter tick and the plus buttons. The first rule broken is kept as the
// failure, with its simulated time; later ones are not looked at.
class Invariants : public StepWatcher {
public:
    Invariants(Program& program, const LifeServices& services, const EventLog& log);

    void beforeStep() override;
    void afterStep() override;
    void beforeInput();
    void afterInput();

    // The window manager has put a framed window where it now is, as a drag of its caption bar would.
    void movedByUser(const QWidget* window);

    bool failed() const { return failure_.has_value(); }
    const std::string& failure() const { return *failure_; }

private:
    struct TimerRule {
        const char* name;
        const platform::Timer* timer;
        std::vector<int> periods;
        bool stopsForGood;  // once at 0, it stays there
    };
    static constexpr std::size_t kTimers = 18;
    // What an instant of ticks or an input started from.
    struct Frame {
        bool input;
        std::array<bool, kTimers> due;
        std::array<platform::Millis, kTimers> dueAt;
        rules::Levels levels;
        QPoint creature;
        bool bubbleShown;
        bool nested = false;       // instants ran inside this one, each checked on its own
        bool meterInside = false;  // a meter tick ran in an instant nested in this one
    };

    Frame snapshot(bool input) const;
    bool ran(const Frame& f, const platform::Timer& timer) const;
    std::size_t indexOf(const platform::Timer& timer) const;

    void checkAlways();
    void checkCodes();
    void checkTimers();
    void checkCharacter();
    void checkPanel();
    void checkOtherWindows();
    void checkMeters(const Frame& f, bool meterRan);
    void checkAfterTicks(const Frame& f);
    void checkBubblePlace(const Frame& f);
    void checkBubbleShown(const Frame& f);
    void followPanelMoves();
    template <typename Describe>
    void expect(bool holds, Describe&& what);

    const CreatureState& s_;
    const CreatureWindow* creatureWindow_;
    const ControlPanel* controlPanel_;
    const SpeechBubble* speechBubble_;
    const OptionsWindow* optionsWindow_;
    const TipsWindow* tipsWindow_;
    const LifeServices& services_;
    const EventLog& log_;
    std::array<TimerRule, kTimers> timers_;
    std::array<rules::TickPeriods, 6> rhythms_;
    std::vector<Frame> frames_;  // nested: a box open inside a handler lets time pass
    std::array<bool, kTimers> stoppedForGood_{};
    std::uint8_t animating_ = 0;
    std::uint8_t stealth_ = 0;
    std::optional<QPoint> panelAt_, optionsAt_, tipsAt_;
    std::optional<std::string> failure_;
};
