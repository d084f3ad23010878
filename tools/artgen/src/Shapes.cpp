/*
 * Builds paths and gradient brushes and paints them with round-jointed pens. Brushes use the
 * painter's local coordinates, so they must be made for the place where the shape is drawn. Both
 * drawing helpers overwrite the painter's pen and brush and do not put them back.
 */
#include "Shapes.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace artgen {

QPainterPath ellipsePath(const QPointF& centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath circlePath(const QPointF& centre, double r) {
    return ellipsePath(centre, r, r);
}

QPainterPath roundedRectPath(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Adding a polygon leaves it open; closing it gives the last edge an outline too.
    path.closeSubpath();
    return path;
}

void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, double width, const QColor& line) {
    // The pen is centred on the edge, so a width of 1.3 adds 0.65 outside the path.
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

void stroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this, a brush left from an earlier shape would fill the area under an open line.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QBrush litBrush(const QPointF& centre, double radius, const QColor& light, const QColor& base,
                const QColor& shade) {
    // The rim nearest the light lies only about 0.32 along the gradient, so it stays lighter than
    // the base; the opposite rim gets the full shade.
    QRadialGradient g(centre + QPointF(-0.35 * radius, -0.4 * radius), 1.45 * radius);
    g.setColorAt(0.0, light);
    g.setColorAt(0.45, base);
    g.setColorAt(1.0, shade);
    return QBrush(g);
}

QBrush verticalBrush(const QRectF& rect, const QColor& top, const QColor& bottom) {
    // Beyond the rectangle the end colours continue, so a shape may stick out a little.
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    return QBrush(g);
}

QBrush horizontalBrush(const QRectF& rect, const QColor& left, const QColor& right) {
    QLinearGradient g(rect.topLeft(), rect.topRight());
    g.setColorAt(0.0, left);
    g.setColorAt(1.0, right);
    return QBrush(g);
}

QPointF lerp(const QPointF& a, const QPointF& b, double t) {
    return a + (b - a) * t;
}

double lerp(double a, double b, double t) {
    // The factor is not clamped: lerp(10, 20, 0.25) is 12.5, and a t of 1.5 gives 25.
    return a + (b - a) * t;
}

}  // namespace artgen
