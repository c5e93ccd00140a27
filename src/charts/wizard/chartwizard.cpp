#include "charts/wizard/chartwizard.h"

#include "charts/chartdata.h"
#include "charts/wizard/charthandoff.h"
#include "charts/graph/chartwindowlauncher.h"
#include "charts/wizard/frmdata.h"
#include "charts/wizard/frmtype.h"

namespace pelmora {

namespace {

ChartWindowLauncher& Launcher() {
  static ChartWindowLauncher launcher = &ShowChartWindow;
  return launcher;
}

// The most items ChartData holds: slots 1 to 12.
constexpr int kMostItems = 12;

}  // namespace

void SetChartWindowLauncher(ChartWindowLauncher launcher) { Launcher() = launcher ? launcher : &ShowChartWindow; }

void DrawGraph(const DataControl& data) {
  if (!ChartBindingGuard(data)) return;
  ChartData& chart = SharedChartData();
  // A hand-off that failed after a refused selection can leave a count
  // above what ChartData holds: the wizard then runs on nothing.
  if (chart.itemCount > kMostItems) return;
  if (!chart.handOffRejected) frmType::ShowDialog();
  if (chart.chartType == ChartType::None || chart.handOffRejected) return;
  frmData::ShowDialog();
  if (chart.chartType != ChartType::None) Launcher()();
}

}  // namespace pelmora
