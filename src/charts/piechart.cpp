// The pie chart, and NormalizeAngle, which brings slice angles into the range
// the slice form of Circle is given.
#include "charts/chartrenderers.h"
#include "charts/chartsteps.h"
#include "platform/colors.h"
#include "platform/conversions.h"

#include <cmath>

namespace pelmora {

namespace {

constexpr float kFullTurn = 6.282f;  // 2 x 3.141

// One wrap leaves negative amounts' angles at 6.282 or more, or not a number;
// the slice form takes magnitudes up to a full turn only.
float SliceFormAngle(float angle) { return angle > kFullTurn ? kFullTurn : angle; }

// A slice of the whole pie starts and ends at the same angle, which the slice
// form draws as a sweep of nothing.
bool IsWholeTurn(float angle) { return std::fabs(angle - kFullTurn) <= 1e-4f; }

// "##0.0" holds any share of a real pie; a share that isn't one (negative
// amounts against a small total) is written plainly instead.
QString PercentText(double percent) {
  if (std::isfinite(percent) && std::fabs(percent) < 1e15) return PercentPatternText(percent);
  return PlainNumberText(percent);
}

}  // namespace

void NormalizeAngle(float& angle, float& result) {
  const float c = kFullTurn;
  if (angle >= c) angle = angle - c;
  if (!(angle >= 0)) angle = angle + c;
  if (angle < 0.001f) angle = 0.001f;
  result = angle;
}

void DrawPieChart(DrawingSurface& window, ChartData& data) {
  StartChart(window, -800, 800, 1600, -1600);
  window.setFillStyle(0);

  data.sliceStart = static_cast<float>(3.141 / 2);
  data.penX = -250;
  ForEachItem(data, data.drawCount, [&](int i) {
    if (i == 1) {
      // The first slice is centred on the top.
      data.sliceStart = static_cast<float>(3.141 / 2 - data.scaledValues(1) / 2);
      data.sliceEnd = static_cast<float>(data.scaledValues(1) / 2 + 3.141 / 2);
    } else {
      data.sliceStart = data.sliceEnd;
      data.sliceEnd = data.sliceStart + data.scaledValues(i);
    }
    window.setFillColor(ItemColor(i));
    NormalizeAngle(data.sliceStart, data.sliceStart);
    NormalizeAngle(data.sliceEnd, data.sliceEnd);
    const float start = SliceFormAngle(data.sliceStart);
    const float end = SliceFormAngle(data.sliceEnd);
    // An angle that is not a number gives no slice to draw.
    if (std::isnan(start) || std::isnan(end)) return;
    if (IsWholeTurn(data.scaledValues(i))) {
      window.Circle(data.penX, 0, 400, window.ForeColor());
      return;
    }
    window.CircleSlice(data.penX, 0, 400, -start, -end);
  });

  data.penX = 250;
  data.penY = 400;
  ForEachItem(data, data.drawCount, [&](int i) {
    window.setFillColor(ItemColor(i));
    window.setFontSize(9);
    window.setFontUnderline(false);
    DrawLegendBox(window, data);
    // Without a total there are no shares: every row shows 0.0%.
    const double share = data.totalAmount == 0 ? 0.0 : double(data.amounts(i) / data.totalAmount);
    PrintLegendRow(window, data,
                   QLatin1Char(' ') + data.legendLabels(i) + QStringLiteral(" (") + PercentText(share * 100) +
                       QStringLiteral("%)"));
  });

  if (!data.chartTitle.isEmpty()) {
    SetTitleFont(window);
    data.textOffsetX = window.TextWidth(data.chartTitle) / 2.0;
    window.setCurrentX(static_cast<float>(250 - data.textOffsetX));
    window.setCurrentY(-window.ScaleHeight() * 7 / 16);
    window.Print(data.chartTitle);
  }
  window.setForeColor(PaletteColor(kChartBlack));
}

}  // namespace pelmora
