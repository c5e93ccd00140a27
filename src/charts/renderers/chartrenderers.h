// The chart renderers: bar, line and pie charts of ChartData drawn on the
// chart window's surface, and the helpers they share.
#pragma once

#include "charts/chartdata.h"
#include "platform/drawingsurface.h"

namespace pelmora {

void DrawBarChart(DrawingSurface& window, ChartData& data);
void DrawLineChart(DrawingSurface& window, ChartData& data);
void DrawPieChart(DrawingSurface& window, ChartData& data);

// Brings a slice angle into the range the slice form of Circle is given; the
// same value goes to result.
void NormalizeAngle(float& angle, float& result);

}  // namespace pelmora
