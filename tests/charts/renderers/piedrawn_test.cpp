// The pie drawn on the real drawing surface: the colour inside each slice.
#include "charts/chartrenderers.h"
#include "charts/chartscaling.h"
#include "platform/colors.h"
#include "platform/surfacewidget.h"
#include "support/qtprinters.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace pelmora {
namespace {

// itemAt holds item numbers counted from 1, as ChartData counts its amounts. Four angles are
// enough because each lies in the middle of a quadrant, away from slice edges at 0, 90, 180 or 270
// degrees.
struct DrawnPie {
  const char* name;
  std::vector<float> amounts;
  // The item whose colour fills the pie at 45, 135, 225 and 315 degrees.
  std::vector<int> itemAt;
};

class DrawnPieTest : public ::testing::TestWithParam<DrawnPie> {};

TEST_P(DrawnPieTest, FillsEachSliceWithItsItemsColour) {
  ChartData data;
  data.drawCount = std::int16_t(GetParam().amounts.size());
  // The vector starts at 0 and ChartData's amounts at 1, hence the shift by one.
  for (int i = 1; i <= data.drawCount; ++i) data.amounts(i) = GetParam().amounts[std::size_t(i - 1)];
  ComputeSliceAngles(data);
  SurfaceWidget window;
  window.resize(400, 300);
  window.setBackColor(0xFFFFFF);
  window.setForeColor(PaletteColor(0));
  DrawPieChart(window, data);

  const QImage image = window.Image();
  const QPointF centre = window.ToPixels(-250, 0);
  const double radius = window.ToPixelWidth(400);
  for (std::size_t k = 0; k < 4; ++k) {
    const double angle = (45 + 90 * double(k)) * std::numbers::pi / 180;
    // Six tenths of the radius keeps the sample clear of the outline and of the centre, where
    // slices meet. The sine is subtracted because pixel rows count downward while angles count
    // upward.
    const QPoint inside(int(centre.x() + 0.6 * radius * std::cos(angle)),
                        int(centre.y() - 0.6 * radius * std::sin(angle)));
    const int item = GetParam().itemAt[k];
    // Item 1 has palette entry 9 and item 2 entry 10; the remainder wraps item 8 round to entry 0.
    EXPECT_EQ(image.pixelColor(inside), ColorFromCode(PaletteColor((item + 8) % 16)))
        << "at " << 45 + 90 * k << " degrees, item " << item;
  }
}

// In the last case the second slice would cover 360 / 1e9 degrees, far less than a pixel, so item
// 1 has to show at all four angles.
INSTANTIATE_TEST_SUITE_P(Amounts, DrawnPieTest,
                         ::testing::Values(DrawnPie{"TwoHalves", {1, 1}, {1, 1, 2, 2}},
                                           DrawnPie{"FirstWhole", {5, 0}, {1, 1, 1, 1}},
                                           DrawnPie{"SecondWhole", {0, 5}, {2, 2, 2, 2}},
                                           DrawnPie{"ThreeWithTwoEmpty", {7, 0, 0}, {1, 1, 1, 1}},
                                           DrawnPie{"OneOutweighsTheOther", {1e9f, 1}, {1, 1, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelmora
