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
#include "rules/Tips.h"

TipsWindow::TipsWindow(const platform::Services& services, CreatureState& state,
                       const CreatureWindow& creature, const ControlPanel& panel)
    : Form(services, QStringLiteral("TipsWindow"), Frame::ToolWindowWithClose),
      Panel1(new QFrame(this)),
      Label2(new QLabel(QStringLiteral("А Знаете ли вы что:"), Panel1)),
      Label1(new QLabel(Panel1)),
      Bevel1(new platform::Bevel(Panel1)),
      Image1(new platform::PictureBox(Panel1)),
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

    Panel1->setObjectName(QStringLiteral("Panel1"));
    platform::setBackground(Panel1, colors::clCream);
    platform::fillClient(this, Panel1);

    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 8, 120, 13);
    Label2->setFont(platform::uiFont(11, true));

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 24, 145, 89);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(8, 8, 201, 105);

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(160, 24, 49, 57);
    Image1->setProportional(true);
    Image1->setSeeThrough(colors::clFuchsia);
    Image1->setPicture(creature.Image(2));
}

void TipsWindow::FormCreate() {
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
    Label1->setText(QString::fromUtf8(rules::tipChange(state_, drawFrom(services().random))));
}
