#include "platform/widgets/PictureBox.h"

#include <QPainter>

#include "platform/widgets/PictureFile.h"
#include "platform/widgets/SeeThrough.h"

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(false);
}

void PictureBox::setPicture(const QImage& picture) {
    // Shown again, as a clip does from tick to tick, the same picture costs no repaint.
    if (file_.isEmpty() && picture.cacheKey() == picture_.cacheKey()) {
        return;
    }
    file_.clear();
    picture_ = picture;
    shown_ = QImage();
    update();
    emit pictureChanged();
}

void PictureBox::setPictureFile(const QString& path) {
    file_ = path;
    picture_ = QImage();
    shown_ = QImage();
    update();
    emit pictureChanged();
}

const QImage& PictureBox::picture() const {
    if (!file_.isEmpty()) {
        picture_ = readPicture(file_);
        file_.clear();
    }
    return picture_;
}

void PictureBox::setSmooth(bool smooth) {
    smooth_ = smooth;
    shown_ = QImage();
    update();
}

void PictureBox::setProportional(bool proportional) {
    proportional_ = proportional;
    update();
}

void PictureBox::setSeeThrough(std::optional<QColor> key) {
    key_ = key;
    shown_ = QImage();
    update();
}

QRect PictureBox::target() const {
    if (!proportional_) {
        return rect();
    }
    const QSize fitted = picture().size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

std::optional<QColor> PictureBox::undrawnColor() const {
    return key_ ? key_ : clearKeyOf(*window());
}

const QImage& PictureBox::shownAt(QSize size, std::optional<QColor> key) {
    if (!shown_.isNull() && shown_.size() == size && shownKey_ == key) {
        return shown_;
    }
    shownKey_ = key;
    if (key || !smooth_) {
        // Nearest-neighbour keeps the key colour exact; smoothing would blend it into its neighbours.
        shown_ = picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (key) {
            shown_ = seeThrough(shown_, *key);
        }
        return shown_;
    }
    shown_ =
        QImage(size, picture_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    shown_.fill(Qt::transparent);
    QPainter painter(&shown_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), picture_);
    return shown_;
}

void PictureBox::paintEvent(QPaintEvent*) {
    const QRect where = target();
    if (picture().isNull() || where.isEmpty()) {
        return;
    }
    // Stretched in the window's own pixels, then drawn without smoothing: on a screen of a whole scale
    // factor each of those pixels becomes a square block of the screen's, sharp, as the window's shape
    // (built from the same picture) expects.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const std::optional<QColor> key = undrawnColor();
    // Its own see-through colour shows the window beneath; the window's key, drawn transparent, replaces it.
    if (!key_ && key) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    }
    painter.drawImage(where.topLeft(), shownAt(where.size(), key));
}

}  // namespace platform
