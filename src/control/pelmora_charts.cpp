// The chart methods: the hand-off of the grid's selection and the wizard.
#include "charts/charthandoff.h"
#include "charts/chartwizard.h"
#include "control/pelmora.h"

namespace pelmora {

void Pelmora::DataToGraph() noexcept {
  AtBoundary("DataToGraph", [&] {
    pelmora::DataToGraph(*flxGrid, *Data1, {graphCol, graphColSel, graphColSpan, graphRow, graphRowSel, graphRowSpan});
  });
}

void Pelmora::DrawGraph() noexcept {
  AtBoundary("DrawGraph", [&] { pelmora::DrawGraph(*Data1); });
}

}  // namespace pelmora
