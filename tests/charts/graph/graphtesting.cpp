/*
 * Turns a surface's picture into values a test can compare: two helpers look up a point in user
 * coordinates through ToPixels(), the others scan a whole image pixel by pixel. The point lookups
 * read Image(), so drawing done with AutoRedraw off isn't seen.
 */
#include "charts/graph/graphtesting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pelmora::test {

QColor ColorAt(const SurfaceWidget& surface, float x, float y) {
  const QPointF p = surface.ToPixels(x, y);
  // floor() picks the pixel that holds the point: 40.7 gives 40, where rounding would give 41.
  return surface.Image().pixelColor(int(std::floor(p.x())), int(std::floor(p.y())));
}

bool ColorNear(const SurfaceWidget& surface, float x, float y, const QColor& color) {
  const QPointF p = surface.ToPixels(x, y);
  const QImage image = surface.Image();
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.pixelColor(int(std::floor(p.x())) + dx, int(std::floor(p.y())) + dy) == color) return true;
  return false;
}

QRect PaintedArea(const QImage& image, const QColor& background) {
  // Stays the null QRect() when no pixel differs.
  QRect area;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != background) area |= QRect(x, y, 1, 1);
  return area;
}

double MeanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
    }
  // Three channels a pixel; max() makes the result 0 for an empty image instead of dividing by
  // zero.
  return sum / (3.0 * std::max(1, a.width() * a.height()));
}

int CountOf(const QImage& image, const QColor& color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == color;
  return count;
}

}  // namespace pelmora::test
