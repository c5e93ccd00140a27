// The bar and line charts, and the vertical axis label printed turned by 90
// degrees through the font functions.
#include "charts/renderers/chartrenderers.h"
#include "charts/renderers/chartsteps.h"
#include "charts/renderers/rotatedtext.h"
#include "platform/colors.h"
#include "platform/conversions.h"
#include "platform/fontfunctions.h"
#include "platform/twips.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace pelmora {

void DrawBarChart(DrawingSurface& window, ChartData& data) {
  StartBarLineChart(window);
  DrawValueGrid(window, data, ValueLabelFont::InForce);

  data.penY = 5;
  // Without items: no ticks and no bars.
  if (const std::optional<double> step = StartItemAxis(window, data)) {
    ForEachItem(data, data.drawCount, [&](int i) {
      data.nextY = data.scaledValues(i);
      window.setFillColor(ItemColor(i));
      window.LineBox(data.penX, data.penY, data.nextX, data.nextY);
      DrawTick(window, data.nextX);
      data.penX = data.nextX;
      data.nextX = static_cast<float>(data.nextX + *step);
    });
  }

  if (HasLegend(data)) {
    window.setFontSize(9);
    window.setFontUnderline(false);
    data.penX = 1070;
    data.penY = 1000;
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
    std::int16_t x = SaturatedInt16(step / 2 + data.penX);
    ForEachItem(data, data.drawCount, [&](int i) {
      DrawTick(window, data.nextX);
      data.penY = data.scaledValues(i);
      window.Circle(x, data.penY, 15, PaletteColor(kChartBlue));
      const QString number = SignPaddedText(i);
      window.setCurrentX(x - window.TextWidth(number));
      window.setCurrentY(-25);
      window.setForeColor(PaletteColor(kChartBlack));
      window.Print(number);
      const std::int16_t nx = SaturatedInt16(x + step);
      if (i < data.drawCount) {
        data.nextY = data.scaledValues(i + 1);
        window.Line(x, data.penY, nx, data.nextY, PaletteColor(kChartRed));
      }
      data.nextX = static_cast<float>(data.nextX + step);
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
    data.penX = 1000;
    data.penY = 1000;
    window.setFontSize(9);
    window.setFontUnderline(false);
    ForEachItem(data, data.drawCount, [&](int i) {
      PrintLegendRow(window, data,
                     SignPaddedText(i) + QStringLiteral("> ") + data.legendLabels(i) + QStringLiteral(" (") +
                         data.amountTexts(i) + QLatin1Char(')'));
    });
  }
}

LOGFONTA RotatedFontRecord(double twipsPerPixelY) {
  LOGFONTA record;
  // -220 twips: a character height of 11 points, in pixels; kept within 32
  // bits whatever the screen reports.
  const double height = std::nearbyint(-220 / twipsPerPixelY);
  record.lfHeight = std::isnan(height) ? 0
                                       : static_cast<std::int32_t>(std::clamp(
                                             height, double(std::numeric_limits<std::int32_t>::min()),
                                             double(std::numeric_limits<std::int32_t>::max())));
  record.lfEscapement = 900;
  record.lfWeight = 50;
  std::memset(record.lfFaceName, ' ', sizeof record.lfFaceName);
  std::memcpy(record.lfFaceName, "Arial", 6);
  return record;
}

LOGFONTA RotatedFontRecord() { return RotatedFontRecord(TwipsPerPixelY()); }

void PrintRotatedText(DrawingSurface& window, const QString& text, std::int16_t x, std::int16_t y) {
  const LOGFONTA record = RotatedFontRecord();
  const HFONT turned = CreateFontIndirectA(&record);
  // No result is tested: without the turned font the text prints upright.
  const HGDIOBJ previous = SelectObject(window.hDC(), turned);
  window.setCurrentX(x);
  window.setCurrentY(y);
  window.Print(text);
  SelectObject(window.hDC(), previous);
  DeleteObject(turned);
}

}  // namespace pelmora
