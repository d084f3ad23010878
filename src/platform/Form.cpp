#include "platform/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QWindowStateChangeEvent>

#include "platform/Application.h"
#include "platform/Attention.h"
#include "platform/EdgeSnap.h"
#include "platform/FullscreenWatch.h"
#include "platform/Screen.h"
#include "platform/StayOnTop.h"
#include "platform/SystemColourKey.h"
#include "platform/UnmanagedWindows.h"
#include "platform/WindowDecorations.h"
#include "platform/WindowFrames.h"
#include "platform/WindowMove.h"
#include "platform/WindowTitle.h"
#include "platform/Withdrawal.h"
#include "platform/Workspaces.h"
#include "platform/widgets/SeeThrough.h"

namespace platform {
namespace {

// The frame of a thin tool window: what a framed window expects until the window manager tells what it
// really draws, and the least a window sized by its outer size keeps room for.
constexpr QMargins kThinToolFrame{1, 20, 1, 1};

}  // namespace

Form::Form(const Services& services, const QString& name, Frame frame) : services_(services), frame_(frame) {
    setObjectName(name);
    // A frameless window's shape is all its outline: where a compositor draws the whole rectangle, the
    // pixels cut out must be see-through as well.
    setAttribute(Qt::WA_TranslucentBackground, kFramelessKeyDrawnClear && frame == Frame::None);
    outer_ = QRect(services.screen.origin(), size());
    setCaption(QString());
    applyFlags();
    connect(&services.fullscreen, &FullscreenWatch::changed, this, &Form::applyStayOnTop);
}

void Form::setCaption(const QString& caption) {
    const bool same = caption == caption_ && !windowTitle().isEmpty();
    caption_ = caption;
    if (!same && !retitleShownWindow(*this, shownCaption())) {
        setWindowTitle(shownCaption());
    }
}

// An empty title lets the platform or the window manager show the program's name in its place, and some
// window managers draw an invisible character as a box: one blank shows as nothing on all.
QString Form::shownCaption() const {
    return caption_.isEmpty() ? QStringLiteral(" ") : caption_;
}

int Form::Left() const {
    return outer_.x() - services_.screen.origin().x();
}
int Form::Top() const {
    return outer_.y() - services_.screen.origin().y();
}

void Form::moveTo(int left, int top) {
    const QPoint before = outer_.topLeft();
    outer_.moveTopLeft(landingOf(left, top) + services_.screen.origin());
    // The creature and its bubble move many times a second: shown, they go the cheaper way, and not at all
    // where both the program and the window system have them already. The window system's record lags
    // behind a move just sent, so it alone cannot tell.
    if (frame_ == Frame::None && isVisible()) {
        const bool there = outer_.topLeft() == before && geometry().topLeft() == before;
        // Unmanaged, the window stays on top only by coming to the top itself, as it does with each step.
        const bool toTop = keptOnTop() && windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
        if (there || moveShownWindow(*this, outer_.topLeft(), toTop)) {
            return;
        }
    }
    applyGeometry();
}

QPoint Form::landingOf(int left, int top) const {
    const QRect outer(QPoint(left, top), outer_.size());
    return snapOn_ ? snapToWorkArea(outer, services_.screen.workArea(), snapDistance_).topLeft()
                   : outer.topLeft();
}

void Form::setWidth(int width) {
    setOuterSize(width, outer_.height());
}
void Form::setHeight(int height) {
    setOuterSize(outer_.width(), height);
}

void Form::setOuterSize(int width, int height) {
    clientDesigned_ = false;
    outer_.setSize(QSize(width, height));
    applyGeometry();
}

int Form::ClientWidth() const {
    return clientSize().width();
}
int Form::ClientHeight() const {
    return clientSize().height();
}

QSize Form::drawnSize() const {
    return clientSize().grownBy(frameMargins());
}

QSize Form::clientSize() const {
    if (clientDesigned_) {
        return client_;
    }
    // On a thicker frame the content keeps what the outer size leaves inside a thin one, and the window
    // grows.
    const QSize outer = outer_.size();
    return outer.shrunkBy(frameMargins()).expandedTo(outer.shrunkBy(kThinToolFrame));
}

void Form::setClientSize(int width, int height) {
    clientDesigned_ = true;
    client_ = QSize(width, height);
    const QMargins m = frameMargins();
    outer_.setSize(QSize(width + m.left() + m.right(), height + m.top() + m.bottom()));
    applyGeometry();
}

// The client area is placed, not the frame: a window manager puts it exactly there, whatever frame it draws,
// and every request carries the place the program means rather than the one the toolkit last heard of.
// A hidden window's place and size wait for its showing: moving it would ask the window system and the
// window manager for work that nobody sees.
void Form::applyGeometry() {
    if (!isVisible() && testAttribute(Qt::WA_WState_Created)) {
        geometryWaits_ = true;
        return;
    }
    placeByFrame();
}

// Once the window manager tells what it really draws, the window goes where the program put it and keeps
// its designed size (outer or client), counting that frame. The news may come with any move or show, once
// the window manager has told it (KWin tells it before it maps the window): a window placed by its outer
// size places itself again first, which places it.
void Form::placeByFrame() {
    const bool told = !margins_.isNull();
    // A frame taken away is no news of one: the window stays where it was put.
    if (takeInFrame() && told && frame_ != Frame::None) {
        frameMeasured();
    }
    placeClientArea();
}

bool Form::takeInFrame() {
    const QMargins m = frameMargins();
    if (m == margins_) {
        return false;
    }
    if (clientDesigned_) {
        outer_.setSize(client_.grownBy(m));
    }
    margins_ = m;
    return true;
}

void Form::placeClientArea() {
    geometryWaits_ = false;
    const QSize client = clientSize();
    margins_ = frameMargins();
    const QSize size = client.expandedTo(QSize(1, 1));
    applying_ = true;
    // Only the program sizes its windows: a window manager that draws resize handles or a maximise button
    // whatever the frame asks for (KWin) offers neither on a window of a fixed size.
    setFixedSize(size);
    setGeometry(QRect(outer_.topLeft() + QPoint(margins_.left(), margins_.top()), size));
    applying_ = false;
}

QMargins Form::frameMargins() const {
    if (frame_ == Frame::None) {
        return {};
    }
    // Some window managers take back what they told of the frame when they unmap a window: until they tell
    // it again, the window keeps the frame it had.
    return services_.frames.frameOf(*this).value_or(margins_.isNull() ? kThinToolFrame : margins_);
}

void Form::adoptWindowManagerGeometry() {
    // A frameless window never moves but by the program; a framed one may be placed or dragged once it is
    // framed. Until then the window manager may hold it anywhere, as KWin holds one it frames anew at the
    // screen's corner for a moment.
    if (applying_ || !isVisible() || adoptFrame() || frame_ == Frame::None) {
        return;
    }
    const std::optional<QPoint> origin = services_.frames.clientOrigin(*this);
    if (!origin) {
        return;
    }
    // Where the window really is: the toolkit may have been told a wrong place, which its next resize
    // would move the window to, were the true place not asked for.
    outer_.moveTopLeft(*origin - QPoint(margins_.left(), margins_.top()));
}

bool Form::adoptFrame() {
    if (frameMargins() == margins_) {
        return false;
    }
    applyGeometry();
    return true;
}

bool Form::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (!takesFocus_ || !main_) {
        declineAttention(this, eventType, message);
    }
    // A window manager may draw a new frame without moving the window, as around a window that has just
    // been given one again; the toolkit takes the news in only after this returns.
    if (services_.frames.tellsNewFrame(eventType, message)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isVisible()) {
                    adoptFrame();
                }
            },
            Qt::QueuedConnection);
    }
    return QWidget::nativeEvent(eventType, message, result);
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    adoptWindowManagerGeometry();
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    adoptWindowManagerGeometry();
    if (keyOn_) {
        refreshShape();
    }
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    applyOpacity();
    if (keyOn_) {
        refreshShape();
    }
    // What the window manager reads when the window is mapped. A spontaneous show is the window coming
    // back from minimised, which the window manager keeps all of that for, and the window may be mapped
    // by then: a change to its state now could undo the window manager's own.
    if (event->spontaneous()) {
        return;
    }
    // Where the window system knows the frame as soon as the window exists, as Windows does, it is known
    // now, and nobody tells it later.
    if (frame_ != Frame::None) {
        adoptFrame();
        requestCaptionWithoutButtons(this,
                                     {.close = frame_ == Frame::ToolWindowWithClose, .minimize = main_});
    } else {
        presetNoFrame(this);
    }
    requestTaskbarButton(this, main_);
    prepareStayOnTop(this, keptOnTop());
    // The window manager forgets it whenever the window is hidden.
    if (everyWorkspace_) {
        showOnEveryWorkspace(this);
    }
}

void Form::setAlphaBlend(bool on) {
    alphaBlend_ = on;
    applyOpacity();
}

void Form::setAlphaBlendValue(int value) {
    alphaValue_ = std::clamp(value, 0, 255);
    applyOpacity();
}

void Form::applyOpacity() {
    setWindowOpacity(alphaBlend_ ? alphaValue_ / 255.0 : 1.0);
    applySystemKey();
}

bool Form::keyedBySystem() const {
    return kSystemKeysFramedWindows && frame_ != Frame::None;
}

// A hidden window gets it when it is shown, with its opacity.
void Form::applySystemKey() {
    if (!keyedBySystem() || !testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    applySystemColourKey(*this, keyOn_ ? std::optional(key_) : std::nullopt, alphaBlend_ ? alphaValue_ : 255);
}

void Form::setStayOnTop(bool on) {
    stayOnTop_ = on;
    applyStayOnTop();
}

bool Form::keptOnTop() const {
    return stayOnTop_ && !services_.fullscreen.fullscreenActive();
}

void Form::applyStayOnTop() {
    applyFlags();
    if (isVisible()) {
        requestStayOnTop(this, keptOnTop());
    }
}

void Form::setTakesFocus(bool on) {
    takesFocus_ = on;
    setAttribute(Qt::WA_ShowWithoutActivating, !on);
    applyFlags();
}

void Form::setFrame(Frame frame) {
    const QMargins before = margins_;
    const bool wasKeyedBySystem = keyedBySystem();
    frame_ = frame;
    applyFlags();
    if (keyOn_ && keyedBySystem() != wasKeyedBySystem) {
        applyKey();
    }
    applyGeometry();
    // The window system may know the frame as soon as the window has it again, and the window manager then
    // tells nothing new.
    if (frame_ != Frame::None && margins_ != before) {
        frameMeasured();
    }
}

void Form::setMainForm(bool main) {
    main_ = main;
    if (main) {
        services_.app.setMainWindow(this);
    }
    applyFlags();
}

void Form::applyFlags() {
    Qt::WindowFlags flags = windowKind();
    switch (frame_) {
        case Frame::None:
            flags |= Qt::FramelessWindowHint | unmanagedFlags();
            break;
        case Frame::ToolWindow:
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            break;
        case Frame::ToolWindowWithClose:
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                     Qt::WindowCloseButtonHint;
            break;
    }
    flags |= stayOnTopFlags(keptOnTop());
    if (!takesFocus_) {
        flags |= Qt::WindowDoesNotAcceptFocus;
    }
    if (flags == windowFlags()) {
        return;
    }
    // Qt hides a window whose flags change; it comes back where it was.
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible) {
        applyGeometry();
        show();
    }
}

void Form::keepOnDesktop() {
    if (standsWherePlaced() ||
        !services_.screen.desktop().intersects(QRect(Left(), Top(), Width(), Height()))) {
        comeBack();
    }
}

void Form::comeBack() {
    const Screen& screen = services_.screen;
    moveTo(std::clamp(Left(), 0, std::max(0, screen.width() - Width())),
           std::clamp(Top(), 0, std::max(0, screen.height() - Height())));
}

void Form::setScreenSnap(bool on, int distance) {
    snapOn_ = on;
    snapDistance_ = distance;
}

void Form::putOnEveryWorkspace() {
    everyWorkspace_ = true;
    if (isVisible()) {
        showOnEveryWorkspace(this);
    }
}

// Qt keeps the minimised state that the window manager reports, also across a hide, and maps the window
// minimised again while it lasts. A shown window comes back when the state is taken back. A hidden one gets
// a new native window: the old one keeps the state, and Qt's X11 plugin maps such a window as soon as it
// places it, before it has told the window manager how to show it.
void Form::setVisible(bool visible) {
    if (visible && isMinimized()) {
        if (!isVisible()) {
            destroy();
        }
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    if (visible && !isVisible()) {
        awaitLetGo(this);
    }
    // Before the window is mapped, so that it comes up where it belongs. A framed window is placed again
    // though nothing changed while it was hidden: a window manager may leave the window it unmaps where its
    // frame began, as mutter does, and it would come back that far up and to the left.
    if (visible && !isVisible() && (geometryWaits_ || frame_ != Frame::None)) {
        placeByFrame();
    }
    QWidget::setVisible(visible);
}

void Form::bringToFront() {
    show();
    raise();
}

void Form::activate() {
    bringToFront();
    activateWindow();
}

// The program minimises no window of its own but the main window, on "_": any other that becomes minimised
// has been minimised by the window manager. One on a workspace the user has left is only out of sight.
void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange &&
        !(static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) && isMinimized() &&
        onCurrentWorkspace(this)) {
        minimizeFromFrame();
    }
}

void Form::Close() {
    const QScopedValueRollback closing(closing_, true);
    QWidget::close();
}

void Form::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!closing_) {
        closeFromFrame();
    } else if (main_) {
        event->accept();
        // Not quit(): that asks every window to close first, and the others only hide, which cancels it.
        QApplication::exit(0);
    } else {
        hide();
    }
}

void Form::setTransparentColor(bool on) {
    keyOn_ = on;
    applyKey();
}

void Form::setTransparentColorValue(const QColor& key) {
    key_ = key;
    applyKey();
}

void Form::applyKey() {
    const std::optional<QColor> key = keyOn_ ? std::optional(key_) : std::nullopt;
    setClearKey(*this, testAttribute(Qt::WA_TranslucentBackground) ? key : std::nullopt);
    shape_.setKey(keyedBySystem() ? std::nullopt : key);
    applySystemKey();
    update();
}

void Form::refreshShape() {
    shape_.update();
}

bool Form::event(QEvent* event) {
    // Content about to be repainted: the shape follows it first, so the new pixels are drawn through
    // the new shape rather than clipped by the old one.
    if (event->type() == QEvent::UpdateRequest && keyOn_) {
        refreshShape();
    }
    // A window made anew carries the title Qt last wrote, once Qt has done making it.
    if (event->type() == QEvent::WinIdChange && shownCaption() != windowTitle()) {
        QMetaObject::invokeMethod(
            this, [this] { retitleShownWindow(*this, shownCaption()); }, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

}  // namespace platform
