// The chart wizard: the chart-type dialog and the titles-and-labels dialog,
// both modal, then the chart window, which stays open.
#pragma once

namespace pelmora {

class DataControl;

// Runs the wizard on what ChartData holds from the last hand-off. Catches
// nothing: a failure goes back to the caller.
void DrawGraph(const DataControl& data);

// Replaces the showing of the chart window (for tests); null restores it.
using ChartWindowLauncher = void (*)();
void SetChartWindowLauncher(ChartWindowLauncher launcher);

}  // namespace pelmora
