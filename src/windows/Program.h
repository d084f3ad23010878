#pragma once

#include <QSize>
#include <memory>

#include "platform/Services.h"
#include "rules/CreatureState.h"

class ControlPanel;
class CreatureWindow;
class OptionsWindow;
class SpeechBubble;
class TipsWindow;

// Owns the creature state and the five windows, created in their fixed order, and hands each window the
// others it needs.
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

    // The windows, for the tests that look at them.
    CreatureWindow& creatureWindow() { return *creature_; }
    ControlPanel& controlPanel() { return *panel_; }
    SpeechBubble& speechBubble() { return *bubble_; }
    OptionsWindow& optionsWindow() { return *options_; }
    TipsWindow& tipsWindow() { return *tips_; }

private:
    void keepOnDesktop();

    const platform::Services& services_;
    platform::Application& app_;
    std::unique_ptr<ControlPanel> panel_;
    std::unique_ptr<CreatureWindow> creature_;
    std::unique_ptr<SpeechBubble> bubble_;
    std::unique_ptr<OptionsWindow> options_;
    std::unique_ptr<TipsWindow> tips_;
};
