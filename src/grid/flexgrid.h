// FlexGrid: the grid component. Cells with fixed rows and columns, a current
// cell and a selection, geometry in twips, its own painting and input, the
// events its users listen to, and the binding to a data source.
#pragma once

#include "platform/boundgrid.h"
#include "platform/colors.h"

#include <QFont>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace pelmora {

class FlexGrid : public QWidget, public BoundGrid {
  Q_OBJECT

 public:
  // Values of GridLines, FocusRect, ScrollBars, ColAlignment/FixedAlignment and Sort.
  enum GridLinesStyle { GridNone = 0, GridFlat = 1, GridInset = 2, GridRaised = 3 };
  enum FocusRectStyle { flexFocusNone = 0, flexFocusLight = 1, flexFocusHeavy = 2 };
  enum ScrollBarsStyle { ScrollBarNone = 0, ScrollBarHorizontal = 1, ScrollBarVertical = 2, ScrollBarBoth = 3 };
  enum Alignment {
    flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3, flexAlignCenterCenter = 4, flexAlignCenterBottom = 5,
    flexAlignRightTop = 6, flexAlignRightCenter = 7, flexAlignRightBottom = 8,
    flexAlignGeneral = 9,
  };
  enum SortOrder { flexSortNone = 0, flexSortGenericAscending = 1, flexSortGenericDescending = 2,
                   flexSortNumericAscending = 3, flexSortNumericDescending = 4,
                   flexSortStringNoCaseAscending = 5, flexSortStringNoCaseDescending = 6,
                   flexSortStringAscending = 7, flexSortStringDescending = 8, flexSortCustom = 9 };

  explicit FlexGrid(QWidget* parent = nullptr);
  ~FlexGrid() override;

  // Cells. Indexes out of range fail with subscript out of range (9) and
  // change nothing; bad values with invalid property value (380).
  QString TextMatrix(std::int32_t row, std::int32_t col) const;
  void setTextMatrix(std::int32_t row, std::int32_t col, const QString& text);
  // Writes rows first..last of one column at once, as UTF-8 texts that
  // textOf(row, buffer) returns (the buffer holds kColumnTextSize bytes), and
  // repaints once. Fails as setTextMatrix does before it writes anything.
  static constexpr int kColumnTextSize = 64;
  using ColumnText = std::string_view (*)(std::int32_t row, char* buffer);
  void setColumnTexts(std::int32_t col, std::int32_t firstRow, std::int32_t lastRow, ColumnText textOf);
  QString Text() const;
  void setText(const QString& text);
  std::int32_t Rows() const;
  void setRows(std::int32_t rows);
  std::int32_t Cols() const;
  void setCols(std::int32_t cols);
  std::int32_t FixedRows() const;
  void setFixedRows(std::int32_t rows);
  std::int32_t FixedCols() const;
  void setFixedCols(std::int32_t cols);
  void RemoveItem(std::int32_t row);
  // The record a row shows: its position in the bound data source as the
  // refill put it there, -1 for a row that shows none (the blank row of an
  // empty refill, rows added since). The link moves with its row.
  std::int32_t BoundRecord(std::int32_t row) const;
  void setBoundRecord(std::int32_t row, std::int32_t position);
  // The record at the position was deleted: its row shows none, and the rows
  // after it show the position before theirs.
  void BoundRecordDeleted(std::int32_t position);
  // The row that shows the record at the position, -1 when none does.
  std::int32_t RowOfBoundRecord(std::int32_t position) const;

  // Current cell and selection.
  std::int32_t Row() const;
  void setRow(std::int32_t row);  // raises LeaveCell first, inside the put
  std::int32_t Col() const;
  void setCol(std::int32_t col);
  std::int32_t RowSel() const;
  void setRowSel(std::int32_t row);
  std::int32_t ColSel() const;
  void setColSel(std::int32_t col);
  std::int32_t TopRow() const;
  void setTopRow(std::int32_t row);  // raises Scroll when the view moves
  std::int32_t LeftCol() const;
  void setLeftCol(std::int32_t col);
  bool RowIsVisible(std::int32_t row) const;
  std::int32_t MouseRow() const;
  std::int32_t MouseCol() const;

  // Geometry in twips. CellLeft/CellTop from the grid's top-left as scrolled.
  double CellLeft() const;
  double CellTop() const;
  double CellWidth() const;
  double CellHeight() const;
  double ColWidth(std::int32_t col) const;
  void setColWidth(std::int32_t col, double twips);  // -1 restores the default
  double RowHeight(std::int32_t row) const;

  // Look. Colours are colour codes (0x00BBGGRR or system 0x800000nn).
  ColorCode BackColor() const;
  void setBackColor(ColorCode color);
  ColorCode ForeColor() const;
  void setForeColor(ColorCode color);
  ColorCode BackColorFixed() const;
  void setBackColorFixed(ColorCode color);
  ColorCode ForeColorFixed() const;
  void setForeColorFixed(ColorCode color);
  ColorCode BackColorSel() const;
  void setBackColorSel(ColorCode color);
  ColorCode ForeColorSel() const;
  void setForeColorSel(ColorCode color);
  ColorCode BackColorBkg() const;
  void setBackColorBkg(ColorCode color);
  ColorCode GridColor() const;
  void setGridColor(ColorCode color);
  ColorCode GridColorFixed() const;
  void setGridColorFixed(ColorCode color);
  std::int32_t GridLines() const;
  void setGridLines(std::int32_t style);
  std::int32_t ScrollBars() const;
  void setScrollBars(std::int32_t style);
  bool WordWrap() const;
  void setWordWrap(bool on);
  bool Redraw() const;
  void setRedraw(bool on);  // off suspends painting
  bool RightToLeft() const;
  void setRightToLeft(bool on);
  QFont Font() const;
  void setFont(const QFont& font);
  std::int32_t ColAlignment(std::int32_t col) const;
  void setColAlignment(std::int32_t col, std::int32_t alignment);
  std::int32_t FixedAlignment(std::int32_t col) const;
  void setFixedAlignment(std::int32_t col, std::int32_t alignment);
  // The frame drawn on the current cell while the grid has the focus; with
  // none, the current cell is drawn highlighted instead.
  std::int32_t FocusRect() const;
  void setFocusRect(std::int32_t style);
  bool AllowBigSelection() const;
  void setAllowBigSelection(bool on);
  // Sorts the selected rows by the selected columns; custom (9) asks Compare.
  void setSort(std::int32_t order);

  // Container side, in twips relative to the parent.
  double Left() const;
  void setLeft(double twips);
  double Top() const;
  void setTop(double twips);
  double Width() const;
  void setWidth(double twips);
  double Height() const;
  void setHeight(double twips);  // negative fails with invalid property value
  bool Visible() const;
  QString Tag() const;
  void setTag(const QString& tag);
  void SetFocus();
  void ZOrder();  // to the front of its siblings

  // BoundGrid: the data source's refill.
  void AboutToRefill() override;
  void BeginRefill(const QStringList& fieldNames, std::int64_t expectedRecords) override;
  void AppendRecord(const std::string_view* values, int count) override;
  void EndRefill() override;

 signals:
  // KeyCode: Windows virtual-key code; Shift: 1 Shift, 2 Ctrl, 4 Alt;
  // Button: 1 left, 2 right, 4 middle; X, Y in twips.
  void Click();
  void DblClick();
  void KeyDown(int& KeyCode, int Shift);
  void KeyPress(int& KeyAscii);
  void KeyUp(int& KeyCode, int Shift);
  void MouseDown(int Button, int Shift, double X, double Y);
  void MouseMove(int Button, int Shift, double X, double Y);
  void MouseUp(int Button, int Shift, double X, double Y);
  void SelChange();
  void RowColChange();
  void EnterCell();
  void LeaveCell();
  void Scroll();
  void Compare(int Row1, int Row2, int& Cmp);
  void GotFocus();
  void Validate(bool& Cancel);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace pelmora
