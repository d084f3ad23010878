// The naive program the pet is measured against: the same windows and timers as the pet, written the plain
// Qt way, with nothing saved. A walker of 72 x 72 with a changing shape that steps every 150 ms, a framed
// panel whose title changes with each step, a tips window, and a hidden bubble that follows the walker.
#include <QApplication>
#include <QBitmap>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

// Frames of a round blob that breathes: each a shape of its own.
QPixmap frame(int n) {
    QPixmap p(72, 72);
    p.fill(Qt::white);
    QPainter painter(&p);
    painter.setBrush(QColor(200, 120, 40));
    const int r = 22 + n % 4;
    painter.drawEllipse(QPoint(36, 38), r, r - n % 3);
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QRect screen = app.primaryScreen()->geometry();

    QLabel walker;
    walker.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    walker.setFixedSize(72, 72);
    QWidget panel;
    panel.resize(260, 160);
    panel.move(screen.width() - 270, screen.height() - 200);
    QWidget tips;
    tips.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    tips.resize(217, 118);
    tips.move(screen.width() - 217, screen.height() - 330);
    QLabel bubble(QStringLiteral("..."));
    bubble.setWindowFlags(Qt::ToolTip);

    QList<QPixmap> frames;
    for (int n = 0; n < 8; ++n) {
        frames << frame(n);
    }
    int step = 0;
    QPoint place(200, 300);
    QTimer walk;
    QObject::connect(&walk, &QTimer::timeout, [&] {
        ++step;
        place.rx() = 100 + (step * 12) % 600;
        const QPixmap& f = frames[step % frames.size()];
        walker.setPixmap(f);
        walker.setMask(f.createMaskFromColor(Qt::white));
        walker.move(place);
    });
    QTimer title;
    QObject::connect(&title, &QTimer::timeout, [&] {
        QString name = QStringLiteral("фрундик");
        name[step % name.size()] = name[step % name.size()].toUpper();
        panel.setWindowTitle(name);
    });
    QTimer follow;
    QObject::connect(&follow, &QTimer::timeout, [&] { bubble.move(place + QPoint(52, -100)); });
    walk.start(150);
    title.start(150);
    follow.start(50);

    walker.show();
    panel.show();
    tips.show();
    return app.exec();
}
