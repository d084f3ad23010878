#pragma once

#include <QEventLoop>
#include <QPoint>
#include <memory>
#include <optional>
#include <string>

#include "AutostartPlace.h"
#include "EventLog.h"
#include "Invariants.h"
#include "LifeOptions.h"
#include "LifeServices.h"
#include "Pointer.h"
#include "Program.h"
#include "ProgramLook.h"
#include "platform/Form.h"
#include "platform/SystemRandom.h"

class ControlPanel;
class CreatureWindow;
class OptionsWindow;
class SpeechBubble;
class TipsWindow;

// One life of the pet, from its start to its end (a death, the exit, a close) or to the end of the run's
// time: the whole program in virtual time, used by a user who comes and goes. While present, the user
// clicks, hovers, strolls and drags over whatever control of whatever window is shown, moves windows by
// their frames, closes them and brings the pet back from the task bar; then leaves it alone for a while.
class Life : private StepWatcher {
public:
    enum class End { TimeUp, Closed, Failed };

    Life(platform::SystemRandom& dice, EventLog& log, AutostartPlace& autostart, platform::Millis before,
         const LifeOptions& options);
    ~Life() override;

    // Runs inside the application's message loop until the program has asked it to end or until length
    // has passed.
    End run(const QEventLoop& loop, platform::Millis length);

    platform::Millis lived() const { return services_.clock.now(); }
    int inputs() const { return inputs_; }
    const std::vector<ShownBox>& boxes() const { return services_.dialogs.shown; }
    const std::string& failure() const;
    // The state and the windows, for the report of a failure.
    std::string describe() const;

private:
    int roll(int n) { return dice_.draw(n); }
    int between(int least, int most) { return least + roll(most - least + 1); }

    void beforeStep() override;
    void afterStep() override;
    void recordState();

    void input();
    void pass(platform::Millis ms);
    void settle();
    void fail(const std::string& what);
    void checkAfterSettling();

    QPoint anywhere();
    std::optional<QPoint> onAControl();
    platform::Form* framedWindow();
    // True, but only once in a while for an input that would end the life.
    bool rarely(bool endsTheLife);

    // The program's windows, in the order the checks go through them.
    std::vector<platform::Form*> forms() const;
    // The frame of the store that the character window shows; 0 for another picture.
    int frameShown() const;

    void freezeEveryNeed();
    void click(QPoint p);
    void hover(QPoint p);
    void stroll(QPoint to);
    void drag(QPoint from, QPoint to);
    void moveByFrame(platform::Form& window);
    void closeByFrame(platform::Form& window);
    void minimiseByFrame(platform::Form& window);
    void restoreFromTaskBar();
    void switchAutostartPlace();

    // Notes that one of the pet's windows was shown or hidden: Qt's window-system events about it must go out
    // before time goes on, or they come late and put the window back where it stood then.
    class ShownOrHidden : public QObject {
    public:
        bool seen = false;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override;
    };

    platform::SystemRandom& dice_;
    EventLog& log_;
    AutostartPlace& autostart_;
    LifeOptions options_;
    std::string lastState_;
    const QEventLoop* loop_ = nullptr;
    LifeServices services_;
    ShownOrHidden shownOrHidden_;
    ProgramLook look_;
    std::unique_ptr<Program> program_;
    // Its windows, while it lives.
    CreatureWindow* creatureWindow_ = nullptr;
    ControlPanel* controlPanel_ = nullptr;
    SpeechBubble* speechBubble_ = nullptr;
    OptionsWindow* optionsWindow_ = nullptr;
    TipsWindow* tipsWindow_ = nullptr;
    std::unique_ptr<Invariants> invariants_;
    Pointer pointer_;
    std::size_t boxesSeen_ = 0;
    bool restored_ = false;  // from the task bar, since the last check
    int inputs_ = 0;
    std::string failure_;
};
