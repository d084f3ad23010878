#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <optional>

namespace platform {

// A picture drawn over the parent, stretched to the control's size, optionally keeping its aspect ratio,
// optionally with one colour left undrawn so the parent shows through.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // A picture is told from another by its cache key: a copy of the one shown is the same picture.
    void setPicture(const QImage& picture);
    // The picture in the file at path, decoded when it is first drawn or asked for, so that one waiting
    // hidden costs nothing at start; a file that cannot be read leaves the control empty.
    void setPictureFile(const QString& path);
    const QImage& picture() const;

    // Keep the picture's aspect ratio and centre it.
    void setProportional(bool proportional);
    bool proportional() const { return proportional_; }
    // Smooth stretching (the default) blends neighbouring pixels; a picture on a window's colour key must
    // not be blended, or its edge would no longer match the key.
    void setSmooth(bool smooth);
    bool smooth() const { return smooth_; }
    // Pixels of exactly this colour are not drawn; nullopt draws every pixel.
    void setSeeThrough(std::optional<QColor> key);
    std::optional<QColor> seeThroughColor() const { return key_; }

signals:
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect target() const;
    // The colour left undrawn: the control's own, else the key its window draws transparent.
    std::optional<QColor> undrawnColor() const;
    const QImage& shownAt(QSize size, std::optional<QColor> key);

    mutable QImage picture_;
    mutable QString file_;  // the picture still to be decoded, if any
    bool smooth_ = true;
    bool proportional_ = false;
    std::optional<QColor> key_;
    // The picture scaled to the last drawn size, its key pixels cleared: scaling it on every frame would
    // cost more than the drawing.
    QImage shown_;
    std::optional<QColor> shownKey_;
};

}  // namespace platform
