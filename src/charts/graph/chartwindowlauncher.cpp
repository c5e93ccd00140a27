/*
 * Shows the default chart window, then asks for it to be activated.
 */
#include "charts/graph/chartwindowlauncher.h"

#include "charts/graph/frmgraph.h"

namespace pelmora {

void ShowChartWindow() {
  frmGraph& window = frmGraph::Default();
  window.show();
  window.activateWindow();
}

}  // namespace pelmora
