#pragma once

#include "CreatureState.h"
#include "Form.h"
#include "Timer.h"

// The control panel, the program's main window: need meters, care commands and the panel's own
// behaviour. Its handlers are spread over a few files by subject.
class TForm3 : public platform::Form {
    Q_OBJECT

public:
    TForm3(const platform::Services& services, CreatureState& state);

    void FormCreate();

    // Need meters
    void Timer1Timer();
    // Self-care
    void Timer2Timer();
    // Death
    void Timer3Timer();
    // Panel
    void Timer5Timer();
    void Timer11Timer();
    void TimerZagTimer();
    // Speech
    void Timer6Timer();
    void Timer7Timer();
    void Timer8Timer();
    void Timer9Timer();
    void Timer10Timer();
    // Life rhythm
    void optionsTimer();
    // Jump watcher and cursor chase
    void odTimerTimer();
    void TimCurTimer();

    platform::Timer Timer1;
    platform::Timer Timer2;
    platform::Timer Timer3;
    platform::Timer Timer5;
    platform::Timer Timer6;
    platform::Timer Timer7;
    platform::Timer Timer8;
    platform::Timer Timer9;
    platform::Timer Timer10;
    platform::Timer Timer11;
    platform::Timer options;
    platform::Timer TimerZag;
    platform::Timer odTimer;
    platform::Timer TimCur;
    // Never enabled, so it never ticks: its period marks normal mode (100) or stealth mode (0).
    platform::Timer alfa;

private:
    CreatureState& state_;
};
