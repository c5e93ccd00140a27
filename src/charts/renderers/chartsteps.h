// The steps the chart renderers share: the bar and line charts' frame (scale,
// axes, dotted grid with value labels, axis labels, zero label, title), the
// legend rows of all three charts, the item colours and the roundings.
#pragma once

#include "charts/chartdata.h"
#include "platform/drawingsurface.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace pelmora {

// Palette indexes of the charts' fixed colours.
enum ChartPalette : int {
  kChartBlack = 0,
  kChartDarkRed = 4,
  kChartBlue = 9,
  kChartRed = 12,
};

// Item i (1 to 12) is drawn in palette colour (i + 8) mod 16.
ColorCode ItemColor(int item);

// Half to even into 16 bits as RoundToInt16 does, but saturating (and 0 for
// not-a-number): a window too small for its texts must not make a draw fail.
std::int16_t SaturatedInt16(double value);

// Counts itemIndex, the charts' shared loop counter, from 1 to last.
template <typename Body>
void ForEachItem(ChartData& data, int last, Body body) {
  for (int i = 1; i <= last; ++i) {
    data.pen.itemIndex = static_cast<std::int16_t>(i);
    body(i);
  }
}

// A chart's user scale: its left and top edges, its width, and its height
// (negative, so that y grows upward).
struct ChartScale {
  float left, top, width, height;
};

// The bar and line charts' axes both run from 0 to this.
constexpr float kAxisLength = 1000;

// Every chart: its scale, a cleared picture drawn into the persistent image,
// lines one pixel wide.
void StartChart(DrawingSurface& window, const ChartScale& scale);

// Bar and line charts: their scale, and the two axes in the line style in force.
void StartBarLineChart(DrawingSurface& window);

// Bar and line charts: solid lines and fills from here on, penX at the first
// tick (x 100), drawn, and nextX at the second. Gives the width of each
// item's interval; nothing when there are no items to divide the axis by.
std::optional<double> StartItemAxis(DrawingSurface& window, ChartData& data);

// A tick of the item axis at x.
void DrawTick(DrawingSurface& window, float x);

// The text of value label k (1 to 5): k x maxAmount / 5, half to even; a
// value beyond 16 bits is shown as it is rather than failing.
QString ValueLabel(float maxAmount, int k);

// Whether the dotted grid's value labels are printed in the colour and
// underline in force (bar) or in black without underline (line).
enum class ValueLabelFont { InForce, BlackPlain };

// The five dotted grid lines with their value labels.
void DrawValueGrid(DrawingSurface& window, ChartData& data, ValueLabelFont font);

// The horizontal axis label at 11 points, then the vertical one turned to
// run upward; width receives each label's measured width in turn.
void PrintAxisLabels(DrawingSurface& window, ChartData& data, double& width);

// " 0" beside the origin, in the font in force.
void PrintZeroLabel(DrawingSurface& window);

// ForeColor blue, 14 points, underlined.
void SetTitleFont(DrawingSurface& window);

// The bar and line charts' title, centred on x 600 from y 1350, when there is one.
void PrintBarLineTitle(DrawingSurface& window, ChartData& data);

// Legends: drawn by the bar and line charts only when the first label is set.
bool HasLegend(const ChartData& data);

// The colour box of the legend row at (penX, penY).
void DrawLegendBox(DrawingSurface& window, const ChartData& data);

// The legend row's text beside its box, then penY moves one row down.
void PrintLegendRow(DrawingSurface& window, ChartData& data, const QString& text);

}  // namespace pelmora
