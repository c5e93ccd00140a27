// GridGeometry: where the grid's cells lie in pixels and which of them are
// scrolled into view. It holds the sizes and the scroll position and knows no
// widget, so the rules of scrolling, hit testing and moving by key are tested
// directly.
#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

namespace pelmora {

struct GridCell {
  std::int32_t row = 0;
  std::int32_t col = 0;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The first scrolling row and column shown.
struct ScrollPosition {
  std::int32_t topRow = 1;
  std::int32_t leftCol = 1;
  friend bool operator==(const ScrollPosition&, const ScrollPosition&) = default;
};

// The scroll bars a layout shows.
struct ScrollBarsShown {
  bool vertical = false;
  bool horizontal = false;
  friend bool operator==(const ScrollBarsShown&, const ScrollBarsShown&) = default;
};

class GridGeometry {
 public:
  // Sizes. Counts are kept as the grid's cells have them; no check here.
  std::int32_t Rows() const { return rows_; }
  void SetRows(std::int32_t rows) { rows_ = rows; }
  std::int32_t Cols() const { return static_cast<std::int32_t>(colWidth_.size()); }
  void SetCols(std::int32_t cols, int newColWidth);  // new columns take newColWidth
  std::int32_t FixedRows() const { return fixedRows_; }
  void SetFixedRows(std::int32_t rows) { fixedRows_ = rows; }
  std::int32_t FixedCols() const { return fixedCols_; }
  void SetFixedCols(std::int32_t cols) { fixedCols_ = cols; }
  int RowHeight() const { return rowHeight_; }
  void SetRowHeight(int pixels) { rowHeight_ = pixels; }
  int ColWidth(std::int32_t c) const { return colWidth_[std::size_t(c)]; }
  void SetColWidth(std::int32_t c, int pixels) { colWidth_[std::size_t(c)] = pixels; }
  bool RightToLeft() const { return rightToLeft_; }
  void SetRightToLeft(bool on) { rightToLeft_ = on; }

  // The cell area, scroll bars excluded.
  QRect ViewRect() const { return QRect(0, 0, viewWidth_, viewHeight_); }
  void SetViewSize(int width, int height);
  // Lays out a grid of width x height with the bars allowed: a bar shows
  // when the content does not fit, or when the grid is scrolled that way.
  // The view becomes what the bars leave.
  ScrollBarsShown Layout(int width, int height, int barWidth, int barHeight, bool allowVertical,
                         bool allowHorizontal);

  // The scroll position, always within the scrolling rows and columns.
  ScrollPosition Position() const { return position_; }
  std::int32_t TopRow() const { return position_.topRow; }
  std::int32_t LeftCol() const { return position_.leftCol; }
  void ScrollTo(ScrollPosition position);  // clamped
  void Clamp() { ScrollTo(position_); }    // after a change of sizes
  // Where to scroll so that the cell is in view, as little as it takes.
  ScrollPosition Revealing(GridCell cell) const;

  // Places in pixels, before right-to-left mirroring.
  int FixedWidth() const;
  int FixedHeight() const { return fixedRows_ * rowHeight_; }
  int ColX(std::int32_t c) const;
  int RowY(std::int32_t r) const;
  int FullRowsInView() const;  // whole scrolling rows that fit, at least 1
  bool RowIsVisible(std::int32_t r) const;

  // Places as painted, mirrored right to left.
  QRect CellRect(std::int32_t r, std::int32_t c) const;
  std::int32_t RowAt(int y) const;  // -1 outside the rows
  std::int32_t ColAt(int x) const;  // -1 outside the columns
  // The cell a drag selects to: past an edge, the next row or column out of
  // view that way, or the last.
  GridCell DragCellAt(QPoint point) const;

  // The cell a navigation key moves to from the given one, kept inside the
  // scrolling cells; none for a key that does not move.
  std::optional<GridCell> KeyMove(int qtKey, GridCell from, bool ctrl) const;

 private:
  int Mirror(int x, int width) const;

  std::int32_t rows_ = 0;
  std::int32_t fixedRows_ = 1;
  std::int32_t fixedCols_ = 1;
  int rowHeight_ = 16;
  std::vector<int> colWidth_;
  bool rightToLeft_ = false;
  int viewWidth_ = 0;
  int viewHeight_ = 0;
  ScrollPosition position_;
};

}  // namespace pelmora
