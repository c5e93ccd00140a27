#include "charts/renderers/chartsteps.h"

#include "charts/renderers/rotatedtext.h"
#include "platform/colors.h"
#include "platform/conversions.h"

#include <algorithm>
#include <cmath>

namespace pelmora {

ColorCode ItemColor(int item) { return PaletteColor((item + 8) % 16); }

std::int16_t SaturatedInt16(double value) {
  if (std::isnan(value)) return 0;
  return RoundToInt16(std::clamp(value, -32768.0, 32767.0));
}

namespace {

// x from -200 to 1600 and y from 1400 down to -300: the axes' square with
// room for the value labels at the left, the legend at the right, the title
// above and the item numbers and horizontal label below.
constexpr ChartScale kBarLineScale{-200, 1400, 1800, -1700};

// The items share the item axis from x 100 to 900, a margin at either end.
constexpr float kFirstTick = 100;
constexpr double kItemAxisWidth = 800;

// Five dotted grid lines, one every fifth of the value axis.
constexpr int kGridLines = 5;
constexpr int kGridStep = 200;

// A legend row: its 50 by 50 box, the text beside it with its top 60 above
// the box's bottom, the next row 80 lower.
constexpr float kLegendBox = 50;
constexpr float kLegendTextRise = 60;
constexpr float kLegendRowStep = 80;

}  // namespace

void StartChart(DrawingSurface& window, const ChartScale& scale) {
  window.setScaleLeft(scale.left);
  window.setScaleTop(scale.top);
  window.setScaleWidth(scale.width);
  window.setScaleHeight(scale.height);
  window.Cls();
  window.setAutoRedraw(true);
  window.setDrawWidth(1);
}

void StartBarLineChart(DrawingSurface& window) {
  StartChart(window, kBarLineScale);
  window.Line(0, 0, kAxisLength, 0, PaletteColor(kChartBlack));
  window.Line(0, 0, 0, kAxisLength, PaletteColor(kChartBlack));
}

std::optional<double> StartItemAxis(DrawingSurface& window, ChartData& data) {
  data.pen.penX = kFirstTick;
  window.setDrawStyle(0);
  window.setFillStyle(0);
  if (data.drawCount < 1) return std::nullopt;
  const double step = kItemAxisWidth / data.drawCount;
  data.pen.nextX = static_cast<float>(step + kFirstTick);
  DrawTick(window, data.pen.penX);
  return step;
}

void DrawTick(DrawingSurface& window, float x) { window.Line(x, -5, x, 15, PaletteColor(kChartBlack)); }

QString ValueLabel(float maxAmount, int k) {
  // Rounded half to even like RoundToInt16, but not limited to its range.
  return SignPaddedText(std::nearbyint(k * double(maxAmount) / kGridLines));
}

namespace {

// The left edge that puts a text's right edge at x -25.
float RightAlignedAtLabelEdge(const DrawingSurface& window, const QString& text) {
  const std::int16_t width = SaturatedInt16(window.TextWidth(text));
  return SaturatedInt16(-25.0 - width);
}

}  // namespace

void DrawValueGrid(DrawingSurface& window, ChartData& data, ValueLabelFont font) {
  window.setDrawStyle(2);
  ForEachItem(data, kGridLines, [&](int k) {
    const std::int16_t y = static_cast<std::int16_t>(kGridStep * k);
    window.Line(-8, y, kAxisLength, y, PaletteColor(kChartBlack));
    const QString label = ValueLabel(data.maxAmount, k);
    window.setCurrentX(RightAlignedAtLabelEdge(window, label));
    window.setCurrentY(y + 25);
    if (font == ValueLabelFont::BlackPlain) {
      window.setForeColor(PaletteColor(kChartBlack));
      window.setFontUnderline(false);
    }
    window.Print(label);
  });
}

void PrintAxisLabels(DrawingSurface& window, ChartData& data, double& width) {
  window.setFontSize(11);
  window.setFontUnderline(false);
  width = window.TextWidth(data.horizontalLabel);
  window.setCurrentX(static_cast<float>((kAxisLength - width) / 2));
  window.setCurrentY(-120);
  window.Print(data.horizontalLabel);
  width = window.TextWidth(data.verticalLabel);
  PrintRotatedText(window, data.verticalLabel, -180, SaturatedInt16((kAxisLength - width) / 2));
}

void PrintZeroLabel(DrawingSurface& window) {
  window.setCurrentX(RightAlignedAtLabelEdge(window, SignPaddedText(0)));
  window.setCurrentY(25);
  window.Print(QStringLiteral(" 0"));
}

void SetTitleFont(DrawingSurface& window) {
  window.setForeColor(PaletteColor(kChartBlue));
  window.setFontSize(14);
  window.setFontUnderline(true);
}

void PrintBarLineTitle(DrawingSurface& window, ChartData& data) {
  if (data.chartTitle.isEmpty()) return;
  // Centred over the axes and the legend, in the room above them.
  data.pen.penX = 600;
  data.pen.penY = 1350;
  SetTitleFont(window);
  data.textOffsetX = window.TextWidth(data.chartTitle) / 2.0;
  data.textOffsetY = window.TextHeight(data.chartTitle) / 2.0;
  // The text height is negative under this scale: the top lies half a line below y 1350.
  window.setCurrentX(static_cast<float>(data.pen.penX - data.textOffsetX));
  window.setCurrentY(static_cast<float>(data.pen.penY + data.textOffsetY));
  window.Print(data.chartTitle);
}

bool HasLegend(const ChartData& data) { return !data.legendLabels(1).isEmpty(); }

void DrawLegendBox(DrawingSurface& window, const ChartData& data) {
  window.LineBox(data.pen.penX, data.pen.penY, data.pen.penX + kLegendBox, data.pen.penY + kLegendBox);
}

void PrintLegendRow(DrawingSurface& window, ChartData& data, const QString& text) {
  window.setForeColor(PaletteColor(kChartDarkRed));
  window.setCurrentX(data.pen.penX + kLegendBox);
  window.setCurrentY(data.pen.penY + kLegendTextRise);
  window.Print(text);
  data.pen.penY = data.pen.penY - kLegendRowStep;
}

}  // namespace pelmora
