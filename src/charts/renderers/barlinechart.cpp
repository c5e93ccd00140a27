// The bar and line charts.
#include "charts/renderers/chartrenderers.h"
#include "charts/renderers/chartsteps.h"
#include "platform/colors.h"
#include "platform/conversions.h"

#include <cstdint>
#include <optional>

namespace pelmora {

namespace {

// The legends' first row stands level with the top of the axes, right of the
// axes' end: the bar legend's boxes 70 beyond it, the line legend (no boxes)
// from the end itself, so that its texts start 50 beyond it.
constexpr float kLegendTop = kAxisLength;
constexpr float kBarLegendLeft = kAxisLength + 70;
constexpr float kLineLegendLeft = kAxisLength;

}  // namespace

void DrawBarChart(DrawingSurface& window, ChartData& data) {
  StartBarLineChart(window);
  DrawValueGrid(window, data, ValueLabelFont::InForce);

  data.pen.penY = 5;
  // Without items: no ticks and no bars.
  if (const std::optional<double> step = StartItemAxis(window, data)) {
    ForEachItem(data, data.drawCount, [&](int i) {
      data.pen.nextY = data.scaledValues(i);
      window.setFillColor(ItemColor(i));
      window.LineBox(data.pen.penX, data.pen.penY, data.pen.nextX, data.pen.nextY);
      DrawTick(window, data.pen.nextX);
      data.pen.penX = data.pen.nextX;
      data.pen.nextX = static_cast<float>(data.pen.nextX + *step);
    });
  }

  if (HasLegend(data)) {
    window.setFontSize(9);
    window.setFontUnderline(false);
    data.pen.penX = kBarLegendLeft;
    data.pen.penY = kLegendTop;
    ForEachItem(data, data.drawCount, [&](int i) {
      window.setFillColor(ItemColor(i));
      DrawLegendBox(window, data);
      PrintLegendRow(window, data,
                     QLatin1Char(' ') + data.legendLabels(i) + QStringLiteral(" (") + data.amountTexts(i) +
                         QLatin1Char(')'));
    });
  }

  PrintBarLineTitle(window, data);
  PrintAxisLabels(window, data, data.textOffsetX);

  window.setForeColor(PaletteColor(kChartBlack));
  window.setFontSize(8);
  window.setFontUnderline(false);
  PrintZeroLabel(window);
}

void DrawLineChart(DrawingSurface& window, ChartData& data) {
  StartBarLineChart(window);
  DrawValueGrid(window, data, ValueLabelFont::BlackPlain);

  // Without items: no ticks and no points.
  if (const std::optional<double> axisStep = StartItemAxis(window, data)) {
    const double step = *axisStep;
    // Each point's x is rounded from the one before, so points may drift by
    // a unit from the exact middles.
    std::int16_t x = SaturatedInt16(step / 2 + data.pen.penX);
    ForEachItem(data, data.drawCount, [&](int i) {
      DrawTick(window, data.pen.nextX);
      data.pen.penY = data.scaledValues(i);
      window.Circle(x, data.pen.penY, 15, PaletteColor(kChartBlue));
      const QString number = SignPaddedText(i);
      window.setCurrentX(x - window.TextWidth(number));
      window.setCurrentY(-25);
      window.setForeColor(PaletteColor(kChartBlack));
      window.Print(number);
      const std::int16_t nx = SaturatedInt16(x + step);
      if (i < data.drawCount) {
        data.pen.nextY = data.scaledValues(i + 1);
        window.Line(x, data.pen.penY, nx, data.pen.nextY, PaletteColor(kChartRed));
      }
      data.pen.nextX = static_cast<float>(data.pen.nextX + step);
      x = nx;
    });
  }

  window.setForeColor(PaletteColor(kChartBlue));
  double width = 0;
  PrintAxisLabels(window, data, width);

  window.setForeColor(PaletteColor(kChartBlack));
  PrintZeroLabel(window);

  PrintBarLineTitle(window, data);

  if (HasLegend(data)) {
    data.pen.penX = kLineLegendLeft;
    data.pen.penY = kLegendTop;
    window.setFontSize(9);
    window.setFontUnderline(false);
    ForEachItem(data, data.drawCount, [&](int i) {
      PrintLegendRow(window, data,
                     SignPaddedText(i) + QStringLiteral("> ") + data.legendLabels(i) + QStringLiteral(" (") +
                         data.amountTexts(i) + QLatin1Char(')'));
    });
  }
}

}  // namespace pelmora
