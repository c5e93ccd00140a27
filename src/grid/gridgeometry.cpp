/*
 * Turns row and column numbers into pixel places and back, from the sizes, the scroll position and
 * the view size that all methods share. Fixed rows and columns stay at the start; scrolling ones
 * follow them from topRow and leftCol on. Layout sets the view size, and only ScrollTo moves the
 * position: Revealing just returns one for the caller to pass on. Plain size setters do not adjust
 * the position, so Clamp has to follow them. Column indexes are not checked.
 */
#include "grid/gridgeometry.h"

#include <Qt>
#include <algorithm>

namespace pelmora {

void GridGeometry::SetCols(std::int32_t cols, int newColWidth) {
  colWidth_.resize(std::size_t(cols), newColWidth);
}

void GridGeometry::SetViewSize(int width, int height) {
  viewWidth_ = std::max(0, width);
  viewHeight_ = std::max(0, height);
}

ScrollBarsShown GridGeometry::Layout(int width, int height, int barWidth, int barHeight, bool allowVertical,
                                     bool allowHorizontal) {
  // Multiplied in 64 bits, since many rows times their height can exceed an int.
  const std::int64_t contentHeight = static_cast<std::int64_t>(rows_) * rowHeight_;
  std::int64_t contentWidth = 0;
  for (const int w : colWidth_) contentWidth += w;
  // One bar takes room from the other direction, so the second pass settles it.
  ScrollBarsShown shown;
  // With 100 x 100 pixels, bars of 10 and content 120 wide and 95 high, the first pass shows only
  // the horizontal bar; the second finds 95 > 90 and adds the vertical one.
  for (int pass = 0; pass < 2; ++pass) {
    shown.vertical = allowVertical && (contentHeight > height - (shown.horizontal ? barHeight : 0) ||
                                       position_.topRow > fixedRows_);
    shown.horizontal = allowHorizontal && (contentWidth > width - (shown.vertical ? barWidth : 0) ||
                                           position_.leftCol > fixedCols_);
  }
  SetViewSize(width - (shown.vertical ? barWidth : 0), height - (shown.horizontal ? barHeight : 0));
  return shown;
}

void GridGeometry::ScrollTo(ScrollPosition position) {
  const std::int32_t lastRow = rows_ - 1;
  const std::int32_t lastCol = Cols() - 1;
  // When every row is fixed, the min keeps the lower bound from passing the upper one, which
  // std::clamp does not allow.
  position_.topRow = std::clamp(position.topRow, std::min(fixedRows_, lastRow), lastRow);
  position_.leftCol = std::clamp(position.leftCol, std::min(fixedCols_, lastCol), lastCol);
}

ScrollPosition GridGeometry::Revealing(GridCell cell) const {
  ScrollPosition to = position_;
  if (cell.row >= fixedRows_) {
    if (cell.row < to.topRow)
      to.topRow = cell.row;
    else if (cell.row >= to.topRow + FullRowsInView())
      to.topRow = cell.row - FullRowsInView() + 1;
  }
  if (cell.col >= fixedCols_) {
    if (cell.col < to.leftCol) {
      to.leftCol = cell.col;
    } else {
      // Columns are dropped from the left until the target fits: with widths of 40, room for 100
      // and leftCol 1, column 4 gives leftCol 3. The loop stops at the target itself, so one wider
      // than the room shows from its left edge.
      const int room = viewWidth_ - FixedWidth();
      int span = 0;
      for (std::int32_t i = to.leftCol; i <= cell.col; ++i) span += ColWidth(i);
      while (to.leftCol < cell.col && span > room) span -= ColWidth(to.leftCol++);
    }
  }
  return to;
}

int GridGeometry::FixedWidth() const {
  int width = 0;
  for (std::int32_t c = 0; c < fixedCols_; ++c) width += ColWidth(c);
  return width;
}

int GridGeometry::ColX(std::int32_t c) const {
  if (c < fixedCols_) {
    int x = 0;
    for (std::int32_t i = 0; i < c; ++i) x += ColWidth(i);
    return x;
  }
  int x = FixedWidth();
  for (std::int32_t i = position_.leftCol; i < c; ++i) x += ColWidth(i);
  // A column scrolled off gets a place left of where the scrolling columns start; at most one of
  // these two loops runs.
  for (std::int32_t i = c; i < position_.leftCol; ++i) x -= ColWidth(i);
  return x;
}

int GridGeometry::RowY(std::int32_t r) const {
  if (r < fixedRows_) return r * rowHeight_;
  return FixedHeight() + (r - position_.topRow) * rowHeight_;
}

int GridGeometry::FullRowsInView() const {
  // The inner max avoids dividing by zero; the outer one lets Page Up and Page Down move even in a
  // tiny view.
  return std::max(1, (viewHeight_ - FixedHeight()) / std::max(1, rowHeight_));
}

bool GridGeometry::RowIsVisible(std::int32_t r) const {
  if (r >= fixedRows_ && r < position_.topRow) return false;
  // Only the top edge is tested, so a row cut off at the bottom still counts as visible.
  return RowY(r) < viewHeight_;
}

int GridGeometry::Mirror(int x, int width) const { return rightToLeft_ ? viewWidth_ - x - width : x; }

QRect GridGeometry::CellRect(std::int32_t r, std::int32_t c) const {
  const int w = ColWidth(c);
  return QRect(Mirror(ColX(c), w), RowY(r), w, rowHeight_);
}

std::int32_t GridGeometry::RowAt(int y) const {
  if (y < 0 || rowHeight_ <= 0) return -1;
  const std::int64_t r = y < FixedHeight()
                             ? y / rowHeight_
                             : position_.topRow + static_cast<std::int64_t>(y - FixedHeight()) / rowHeight_;
  return r < rows_ ? static_cast<std::int32_t>(r) : -1;
}

std::int32_t GridGeometry::ColAt(int x) const {
  // The -1 is there because this mirrors a single pixel, not a span as Mirror does: in a view 200
  // wide, 199 becomes 0.
  if (rightToLeft_) x = viewWidth_ - 1 - x;
  if (x < 0) return -1;
  int edge = 0;
  for (std::int32_t c = 0; c < fixedCols_; ++c) {
    edge += ColWidth(c);
    if (x < edge) return c;
  }
  // The edge carries on from the fixed columns, skipping those scrolled out of view.
  for (std::int32_t c = position_.leftCol; c < Cols(); ++c) {
    edge += ColWidth(c);
    if (x < edge) return c;
  }
  return -1;
}

GridCell GridGeometry::DragCellAt(QPoint point) const {
  GridCell cell{RowAt(point.y()), ColAt(point.x())};
  // Over the fixed rows with topRow 5 this gives row 4, so revealing the cell scrolls back one
  // row.
  if (cell.row < 0 || cell.row < fixedRows_)
    cell.row = point.y() < FixedHeight() ? std::max(fixedRows_, position_.topRow - 1) : rows_ - 1;
  if (cell.col < 0 || cell.col < fixedCols_) {
    // Right to left, the fixed columns lie at the right end of the view.
    const bool beforeStart =
        rightToLeft_ ? point.x() >= viewWidth_ - FixedWidth() : point.x() < FixedWidth();
    cell.col = beforeStart ? std::max(fixedCols_, position_.leftCol - 1) : Cols() - 1;
  }
  return cell;
}

std::optional<GridCell> GridGeometry::KeyMove(int qtKey, GridCell from, bool ctrl) const {
  const std::int32_t firstRow = std::min(fixedRows_, rows_ - 1);
  const std::int32_t firstCol = std::min(fixedCols_, Cols() - 1);
  const std::int32_t lastRow = rows_ - 1;
  const std::int32_t lastCol = Cols() - 1;
  std::int32_t r = from.row;
  std::int32_t c = from.col;
  switch (qtKey) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    // Column numbers grow leftwards when mirrored, so the arrows swap; Home and End keep their
    // columns.
    case Qt::Key_Left: rightToLeft_ ? ++c : --c; break;
    case Qt::Key_Right: rightToLeft_ ? --c : ++c; break;
    case Qt::Key_PageUp: r -= FullRowsInView(); break;
    case Qt::Key_PageDown: r += FullRowsInView(); break;
    case Qt::Key_Home: c = firstCol; if (ctrl) r = firstRow; break;
    case Qt::Key_End: c = lastCol; if (ctrl) r = lastRow; break;
    default: return std::nullopt;
  }
  // A move from a fixed cell also ends among the scrolling ones, if there are any.
  return GridCell{std::clamp(r, firstRow, lastRow), std::clamp(c, firstCol, lastCol)};
}

}  // namespace pelmora
