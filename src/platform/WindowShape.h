#pragma once

#include <QByteArray>
#include <QCache>
#include <QColor>
#include <QList>
#include <QRegion>
#include <optional>

class QWidget;

namespace platform {

// Whether a frameless window also draws its key's pixels transparent, in a visual with an alpha channel: on
// X11, where a compositor may draw a window's whole rectangle whatever its shape (sway does); Windows
// honours a window's region everywhere.
#ifdef Q_OS_WIN
constexpr bool kFramelessKeyDrawnClear = false;
#else
constexpr bool kFramelessKeyDrawnClear = true;
#endif

// The shape of a window with a colour key: its pixels that are not of the key colour, the only ones drawn
// and hit by the mouse. Rendering the window to find them costs more than a repaint, so a window that
// shows nothing but pictures has its shape built only when what decides it changes: its size and
// background, the key, and which pictures are shown where, and how. Each such shape is kept, so a picture
// shown again reuses its shape. Other controls (labels, buttons, bars) change their look without telling,
// so a window showing one is shaped anew whenever it is repainted.
class WindowShape {
public:
    explicit WindowShape(QWidget& window);

    // The colour whose pixels are cut out; nullopt gives the window back its whole rectangle.
    void setKey(std::optional<QColor> key);
    // A control that never shows the key colour, such as coloured text on a picture, leaves the shape to
    // the controls under it.
    void leaveOut(const QWidget* control) { leftOut_.append(control); }
    // Brings the window's shape up to date with its content, at once. A hidden window is shaped when it
    // is shown.
    void update();

    // How many shapes were rendered, for tests.
    int builds() const { return builds_; }

private:
    struct Outline;
    Outline outline() const;
    QRegion build();
    // The shape in place from now on; an empty one gives the window back its whole rectangle.
    void apply(const QRegion& shape);

    QWidget& window_;
    std::optional<QColor> key_;
    QByteArray applied_;  // the outline of the shape in place; empty while it describes nothing
    QCache<QByteArray, QRegion> kept_;
    QList<const QWidget*> leftOut_;
    int builds_ = 0;
    bool building_ = false;
};

}  // namespace platform
