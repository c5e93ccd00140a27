// The state behind FlexGrid, shared by its property, painting, input and
// sorting files.
#pragma once

#include "grid/celltextstore.h"
#include "grid/flexgrid.h"
#include "grid/gridgeometry.h"

#include <QFont>
#include <QString>
#include <cstdint>
#include <vector>

class QScrollBar;

namespace pelmora {

struct FlexGrid::Impl {
  explicit Impl(FlexGrid* grid);

  FlexGrid* q;
  CellTextStore cells{2, 2};
  std::vector<std::int32_t> boundRecord = std::vector<std::int32_t>(2, -1);  // one per row
  GridGeometry geometry;  // sizes in pixels and the scroll position
  std::int32_t row = 1;
  std::int32_t col = 1;
  std::int32_t rowSel = 1;
  std::int32_t colSel = 1;
  std::int32_t mouseRow = 0;
  std::int32_t mouseCol = 0;
  std::vector<double> colWidth{-1, -1};  // twips, negative: the default
  std::vector<std::int8_t> colAlignment{flexAlignGeneral, flexAlignGeneral};
  std::vector<std::int8_t> fixedAlignment{flexAlignLeftCenter, flexAlignLeftCenter};

  ColorCode backColor = kSysWindowBackground;
  ColorCode foreColor = kSysWindowText;
  ColorCode backColorFixed = kSysButtonFace;
  ColorCode foreColorFixed = kSysButtonText;
  ColorCode backColorSel = kSysHighlight;
  ColorCode foreColorSel = kSysHighlightText;
  ColorCode backColorBkg = 0x808080;
  ColorCode gridColor = 0xC0C0C0;
  ColorCode gridColorFixed = 0;
  std::int32_t gridLines = GridFlat;
  std::int32_t focusRect = flexFocusLight;
  std::int32_t scrollBars = ScrollBarBoth;
  bool wordWrap = false;
  bool redraw = true;
  bool allowBigSelection = true;
  QFont font;
  QString tag;

  QScrollBar* vbar = nullptr;
  QScrollBar* hbar = nullptr;
  bool syncingBars = false;

  enum class Drag { None, Cells, Columns, Rows };
  Drag drag = Drag::None;
  bool afterDoubleClick = false;

  // Checks.
  void CheckRow(std::int32_t r) const;
  void CheckCol(std::int32_t c) const;
  void SetAlignment(std::vector<std::int8_t>& alignments, std::int32_t c, std::int32_t alignment);

  // Columns: their settings here, their widths in pixels in the geometry.
  void SetCols(std::int32_t cols);
  void SetColWidth(std::int32_t c, double twips);

  // State changes raising the events a grid raises.
  void MoveCurrent(std::int32_t r, std::int32_t c, std::int32_t rs, std::int32_t cs, bool scroll);
  void SetSelectionEnd(std::int32_t rs, std::int32_t cs, bool scroll);
  void ScrollTo(ScrollPosition to);
  void EnsureVisible(std::int32_t r, std::int32_t c);
  // After a change of sizes or of the scroll position: keeps the current
  // cell and the view inside the grid, lays out, repaints, and raises Scroll
  // when the view is not where it was before the change.
  void SettleView(ScrollPosition before);
  void Relayout();
  void UpdateRowHeight();
  void Repaint();

  // Sorting, in flexgrid_sort.cpp.
  void SortSelectedRows(std::int32_t order);
};

}  // namespace pelmora
