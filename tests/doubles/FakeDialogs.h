#pragma once

#include <QString>
#include <ostream>
#include <vector>

#include "VirtualClock.h"
#include "platform/Dialogs.h"

struct ShownBox {
    QString caption, text;
    bool error;
    friend bool operator==(const ShownBox&, const ShownBox&) = default;
    // Shows the box in failures.
    friend void PrintTo(const ShownBox& b, std::ostream* os) {
        *os << (b.error ? "error " : "message ") << b.caption.toStdString() << ": " << b.text.toStdString();
    }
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
