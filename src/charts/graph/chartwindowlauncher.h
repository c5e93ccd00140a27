#pragma once
namespace pelmora {
// Shows the chart window without making it modal, loading it when it isn't.
void ShowChartWindow();
}  // namespace pelmora
