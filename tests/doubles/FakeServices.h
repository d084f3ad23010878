#pragma once

#include <QStringList>
#include <deque>
#include <vector>

#include "VirtualClock.h"
#include "platform/Application.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include "platform/Dispatcher.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/SoundCue.h"
#include "platform/TimerScheduler.h"

class FakeScreen : public platform::Screen {
public:
    int width() const override { return size.width(); }
    int height() const override { return size.height(); }
    QRect workArea() const override { return work.isNull() ? QRect(QPoint(), size) : work; }

    QSize size{1024, 768};
    QRect work;  // null: the whole screen
};

class FakeCursor : public platform::Cursor {
public:
    QPoint pos() const override { return at; }
    QPoint at;
};

// Records what was played; each sound holds the thread for lengthMs of virtual time.
class RecordingSound : public platform::SoundCue {
public:
    explicit RecordingSound(VirtualClock& clock) : clock_(clock) {}
    void play(const QString& path) override {
        played << path;
        clock_.busy(lengthMs);
    }
    QStringList played;
    platform::Millis lengthMs = 0;

private:
    VirtualClock& clock_;
};

struct ShownBox {
    QString caption, text;
    bool error;
};

// Records each box; a box stays open for openMs of virtual time, during which ticks run nested.
class FakeDialogs : public platform::Dialogs {
public:
    explicit FakeDialogs(VirtualClock& clock) : clock_(clock) {}
    void showMessage(const QString& caption, const QString& text) override { open({caption, text, false}); }
    void errorReport(const QString& caption, const QString& text) override { open({caption, text, true}); }
    std::vector<ShownBox> shown;
    platform::Millis openMs = 0;

private:
    void open(ShownBox box) {
        shown.push_back(std::move(box));
        clock_.advance(openMs);
    }
    VirtualClock& clock_;
};

// Draws the queued values in turn, then 0; remembers the ranges asked for.
class ScriptedRandom : public platform::Random {
public:
    int draw(int n) override {
        ranges.push_back(n);
        if (queued.empty()) {
            return 0;
        }
        const int v = queued.front();
        queued.pop_front();
        return v;
    }
    std::deque<int> queued;
    std::vector<int> ranges;
};

class FakeApplication : public platform::Application {
public:
    QString title() const override { return title_; }
    void setTitle(const QString& title) override { title_ = title; }
    QString exeDir() const override { return QStringLiteral("/opt/frund"); }
    QString exePath() const override { return QStringLiteral("/opt/frund/frund"); }
    void minimize() override { ++minimizeCalls; }
    int minimizeCalls = 0;

private:
    QString title_;
};

// Every service a window needs, as doubles on one virtual clock.
struct FakeServices {
    FakeServices() {
        clock.attach(scheduler);
        scheduler.setDispatcher(&dispatcher);
    }

    VirtualClock clock;
    platform::TimerScheduler scheduler{clock};
    FakeScreen screen;
    FakeCursor cursor;
    RecordingSound sound{clock};
    FakeDialogs dialogs{clock};
    ScriptedRandom random;
    FakeApplication app;
    platform::Dispatcher dispatcher{dialogs, app};
    platform::Services services{clock, scheduler, dispatcher, screen, cursor, sound, dialogs, random, app};
};
