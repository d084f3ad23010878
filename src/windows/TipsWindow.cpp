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
      background(new QFrame(this)),
      headingLabel(new QLabel(QStringLiteral("А Знаете ли вы что:"), background)),
      tipLabel(new QLabel(background)),
      bevel(new platform::Bevel(background)),
      creaturePicture(new platform::PictureBox(background)),
      tipTimer(services.timers, 10000, [this] { changeTip(); }),
      state_(state),
      panel_(panel) {
    setStayOnTop(true);
    setAlphaBlend(true);
    setAlphaBlendValue(235);
    setTransparentColorValue(colors::clCream);
    platform::setBackground(this, colors::clBtnFace);
    setFont(platform::uiFont(11));
    setClientSize(217, 118);

    background->setObjectName(QStringLiteral("background"));
    platform::setBackground(background, colors::clCream);
    platform::fillClient(this, background);

    headingLabel->setObjectName(QStringLiteral("headingLabel"));
    headingLabel->setGeometry(8, 8, 120, 13);
    headingLabel->setFont(platform::uiFont(11, true));

    tipLabel->setObjectName(QStringLiteral("tipLabel"));
    tipLabel->setGeometry(8, 24, 145, 89);
    tipLabel->setWordWrap(true);
    tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    bevel->setObjectName(QStringLiteral("bevel"));
    bevel->setGeometry(8, 8, 201, 105);

    creaturePicture->setObjectName(QStringLiteral("creaturePicture"));
    creaturePicture->setGeometry(160, 24, 49, 57);
    creaturePicture->setProportional(true);
    creaturePicture->setSeeThrough(colors::clFuchsia);
    creaturePicture->setPicture(creature.framePicture(rules::kStandingFrame));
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
    tipLabel->setText(QString::fromUtf8(rules::tipChange(state_, drawFrom(services().random))));
}
