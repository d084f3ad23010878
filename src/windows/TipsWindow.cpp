#include "TipsWindow.h"

#include <QFrame>
#include <QLabel>

#include "Colors.h"
#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "RandomDraw.h"
#include "platform/Screen.h"
#include "platform/widgets/Background.h"
#include "platform/widgets/Bevel.h"
#include "platform/widgets/FillClient.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/PictureBox.h"
#include "rules/Clips.h"
#include "rules/Tips.h"

TipsWindow::TipsWindow(const platform::Services& services, CreatureState& state,
                       const CreatureWindow& creature, const ControlPanel& panel)
    : Form(services, QStringLiteral("TipsWindow"), Frame::ToolWindowWithClose),
      tipTimer(services.timers, 10000, [this] { changeTip(); }),
      background_(new QFrame(this)),
      heading_(new QLabel(QStringLiteral("А Знаете ли вы что:"), background_)),
      tip_(new QLabel(background_)),
      bevel_(new platform::Bevel(background_)),
      picture_(new platform::PictureBox(background_)),
      state_(state),
      panel_(panel) {
    setStayOnTop(true);
    setAlphaBlend(true);
    setAlphaBlendValue(235);
    setTransparentColorValue(colors::clCream);
    platform::setBackground(this, colors::clBtnFace);
    setFont(platform::uiFont(11));
    setClientSize(217, 118);

    background_->setObjectName(QStringLiteral("background"));
    platform::setBackground(background_, colors::clCream);
    platform::fillClient(this, background_);

    heading_->setObjectName(QStringLiteral("headingLabel"));
    heading_->setGeometry(8, 8, 120, 13);
    heading_->setFont(platform::uiFont(11, true));

    tip_->setObjectName(QStringLiteral("tipLabel"));
    tip_->setGeometry(8, 24, 145, 89);
    tip_->setWordWrap(true);
    tip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    bevel_->setObjectName(QStringLiteral("bevel"));
    bevel_->setGeometry(8, 8, 201, 105);

    picture_->setObjectName(QStringLiteral("creaturePicture"));
    picture_->setGeometry(160, 24, 49, 57);
    picture_->setProportional(true);
    picture_->setSeeThrough(colors::clFuchsia);
    picture_->setPicture(creature.framePicture(rules::kStandingFrame));
}

void TipsWindow::start() {
    placeAboveDockedPanel();
    changeTip();
}

// Known as placed before the move, which may bring the news of the frame and a placement by it.
void TipsWindow::placeAboveDockedPanel() {
    const QPoint place(services().screen.width() - Width(), panel_.dockPlace().y() - Height());
    placedAt_ = landingOf(place.x(), place.y());
    moveTo(place.x(), place.y());
}

void TipsWindow::frameMeasured() {
    placeAgain();
}

void TipsWindow::panelFrameMeasured() {
    placeAgain();
}

// The placement counts the frames the window manager draws around this window and the panel, each first
// known once its window is on the screen; a window moved since it was placed stays where it is.
void TipsWindow::placeAgain() {
    if (standsWherePlaced()) {
        placeAboveDockedPanel();
    }
}

void TipsWindow::changeTip() {
    tip_->setText(QString::fromUtf8(rules::tipChange(state_, drawFrom(services().random))));
}
