#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// A plain rectangle: filled with the brush colour, outlined by a one-pixel pen on its outermost pixels.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr) : QWidget(parent) {}

    void setBrushColor(const QColor& color);
    QColor brushColor() const { return brush_; }
    void setPenColor(const QColor& color);
    QColor penColor() const { return pen_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_ = Qt::white;
    QColor pen_ = Qt::black;
};

}  // namespace platform
