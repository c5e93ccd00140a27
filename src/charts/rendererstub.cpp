// Stands in for the chart renderers until they are part of the build: draws nothing.
#include "charts/chartrenderers.h"

namespace pelmora {

void DrawBarChart(DrawingSurface&, ChartData&) {}
void DrawLineChart(DrawingSurface&, ChartData&) {}
void DrawPieChart(DrawingSurface&, ChartData&) {}
void PrintRotatedText(DrawingSurface&, const QString&, std::int16_t, std::int16_t) {}
void NormalizeAngle(float& angle, float& result) { result = angle; }

}  // namespace pelmora
