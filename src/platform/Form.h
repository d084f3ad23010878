#pragma once

#include <QColor>
#include <QMargins>
#include <QRect>
#include <QWidget>

#include "platform/Services.h"
#include "platform/WindowShape.h"

namespace platform {

// A top-level window in the terms the program's windows speak: outer position and size (frame included, as
// the window manager draws it), client size, whole-window opacity 0..255, a colour key, stay on top, the
// frame kind and edge snap. Geometry set by the program is the truth that Left()/Top() read back at once;
// the window manager's placement and the user's drags of a framed window are taken over as they come.
// A window sized by its outer size keeps at least the client area that size leaves inside a thin tool-window
// frame: on a thicker frame it is larger on the screen than Width() and Height(), which stay as set.
class Form : public QWidget {
    Q_OBJECT

public:
    enum class Frame {
        None,                 // no border, no caption
        ToolWindow,           // small caption bar, no buttons
        ToolWindowWithClose,  // small caption bar with its close button
    };

    Form(const Services& services, const QString& name, Frame frame);

    // From the primary monitor's top-left corner, wherever it lies on the desktop.
    int Left() const;
    int Top() const;
    int Width() const { return outer_.width(); }
    int Height() const { return outer_.height(); }
    // The outer size the window takes on the screen, with the frame the window manager really draws:
    // Width() x Height() on a thin tool frame, larger on a thicker one.
    QSize drawnSize() const;
    // Both edges in one move, snapped as landingOf() says; a window already there does not move at all.
    void moveTo(int left, int top);
    // Where a move to left, top puts the window: that place, or with edge snap on, the snapped one.
    QPoint landingOf(int left, int top) const;
    void setWidth(int width);
    void setHeight(int height);
    void setOuterSize(int width, int height);

    int ClientWidth() const;
    int ClientHeight() const;
    void setClientSize(int width, int height);

    // Whole-window opacity; with AlphaBlend off the window is opaque whatever the value.
    bool AlphaBlend() const { return alphaBlend_; }
    void setAlphaBlend(bool on);
    int AlphaBlendValue() const { return alphaValue_; }
    void setAlphaBlendValue(int value);

    // With the key on, pixels of the key colour are neither drawn nor hit by the mouse: clicks pass
    // through to whatever lies below. Before each repaint the shape follows the window's content; what
    // it costs is WindowShape's business.
    bool TransparentColor() const { return keyOn_; }
    void setTransparentColor(bool on);
    QColor TransparentColorValue() const { return key_; }
    void setTransparentColorValue(const QColor& key);
    // Brings the shape up to date with the window's current content at once.
    void refreshShape();
    const WindowShape& shape() const { return shape_; }
    void leaveOutOfShape(const QWidget* control) { shape_.leaveOut(control); }

    // Stay on top as asked for; it is kept only while no fullscreen window is active, which it would cover.
    bool StayOnTop() const { return stayOnTop_; }
    void setStayOnTop(bool on);
    bool keptOnTop() const;
    Frame frame() const { return frame_; }
    // Off, the window never takes the keyboard from whatever the user types into, neither when it is shown
    // nor when it is clicked: some window managers give the focus to every window they map.
    bool takesFocus() const { return takesFocus_; }
    void setTakesFocus(bool on);
    void setFrame(Frame frame);

    // After a change of the monitors: a window that lies on none of them any more comes back, and so does one
    // that stands where its own rule placed it, to that rule's place on the changed screen.
    void keepOnDesktop();

    // Edge snap to the work area, applied to every move made by the program.
    void setScreenSnap(bool on, int distance);

    // From now on the window is on every workspace of the desktop, not only the one it was shown on.
    void putOnEveryWorkspace();

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);

    // Shown and not minimised: a minimised window counts as shown for Qt, not for the user.
    bool onScreen() const { return isVisible() && !isMinimized(); }
    // Shows the window, normal and in front of the others.
    void bringToFront();
    // Brings the window to the front and gives it the input focus; it becomes the active window.
    void activate();

    // The program's own close: closing the main window ends the program; closing any other only hides it.
    // A close asked for by anyone else, such as the window manager's frame, goes to closeFromFrame().
    // The main window is also the one with the application's task-bar entry; the others have none.
    void setMainForm(bool main);
    void Close();

    // A window shown takes the place and size it was given while hidden. Every show is a normal one: a
    // window the window manager has minimised comes back un-minimised. A window hidden a moment ago comes
    // back once the window manager has let it go.
    void setVisible(bool visible) override;

    // QWidget's width(), height() and close(), a keystroke away from Width(), Height() and Close(), mean the
    // client size and Qt's own close: where that is meant, say so, QWidget::width().
    int width() const = delete;
    int height() const = delete;
    bool close() = delete;

protected:
    const Services& services() const { return services_; }

    // Called when the window manager has told what frame it really draws around the window, which on
    // some systems is known only once the window is on the screen, and when the window is given a frame
    // again: a window placed by its outer size places itself again here.
    virtual void frameMeasured() {}

    // Where keepOnDesktop() moves a window to: by default the nearest place on the primary monitor.
    virtual void comeBack();
    // Whether the window stands where its own rule last placed it (the panel at its dock), a place that
    // comeBack() takes anew. None has such a rule by default.
    virtual bool standsWherePlaced() const { return false; }

    // Window managers that draw a close button although none was asked for; hides the window by default.
    virtual void closeFromFrame() { hide(); }
    // Window managers that draw a minimise button although none was asked for: the window stays minimised
    // by default, until a command shows it again.
    virtual void minimizeFromFrame() {}

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QString shownCaption() const;
    void applyGeometry();
    void placeClientArea();
    void applyFlags();
    void applyStayOnTop();
    void applyOpacity();
    void applyKey();
    // Whether the system keys the window's colour rather than its shape being cut.
    bool keyedBySystem() const;
    void applySystemKey();
    QMargins frameMargins() const;
    QSize clientSize() const;
    void adoptWindowManagerGeometry();
    // Takes in a frame the window manager has newly told, placing the window by it; whether there was one.
    bool adoptFrame();
    void placeByFrame();
    // The size a newly told frame gives a window of a designed client size; whether there was one.
    bool takeInFrame();

    const Services& services_;
    Frame frame_;
    QString caption_;
    QRect outer_;
    QSize client_;                 // the designed client size, while clientDesigned_
    bool clientDesigned_ = false;  // otherwise the outer size is the designed one
    QMargins margins_;             // the frame the geometry was last applied with
    bool alphaBlend_ = false;
    int alphaValue_ = 255;
    bool keyOn_ = false;
    QColor key_ = Qt::magenta;
    bool stayOnTop_ = false;
    bool takesFocus_ = true;
    bool snapOn_ = false;
    bool everyWorkspace_ = false;
    int snapDistance_ = 10;
    bool main_ = false;
    bool closing_ = false;  // while Close() runs
    bool applying_ = false;
    bool geometryWaits_ = false;  // set while hidden, applied when shown
    WindowShape shape_{*this};
};

}  // namespace platform
