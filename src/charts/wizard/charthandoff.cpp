/*
 * Moves one row's selected cells from the grid into the shared ChartData. DataToGraph goes on only
 * with a bound data source, has ValidateGraphSelection store and test the bounds, then copies the
 * cells those bounds name. The verdict travels back through handOffRejected in ChartData, not
 * through a return value. GraphSelection is passed by value but holds references, so bounds
 * written during validation are the ones the copy reads.
 */
#include "charts/wizard/charthandoff.h"

#include "charts/chartdata.h"
#include "charts/wizard/chartscaling.h"
#include "data/datacontrol.h"
#include "grid/flexgrid.h"
#include "platform/conversions.h"
#include "platform/messagebox.h"

#include <algorithm>
#include <cstdlib>

namespace pelmora {

namespace {

// Calls visit(c) for c from `from` to `to`, both included, in that direction.
template <typename Visit>
void WalkColumns(std::int16_t from, std::int16_t to, Visit visit) {
  // Equal ends take step -1, but the test after the visit stops the walk after that one column.
  const int step = from < to ? 1 : -1;
  for (int c = from;; c += step) {
    visit(c);
    if (c == to) break;
  }
}

// The message of the first rule the selection breaks, empty when none.
QString BrokenRule(const FlexGrid& grid, const GraphSelection& bounds) {
  // Spans are distances between the ends: 0 means one column, 11 means twelve.
  if (bounds.graphRowSpan > 0) return QStringLiteral("You must select only one row.");
  if (grid.ColSel() == 0) return QStringLiteral("Select leastways two numeric columns.");
  if (bounds.graphColSpan == 0) return QStringLiteral("Minimum of columns must be 2");
  if (bounds.graphColSpan > 11) return QStringLiteral("Maximum of columns must be 12");
  const std::int32_t row = grid.Row();
  QString broken;
  WalkColumns(bounds.graphCol, bounds.graphColSel, [&](int c) {
    // The walk can't be stopped early, so later columns are skipped here to keep the first
    // message.
    if (!broken.isEmpty()) return;
    const QString text = grid.TextMatrix(row, c);
    if (text.isEmpty()) {
      broken = QStringLiteral("You must fill empty cell with Zero.");
    } else if (!IsNumericText(text)) {
      broken = QStringLiteral("You must select Numeric data.");
    }
  });
  return broken;
}

}  // namespace

bool ChartBindingGuard(const DataControl& data) {
  const bool noDatabase = data.DatabaseName().isEmpty();
  const bool noSource = data.RecordSource().isEmpty();
  return !noDatabase && !noSource;
}

void ValidateGraphSelection(const FlexGrid& grid, GraphSelection bounds) {
  bounds.graphRow = ToInt16(grid.Row());
  bounds.graphRowSel = ToInt16(grid.RowSel());
  bounds.graphRowSpan = ToInt16(std::abs(bounds.graphRowSel - bounds.graphRow));
  bounds.graphCol = ToInt16(grid.Col());
  bounds.graphColSel = ToInt16(grid.ColSel());
  bounds.graphColSpan = ToInt16(std::abs(bounds.graphColSel - bounds.graphCol));

  ChartData& chart = SharedChartData();
  // Stored before the rules are tested, so a rejected selection changes itemCount too.
  chart.itemCount = ToInt16(bounds.graphColSpan + 1);
  const QString broken = BrokenRule(grid, bounds);
  if (broken.isEmpty()) return;
  MsgBox(broken);
  chart.handOffRejected = true;
}

void DataToGraph(const FlexGrid& grid, const DataControl& data, GraphSelection bounds) {
  if (!ChartBindingGuard(data)) return;
  ChartData& chart = SharedChartData();
  // Validation only ever sets this flag, so an earlier rejection must be cleared first.
  chart.handOffRejected = false;
  ValidateGraphSelection(grid, bounds);
  if (chart.handOffRejected) return;

  const std::int16_t row = ToInt16(grid.Row());
  // Selecting from column 5 back to 3 gives left 3: column 5 still lands in amounts(3) and
  // gridLabels(2).
  const int left = std::min(bounds.graphCol, bounds.graphColSel);
  WalkColumns(bounds.graphCol, bounds.graphColSel, [&](int c) {
    const QString text = grid.TextMatrix(row, c);
    const QString caption = grid.TextMatrix(0, c);
    chart.amounts(c - left + 1) = NearestFloat(LeadingNumber(text));
    chart.gridLabels(c - left) = caption;
  });
}

}  // namespace pelmora
