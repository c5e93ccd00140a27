// The chart renderers: bar, line and pie charts of ChartData drawn on the
// chart window's surface, and the helpers they share.
#pragma once

#include "charts/chartdata.h"
#include "platform/drawingsurface.h"

#include <QString>
#include <cstdint>

namespace pelmora {

void DrawBarChart(DrawingSurface& window, ChartData& data);
void DrawLineChart(DrawingSurface& window, ChartData& data);
void DrawPieChart(DrawingSurface& window, ChartData& data);

// Prints the text turned by 90 degrees (running upward) at (x, y).
void PrintRotatedText(DrawingSurface& window, const QString& text, std::int16_t x, std::int16_t y);

// Brings a slice angle into the range the slice form of Circle is given; the
// same value goes to result.
void NormalizeAngle(float& angle, float& result);

}  // namespace pelmora
