// Stands in for the chart window while it isn't part of the build.
#include "charts/chartwindowlauncher.h"

namespace pelmora {

void ShowChartWindow() {}

}  // namespace pelmora
