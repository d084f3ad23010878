#pragma once

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "Palette.h"

// Small drawing helpers shared by every picture: outlined shapes and the gradients that give them volume.
namespace artgen {

// The width of the dark outline around every part, in final pixels.
inline constexpr double kLine = 1.3;

QPainterPath ellipsePath(const QPointF& centre, double rx, double ry);
QPainterPath circlePath(const QPointF& centre, double r);
QPainterPath roundedRectPath(const QRectF& rect, double radius);
QPainterPath polygonPath(std::initializer_list<QPointF> points);

// Fills the path and draws the outline over its edge.
void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, double width = kLine,
              const QColor& line = palette::kOutline);

// Draws an open line with round ends.
void stroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width = kLine);

// A ball lit from the upper left: light at the lit spot, base colour around it, shade at the rim.
QBrush litBrush(const QPointF& centre, double radius, const QColor& light, const QColor& base,
                const QColor& shade);

// A top-to-bottom gradient over the rectangle.
QBrush verticalBrush(const QRectF& rect, const QColor& top, const QColor& bottom);

// A left-to-right gradient over the rectangle.
QBrush horizontalBrush(const QRectF& rect, const QColor& left, const QColor& right);

// A point on a straight line between a and b; t = 0 gives a and t = 1 gives b.
QPointF lerp(const QPointF& a, const QPointF& b, double t);
double lerp(double a, double b, double t);

}  // namespace artgen
