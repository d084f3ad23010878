#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>
#include <string>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "FakeServices.h"
#include "OptionsWindow.h"
#include "Program.h"
#include "ProgramLook.h"
#include "SpeechBubble.h"
#include "TipsWindow.h"
#include "platform/widgets/PictureBox.h"

// The whole window set on doubles, on a 1024 x 768 screen, its main window shown. The character starts
// at the point startPoint() gives, and every later coin and draw shows 0 unless a test queues others.
// The timer facility runs checked: a tick it would pass over as idle runs, and fails the test if it changes
// what the program shows.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        fake.scheduler.checkIdleTicks(look, [](const std::string& timer, const std::string& change) {
            ADD_FAILURE() << timer << " ticked while idle and changed\n" << change;
        });
        const QPoint start = startPoint();
        fake.random.queued = {start.x(), start.y()};
        program = std::make_unique<Program>(fake.services);
        creatureWindow = &program->creatureWindow();
        controlPanel = &program->controlPanel();
        speechBubble = &program->speechBubble();
        optionsWindow = &program->optionsWindow();
        tipsWindow = &program->tipsWindow();
        look.watch(program->State);
        program->showMainWindow();
    }
    virtual QPoint startPoint() const { return {400, 300}; }
    CreatureState& state() { return program->State; }
    // A control of the panel, by its object name.
    template <typename Control = QPushButton>
    Control* panelControl(const char* name) const {
        return controlPanel->findChild<Control*>(QString::fromLatin1(name));
    }
    // A control of the options window, by its object name.
    template <typename Control = QPushButton>
    Control* optionsControl(const char* name) const {
        return optionsWindow->findChild<Control*>(QString::fromLatin1(name));
    }
    // The picture box that shows the creature's frame.
    platform::PictureBox* creatureDisplay() const {
        return creatureWindow->findChild<platform::PictureBox*>(QStringLiteral("display"));
    }

    FakeServices fake;
    ProgramLook look;
    std::unique_ptr<Program> program;
    // The program's windows, while it lives.
    CreatureWindow* creatureWindow = nullptr;
    ControlPanel* controlPanel = nullptr;
    SpeechBubble* speechBubble = nullptr;
    OptionsWindow* optionsWindow = nullptr;
    TipsWindow* tipsWindow = nullptr;
};
