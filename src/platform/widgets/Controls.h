#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

class QPushButton;

namespace platform {

// Gives a control its own name, which tests and end-to-end tools find it by, and its place in its parent.
template <typename W>
W* place(W* widget, const char* name, QRect geometry) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// The colour of a label's or a button's text, as the classic controls' font colour.
void setTextColour(QWidget* widget, const QColor& colour);

// A push button with its caption at its place, the hand cursor over it unless told otherwise.
QPushButton* pushButton(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                        Qt::CursorShape cursor = Qt::PointingHandCursor);

}  // namespace platform
