/*
 * Attaches click and move handlers to widgets. Buttons are connected through their clicked signal;
 * any other clickable widget, and every widget watched for moves, gets an event filter that
 * observes mouse events without consuming them. The filters remember where a press began, because
 * a later release or held move does not tell which widget it started on. Each route ends in the
 * Dispatcher, which is kept by reference.
 */
#include "platform/widgets/Events.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <utility>

#include "platform/widgets/SpeedButton.h"

namespace platform {

namespace {

// Qt passes a mouse event that a child ignores on to its parent, so a parent must tell its own events
// from its children's by where they happen.
bool overItself(const QWidget* w, QPointF pos) {
    // childAt also gives null for a point outside the widget, so this alone does not prove that
    // the cursor is inside.
    return w->childAt(pos.toPoint()) == nullptr;
}

// Base of the filters: owned by the widget, so it dies with it.
class HandlerFilter : public QObject {
public:
    HandlerFilter(QWidget* w, const Dispatcher& d, std::function<void()> handler)
        : QObject(w), widget_(w), dispatcher_(d), handler_(std::move(handler)) {
        w->installEventFilter(this);
    }

protected:
    void fire() const {
        // Event filters run before QWidget discards mouse events for a disabled widget, so the
        // enabled state has to be tested here.
        if (widget_->isEnabled()) {
            dispatcher_.run(handler_);
        }
    }
    const QWidget* widget() const { return widget_; }

private:
    const QWidget* widget_;
    const Dispatcher& dispatcher_;
    std::function<void()> handler_;
};

class ClickFilter : public HandlerFilter {
public:
    using HandlerFilter::HandlerFilter;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            // Qt sends a double-click event in place of the second press; without this case the
            // second of two quick clicks would not arm the filter.
            case QEvent::MouseButtonDblClick: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() == Qt::LeftButton) {
                    armed_ = overItself(widget(), mouse->position());
                }
                break;
            }
            case QEvent::MouseButtonRelease: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                // The order matters: another button's release leaves armed_ alone, while a left
                // release clears it even when it lands outside and fires nothing.
                if (mouse->button() == Qt::LeftButton && std::exchange(armed_, false) &&
                    widget()->rect().contains(mouse->position().toPoint())) {
                    fire();
                }
                break;
            }
            default:
                break;
        }
        // Returning false lets the widget go on to handle the event itself.
        return false;
    }

private:
    // The left button went down over this widget itself.
    bool armed_ = false;
};

class MoveFilter : public HandlerFilter {
public:
    using HandlerFilter::HandlerFilter;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                pressedHere_ = overItself(widget(), static_cast<QMouseEvent*>(event)->position());
                break;
            case QEvent::MouseButtonRelease:
                // buttons() holds what is still down after this release: with left and right held,
                // letting go of one keeps the moves here until the other is released too.
                if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
                    pressedHere_ = false;
                }
                break;
            case QEvent::MouseMove:
                onMove(*static_cast<QMouseEvent*>(event));
                break;
            default:
                break;
        }
        return false;
    }

private:
    void onMove(const QMouseEvent& move) {
        if (move.buttons() == Qt::NoButton) {
            // No button is down, so a flag left over from a release this filter did not see is
            // dropped.
            pressedHere_ = false;
            if (overItself(widget(), move.position())) {
                fire();
            }
        } else if (pressedHere_) {
            fire();
        }
    }

    // A button went down over this widget itself and is still held: the moves are this widget's.
    bool pressedHere_ = false;
};

}  // namespace

void onClick(QWidget* w, const Dispatcher& d, std::function<void()> handler) {
    auto* button = qobject_cast<QAbstractButton*>(w);
    auto* speed = qobject_cast<SpeedButton*>(w);
    if (!button && !speed) {
        new ClickFilter(w, d, std::move(handler));
        return;
    }
    // The handler is moved into the lambda, but the dispatcher is captured by reference.
    const auto run = [&d, handler = std::move(handler)] { d.run(handler); };
    if (button) {
        QObject::connect(button, &QAbstractButton::clicked, button, run);
    } else {
        QObject::connect(speed, &SpeedButton::clicked, speed, run);
    }
}

void onMouseMove(QWidget* w, const Dispatcher& d, std::function<void()> handler) {
    // Without tracking, Qt reports moves only while a button is held.
    w->setMouseTracking(true);
    new MoveFilter(w, d, std::move(handler));
}

}  // namespace platform
