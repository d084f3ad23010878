#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "FakeServices.h"
#include "Program.h"

// The whole window set on doubles, on a 1024 x 768 screen, its main window shown. The character starts
// at the point startPoint() gives, and every later coin and draw shows 0 unless a test queues others.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const QPoint start = startPoint();
        fake.random.queued = {start.x(), start.y()};
        program = std::make_unique<Program>(fake.services);
        program->showMainWindow();
    }
    virtual QPoint startPoint() const { return {400, 300}; }
    CreatureState& state() { return program->State; }

    FakeServices fake;
    std::unique_ptr<Program> program;
};
