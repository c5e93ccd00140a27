// The state behind FlexGrid, shared by its property, painting, input and
// sorting files.
#pragma once

#include "grid/celltextstore.h"
#include "grid/flexgrid.h"

#include <QFont>
#include <QRect>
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
  std::int32_t fixedRows = 1;
  std::int32_t fixedCols = 1;
  std::int32_t row = 1;
  std::int32_t col = 1;
  std::int32_t rowSel = 1;
  std::int32_t colSel = 1;
  std::int32_t topRow = 1;
  std::int32_t leftCol = 1;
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
  bool rightToLeft = false;
  bool allowBigSelection = true;
  QFont font;
  int rowHeightPx = 16;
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

  // Geometry in pixels, before right-to-left mirroring.
  int ColWidthPx(std::int32_t c) const;
  int FixedWidthPx() const;
  int FixedHeightPx() const { return fixedRows * rowHeightPx; }
  int ColX(std::int32_t c) const;
  int RowY(std::int32_t r) const;
  QRect ViewRect() const;           // the cell area, scroll bars excluded
  QRect CellRect(std::int32_t r, std::int32_t c) const;  // mirrored as painted
  int FullRowsInView() const;       // whole scrolling rows that fit
  std::int32_t RowAt(int y) const;  // -1 outside the rows
  std::int32_t ColAt(int x) const;  // x as painted; -1 outside the columns
  int Mirror(int x, int w) const;

  // State changes raising the events a grid raises.
  void MoveCurrent(std::int32_t r, std::int32_t c, std::int32_t rs, std::int32_t cs, bool scroll);
  void SetSelectionEnd(std::int32_t rs, std::int32_t cs, bool scroll);
  void ScrollTo(std::int32_t top, std::int32_t left);
  void EnsureVisible(std::int32_t r, std::int32_t c);
  void ClampView();
  void Relayout();
  void UpdateRowHeight();
  void Repaint();

  // Sorting, in flexgrid_sort.cpp.
  void SortSelectedRows(std::int32_t order);
};

}  // namespace pelmora
