// Sorting the selected rows by the selected columns.
#include "grid/flexgrid.h"

#include "grid/flexgrid_impl.h"
#include "platform/conversions.h"

#include <algorithm>
#include <functional>

namespace pelmora {

namespace {

using RowCompare = std::function<int(std::int32_t, std::int32_t)>;

// A stable merge sort that stays in bounds whatever the comparison answers:
// a custom Compare handler need not be consistent.
void MergeSort(std::vector<std::int32_t>& rows, const RowCompare& compare) {
  std::vector<std::int32_t> buffer(rows.size());
  // Runs of width 1, 2, 4 and so on are merged pairwise; an odd run at the end finds mid and hi
  // cut to the size and is simply copied. On a tie the left run goes first, which keeps the sort
  // stable.
  for (std::size_t width = 1; width < rows.size(); width *= 2) {
    for (std::size_t lo = 0; lo < rows.size(); lo += 2 * width) {
      const std::size_t mid = std::min(lo + width, rows.size());
      const std::size_t hi = std::min(lo + 2 * width, rows.size());
      std::size_t a = lo, b = mid, out = lo;
      while (a < mid && b < hi) buffer[out++] = compare(rows[b], rows[a]) < 0 ? rows[b++] : rows[a++];
      while (a < mid) buffer[out++] = rows[a++];
      while (b < hi) buffer[out++] = rows[b++];
    }
    rows.swap(buffer);
  }
}

// Text that is no number counts as 0, so "abc" ties with "0" and lands between -1 and 1. Asking
// first keeps TextToNumber from throwing in mid-sort.
double NumberOf(const QString& text) { return IsNumericText(text) ? TextToNumber(text) : 0.0; }

int Sign(double value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

int CompareTexts(const QString& a, const QString& b, std::int32_t order) {
  switch (order) {
    case FlexGrid::flexSortGenericAscending:
    case FlexGrid::flexSortGenericDescending:
      // Values are compared only when both texts are numeric: "9" comes before "10", but "10"
      // comes before "9a", as text.
      if (IsNumericText(a) && IsNumericText(b)) return Sign(TextToNumber(a) - TextToNumber(b));
      return Sign(a.compare(b, Qt::CaseInsensitive));
    case FlexGrid::flexSortNumericAscending:
    case FlexGrid::flexSortNumericDescending:
      return Sign(NumberOf(a) - NumberOf(b));
    case FlexGrid::flexSortStringNoCaseAscending:
    case FlexGrid::flexSortStringNoCaseDescending:
      return Sign(a.compare(b, Qt::CaseInsensitive));
    default:
      return Sign(a.compare(b, Qt::CaseSensitive));
  }
}

}  // namespace

void FlexGrid::Impl::SortSelectedRows(std::int32_t order) {
  if (order == flexSortNone) return;
  // The selection may run upwards, and fixed rows are cut off: row 5 with rowSel 0 and one fixed
  // row sorts rows 1 to 5.
  const std::int32_t first = std::max(geometry.FixedRows(), std::min(row, rowSel));
  const std::int32_t last = std::max(row, rowSel);
  if (last <= first) return;
  const std::int32_t leftKey = std::min(col, colSel);
  const std::int32_t rightKey = std::max(col, colSel);
  // Relies on the descending constants being even.
  const bool descending = order % 2 == 0;
  std::vector<std::int32_t> rows;
  for (std::int32_t r = first; r <= last; ++r) rows.push_back(r);

  RowCompare compare;
  if (order == flexSortCustom) {
    compare = [this](std::int32_t a, std::int32_t b) {
      // Starting from 0, an unanswered signal means a tie and leaves the rows as they were.
      int cmp = 0;
      emit q->Compare(a, b, cmp);
      return cmp;
    };
  } else {
    compare = [&](std::int32_t a, std::int32_t b) {
      for (std::int32_t c = leftKey; c <= rightKey; ++c) {
        const int cmp = CompareTexts(q->TextMatrix(a, c), q->TextMatrix(b, c), order);
        // Negating each answer, rather than reversing the finished list, keeps tied rows in their
        // former order when descending too.
        if (cmp != 0) return descending ? -cmp : cmp;
      }
      return 0;
    };
  }
  MergeSort(rows, compare);
  // A Compare handler may have resized the grid meanwhile.
  if (last >= cells.Rows()) return;
  cells.PermuteRows(first, rows);
  // rows[i] is the old row that moves to first + i, and boundRecord must move in step with the
  // cells. Gathering into a copy first keeps entries from being overwritten before they are read.
  std::vector<std::int32_t> bound(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) bound[i] = boundRecord[std::size_t(rows[i])];
  std::copy(bound.begin(), bound.end(), boundRecord.begin() + first);
}

}  // namespace pelmora
