#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// A plain rectangle: filled with the brush colour, outlined in black on its outermost pixels.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr) : QWidget(parent) {}

    void setBrushColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_ = Qt::white;
};

}  // namespace platform
