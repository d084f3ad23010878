#pragma once

#include <QSize>
#include <memory>

#include "Forms.h"
#include "platform/Services.h"
#include "rules/CreatureState.h"

// Owns the creature state and the five windows, created in their fixed order; while it lives, the
// program-wide names Form1..Form6 refer to its windows.
class Program {
public:
    explicit Program(const platform::Services& services);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The room the pet needs on the screen, in its own pixels: its control panel's size at the start.
    static QSize roomNeeded();

    // What the message loop does first: the main window comes up.
    void showMainWindow();
    // A later start of the program asked for this one: its windows come back if minimised and come to the
    // front, the main window active.
    void bringForward();

    CreatureState State;

private:
    void keepOnDesktop();

    const platform::Services& services_;
    platform::Application& app_;
    std::unique_ptr<ControlPanel> form3_;
    std::unique_ptr<CreatureWindow> form1_;
    std::unique_ptr<SpeechBubble> form5_;
    std::unique_ptr<OptionsWindow> form4_;
    std::unique_ptr<TipsWindow> form6_;
};
