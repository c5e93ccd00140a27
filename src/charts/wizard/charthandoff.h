// The chart hand-off: the numbers of the selected cells of one grid row, with
// their column captions, into ChartData once the selection passes its check.
#pragma once

#include <cstdint>

namespace pelmora {

class DataControl;
class FlexGrid;

// The bounds of the last selection tested, kept by each control instance;
// the hand-off writes them in place, so what it stored before a failure
// stays stored.
struct GraphSelection {
  std::int16_t& graphCol;
  std::int16_t& graphColSel;
  std::int16_t& graphColSpan;
  std::int16_t& graphRow;
  std::int16_t& graphRowSel;
  std::int16_t& graphRowSpan;
};

// False while the data source's DatabaseName or RecordSource is empty: the
// chart methods then do nothing.
bool ChartBindingGuard(const DataControl& data);

// Tests the grid's selection and, when it passes, copies the row's selected
// values into amounts(1 to n) and their captions into gridLabels(0 to n - 1),
// left to right. Catches nothing: a failure goes back to the caller.
void DataToGraph(const FlexGrid& grid, const DataControl& data, GraphSelection bounds);

// Stores the selection's bounds, sets itemCount, then tests the rules in
// order; the first that fails shows its message and sets handOffRejected.
void ValidateGraphSelection(const FlexGrid& grid, GraphSelection bounds);

}  // namespace pelmora
