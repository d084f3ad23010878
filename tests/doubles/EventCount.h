#pragma once

#include <QEvent>
#include <QObject>

// Counts the events of one type that an object gets, such as a window's moves or a control's paints.
class EventCount : public QObject {
public:
    EventCount(QObject& target, QEvent::Type type) : type_(type) { target.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == type_ ? 1 : 0;
        return false;
    }
    int count = 0;

private:
    QEvent::Type type_;
};
