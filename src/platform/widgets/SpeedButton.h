#pragma once

#include <QIcon>
#include <QImage>
#include <QWidget>

namespace platform {

// A small square button with a raised 3-D edge and a glyph centred on it (see glyphIcon for the glyph's
// layout). It looks pressed while the left button is held on it, and while it is down. It takes no
// keyboard focus.
class SpeedButton : public QWidget {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    void setGlyph(const QImage& glyph);

    // A sticky button changes isDown() on each click: down after one, up after the next.
    void setSticky(bool sticky) { sticky_ = sticky; }
    bool isSticky() const { return sticky_; }
    void setDown(bool down);
    bool isDown() const { return down_; }

    QSize sizeHint() const override { return {25, 25}; }

signals:
    // After a press and release of the left button inside, once isDown() has changed.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHeld(bool held);

    QIcon glyph_;
    bool sticky_ = false;
    bool down_ = false;
    // The left button went down here and has not come up yet.
    bool tracking_ = false;
    // ...and the cursor is inside, so a release now is a click.
    bool held_ = false;
};

}  // namespace platform
