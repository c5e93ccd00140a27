// Helpers for the chart window's tests: reading pixels and what was painted.
#pragma once

#include "platform/surfacewidget.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <ostream>

inline void PrintTo(const QColor& color, std::ostream* os) { *os << color.name().toStdString(); }

namespace pelmora::test {

// The colour of the persistent image at a point in user coordinates.
QColor ColorAt(const SurfaceWidget& surface, float x, float y);

// True when the colour is within a pixel of the point (user coordinates).
bool ColorNear(const SurfaceWidget& surface, float x, float y, const QColor& color);

// The smallest rectangle holding every pixel that isn't the background.
QRect PaintedArea(const QImage& image, const QColor& background = Qt::white);

// The mean difference of two images of one size, over every channel of every pixel.
double MeanDifference(const QImage& a, const QImage& b);

// How many pixels of the image have the colour.
int CountOf(const QImage& image, const QColor& color);

}  // namespace pelmora::test
