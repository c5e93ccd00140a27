/*
 * Runs the grid widget on a text store for the cells, a geometry object for pixels and scrolling,
 * and vectors with one element per column or row. Public setters check their arguments, throw a
 * Failure on bad ones and pass the work to Impl. MoveCurrent changes the current cell and emits
 * LeaveCell before and the other events after; handlers run inside these calls, so sizes must be
 * read again afterwards. Changes of size or scroll position end in SettleView, which brings cell
 * numbers, scroll bars and painting back in line. A refill runs through AboutToRefill,
 * BeginRefill, AppendRecord for the records and EndRefill.
 */
#include "grid/flexgrid.h"

#include "grid/flexgrid_impl.h"
#include "grid/griderrors.h"
#include "platform/designfont.h"
#include "platform/failure.h"
#include "platform/messagebox.h"
#include "platform/twips.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <algorithm>

namespace pelmora {

namespace {

// Applies to columns whose stored width is negative.
constexpr double kDefaultColWidthTwips = 960;

// The view is good only while the byte array lives. A temporary from toUtf8() will do as an
// argument, since it lasts until the whole call is over.
std::string_view Utf8View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

void CheckColor(ColorCode color) {
  if (!IsValidColorCode(color)) throw Failure::InvalidPropertyValue();
}

}  // namespace

// The scroll bars don't exist yet at this point, so only the sizes are set and Relayout is left to
// the FlexGrid constructor.
FlexGrid::Impl::Impl(FlexGrid* grid) : q(grid), font(DesignFont()) {
  geometry.SetRows(cells.Rows());
  SetCols(cells.Cols());
}

void FlexGrid::Impl::CheckRow(std::int32_t r) const {
  if (r < 0 || r >= cells.Rows()) throw Failure::SubscriptOutOfRange();
}

void FlexGrid::Impl::CheckCol(std::int32_t c) const {
  if (c < 0 || c >= cells.Cols()) throw Failure::SubscriptOutOfRange();
}

void FlexGrid::Impl::SetAlignment(std::vector<std::int8_t>& alignments, std::int32_t c,
                                  std::int32_t alignment) {
  CheckCol(c);
  if (alignment < flexAlignLeftTop || alignment > flexAlignGeneral) throw Failure::InvalidPropertyValue();
  alignments[c] = static_cast<std::int8_t>(alignment);
  Repaint();
}

// Keeps the column vectors as long as the store is wide, so the store must get its new size first.
// Columns that stay keep their settings here; new ones start with -1, the default width.
void FlexGrid::Impl::SetCols(std::int32_t cols) {
  colWidth.resize(std::size_t(cols), -1);
  colAlignment.resize(std::size_t(cols), flexAlignGeneral);
  fixedAlignment.resize(std::size_t(cols), flexAlignLeftCenter);
  geometry.SetCols(cols, TwipsToPixelsX(kDefaultColWidthTwips));
}

void FlexGrid::Impl::SetColWidth(std::int32_t c, double twips) {
  // The width is kept in twips as given, so ColWidth returns it without the rounding to pixels.
  colWidth[std::size_t(c)] = twips;
  geometry.SetColWidth(c, TwipsToPixelsX(twips < 0 ? kDefaultColWidthTwips : twips));
}

void FlexGrid::Impl::Repaint() {
  if (redraw) q->update();
}

void FlexGrid::Impl::MoveCurrent(std::int32_t r, std::int32_t c, std::int32_t rs, std::int32_t cs,
                                 bool scroll) {
  const bool cellChanges = r != row || c != col;
  // Emitted while row and col still name the old cell, so a handler that reads Text gets the cell
  // being left.
  if (cellChanges) emit q->LeaveCell();
  // A LeaveCell handler may have resized the grid.
  const std::int32_t lastRow = cells.Rows() - 1;
  const std::int32_t lastCol = cells.Cols() - 1;
  r = std::min(r, lastRow);
  rs = std::min(rs, lastRow);
  c = std::min(c, lastCol);
  cs = std::min(cs, lastCol);
  const bool selChanges = cellChanges || rs != rowSel || cs != colSel;
  // All four numbers are set before any further event, so handlers see the new cell and selection
  // together.
  row = r;
  col = c;
  rowSel = rs;
  colSel = cs;
  // Comes after the assignment because scrolling may emit Scroll, whose handlers should already
  // find the new cell.
  if (scroll) EnsureVisible(rs, cs);
  Repaint();
  if (cellChanges) {
    emit q->RowColChange();
    emit q->EnterCell();
  }
  // A new current cell counts as a new selection even when the selection's end stays the same.
  if (selChanges) emit q->SelChange();
}

void FlexGrid::Impl::SetSelectionEnd(std::int32_t rs, std::int32_t cs, bool scroll) {
  // Done before the comparison, so an end that is already selected but out of view is still
  // revealed. The numbers aren't clamped here and must lie within the grid.
  if (scroll) EnsureVisible(rs, cs);
  if (rs == rowSel && cs == colSel) return;
  rowSel = rs;
  colSel = cs;
  Repaint();
  emit q->SelChange();
}

void FlexGrid::Impl::ScrollTo(ScrollPosition to) {
  const ScrollPosition before = geometry.Position();
  geometry.ScrollTo(to);
  // Compares the position really reached, so a scroll that changes nothing costs no layout or
  // paint and emits nothing.
  if (geometry.Position() != before) SettleView(before);
}

void FlexGrid::Impl::EnsureVisible(std::int32_t r, std::int32_t c) { ScrollTo(geometry.Revealing({r, c})); }

// Common end of a change in size or scroll position. The store and the geometry must have their
// new sizes by now, and before is the position from ahead of the change, needed to tell whether
// the view moved.
void FlexGrid::Impl::SettleView(ScrollPosition before) {
  const std::int32_t lastRow = cells.Rows() - 1;
  const std::int32_t lastCol = cells.Cols() - 1;
  // Cell numbers beyond the end are cut back without events; setters that want events call
  // MoveCurrent or SetSelectionEnd first.
  row = std::min(row, lastRow);
  rowSel = std::min(rowSel, lastRow);
  col = std::min(col, lastCol);
  colSel = std::min(colSel, lastCol);
  // Must precede Relayout, which copies the top row and left column into the scroll bars.
  geometry.Clamp();
  Relayout();
  Repaint();
  // Emitted last, when layout and cell numbers agree, so a handler may safely ask for either.
  if (geometry.Position() != before) emit q->Scroll();
}

void FlexGrid::Impl::Relayout() {
  // setRange and setValue make the bars emit valueChanged. The flag keeps the handlers connected
  // in the constructor from scrolling the grid in the middle of its own layout.
  syncingBars = true;
  const bool allowV = scrollBars == ScrollBarVertical || scrollBars == ScrollBarBoth;
  const bool allowH = scrollBars == ScrollBarHorizontal || scrollBars == ScrollBarBoth;
  const int barW = vbar->sizeHint().width();
  const int barH = hbar->sizeHint().height();
  const ScrollBarsShown shown = geometry.Layout(q->width(), q->height(), barW, barH, allowV, allowH);
  const QRect view = geometry.ViewRect();
  vbar->setVisible(shown.vertical);
  hbar->setVisible(shown.horizontal);
  if (shown.vertical) {
    // Right to left, the vertical bar sits at the left edge and the horizontal one below starts
    // beside it.
    vbar->setGeometry(geometry.RightToLeft() ? 0 : q->width() - barW, 0, barW, view.height());
    // Bar values count from the first row that isn't fixed: 100 rows with 1 fixed give the range 0
    // to 98, and top row 1 is value 0.
    vbar->setRange(0, std::max(0, geometry.Rows() - 1 - geometry.FixedRows()));
    vbar->setPageStep(geometry.FullRowsInView());
    vbar->setValue(geometry.TopRow() - geometry.FixedRows());
  }
  if (shown.horizontal) {
    hbar->setGeometry(geometry.RightToLeft() && shown.vertical ? barW : 0, q->height() - barH, view.width(), barH);
    hbar->setRange(0, std::max(0, geometry.Cols() - 1 - geometry.FixedCols()));
    hbar->setPageStep(1);
    hbar->setValue(geometry.LeftCol() - geometry.FixedCols());
  }
  syncingBars = false;
}

void FlexGrid::Impl::UpdateRowHeight() {
  // One height serves all rows, so this has to run again whenever the font changes.
  geometry.SetRowHeight(QFontMetrics(font).height() + 3);
}

FlexGrid::FlexGrid(QWidget* parent) : QWidget(parent), d_(std::make_unique<Impl>(this)) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // Tells Qt not to clear the background before painting, so the paint code must cover the whole
  // widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Calls the base class on purpose: FlexGrid::setFont also lays out the scroll bars, which are
  // created only below.
  QWidget::setFont(d_->font);
  d_->UpdateRowHeight();
  d_->vbar = new QScrollBar(Qt::Vertical, this);
  d_->hbar = new QScrollBar(Qt::Horizontal, this);
  // Keeps the keyboard focus on the grid when a bar is clicked.
  d_->vbar->setFocusPolicy(Qt::NoFocus);
  d_->hbar->setFocusPolicy(Qt::NoFocus);
  // Adds the fixed rows back that Relayout took off: with 2 fixed rows, value 5 makes row 7 the
  // top row.
  connect(d_->vbar, &QScrollBar::valueChanged, this, [this](int value) {
    if (!d_->syncingBars) RunGuarded([&] { d_->ScrollTo({d_->geometry.FixedRows() + value, d_->geometry.LeftCol()}); });
  });
  connect(d_->hbar, &QScrollBar::valueChanged, this, [this](int value) {
    if (!d_->syncingBars) RunGuarded([&] { d_->ScrollTo({d_->geometry.TopRow(), d_->geometry.FixedCols() + value}); });
  });
  d_->Relayout();
}

FlexGrid::~FlexGrid() = default;

QString FlexGrid::TextMatrix(std::int32_t row, std::int32_t col) const {
  d_->CheckRow(row);
  d_->CheckCol(col);
  const std::string_view text = d_->cells.Get(row, col);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void FlexGrid::setTextMatrix(std::int32_t row, std::int32_t col, const QString& text) {
  d_->CheckRow(row);
  d_->CheckCol(col);
  d_->cells.Set(row, col, Utf8View(text.toUtf8()));
  d_->Repaint();
}

void FlexGrid::setColumnTexts(std::int32_t col, std::int32_t firstRow, std::int32_t lastRow, ColumnText textOf) {
  d_->CheckCol(col);
  // An empty range is no error and leaves the grid alone. Otherwise checking both ends covers the
  // rows between.
  if (firstRow > lastRow) return;
  d_->CheckRow(firstRow);
  d_->CheckRow(lastRow);
  char buffer[kColumnTextSize];
  // One buffer can serve every row because Set copies the text into the store before textOf is
  // called again.
  for (std::int32_t row = firstRow; row <= lastRow; ++row) d_->cells.Set(row, col, textOf(row, buffer));
  d_->Repaint();
}

QString FlexGrid::Text() const { return TextMatrix(d_->row, d_->col); }

void FlexGrid::setText(const QString& text) { setTextMatrix(d_->row, d_->col, text); }

std::int32_t FlexGrid::Rows() const { return d_->cells.Rows(); }

void FlexGrid::setRows(std::int32_t rows) {
  // At least one row that isn't fixed has to remain.
  if (rows <= d_->geometry.FixedRows()) throw Failure::InvalidPropertyValue();
  if (rows == d_->cells.Rows()) return;
  // When shrinking, the current cell moves while the old rows are still there, so a LeaveCell
  // handler can read the text that is about to go.
  if (d_->row >= rows)
    d_->MoveCurrent(rows - 1, d_->col, rows - 1, d_->col, false);
  else if (d_->rowSel >= rows)
    d_->SetSelectionEnd(rows - 1, d_->colSel, false);
  // A handler may have changed the rows meanwhile.
  if (rows <= d_->geometry.FixedRows()) throw Failure::InvalidPropertyValue();
  const ScrollPosition before = d_->geometry.Position();
  // Texts, bound records and geometry change together, with no event in between; a handler would
  // otherwise meet vectors of different lengths. Added rows belong to no record.
  d_->cells.Resize(rows, d_->cells.Cols());
  d_->boundRecord.resize(std::size_t(rows), -1);
  d_->geometry.SetRows(rows);
  d_->SettleView(before);
}

std::int32_t FlexGrid::Cols() const { return d_->cells.Cols(); }

void FlexGrid::setCols(std::int32_t cols) {
  if (cols <= d_->geometry.FixedCols()) throw Failure::InvalidPropertyValue();
  if (cols == d_->cells.Cols()) return;
  // As in setRows, the current cell or the selection's end leaves the columns that go before they
  // are cut off.
  if (d_->col >= cols)
    d_->MoveCurrent(d_->row, cols - 1, d_->row, cols - 1, false);
  else if (d_->colSel >= cols)
    d_->SetSelectionEnd(d_->rowSel, cols - 1, false);
  // Handlers of the events above may have raised the number of fixed columns, so the limit is
  // tested again.
  if (cols <= d_->geometry.FixedCols()) throw Failure::InvalidPropertyValue();
  const ScrollPosition before = d_->geometry.Position();
  d_->cells.Resize(d_->cells.Rows(), cols);
  // Needs the new width of the store, and gives added columns their default width and alignment.
  d_->SetCols(cols);
  d_->SettleView(before);
}

std::int32_t FlexGrid::FixedRows() const { return d_->geometry.FixedRows(); }

void FlexGrid::setFixedRows(std::int32_t rows) {
  if (rows < 0 || rows >= d_->cells.Rows()) throw Failure::InvalidPropertyValue();
  const ScrollPosition before = d_->geometry.Position();
  d_->geometry.SetFixedRows(rows);
  d_->SettleView(before);
  // A current cell that now lies in the fixed part goes to the first row below it: with 3 fixed
  // rows, row 1 becomes row 3.
  if (d_->row < rows) d_->MoveCurrent(rows, d_->col, rows, d_->col, false);
}

std::int32_t FlexGrid::FixedCols() const { return d_->geometry.FixedCols(); }

void FlexGrid::setFixedCols(std::int32_t cols) {
  if (cols < 0 || cols >= d_->cells.Cols()) throw Failure::InvalidPropertyValue();
  const ScrollPosition before = d_->geometry.Position();
  d_->geometry.SetFixedCols(cols);
  d_->SettleView(before);
  if (d_->col < cols) d_->MoveCurrent(d_->row, cols, d_->row, cols, false);
}

void FlexGrid::RemoveItem(std::int32_t row) {
  d_->CheckRow(row);
  if (row < d_->geometry.FixedRows()) throw CannotRemoveFixedRow();
  if (d_->cells.Rows() - d_->geometry.FixedRows() <= 1) throw CannotRemoveLastRow();
  const std::int32_t last = d_->cells.Rows() - 1;
  // Only a current cell in the last row would point past the end. Anywhere else the next row moves
  // up into its place and the number stays valid.
  if (d_->row == row && row == last) d_->MoveCurrent(row - 1, d_->col, row - 1, d_->col, false);
  // A handler may have removed rows meanwhile.
  if (row >= d_->cells.Rows() || d_->cells.Rows() - d_->geometry.FixedRows() <= 1) return;
  const ScrollPosition before = d_->geometry.Position();
  // The store, the bound records and the geometry each lose the row before SettleView uses their
  // sizes.
  d_->cells.RemoveRow(row);
  d_->boundRecord.erase(d_->boundRecord.begin() + row);
  d_->geometry.SetRows(d_->cells.Rows());
  // The current cell follows its content: if row 5 is current and row 3 goes, it becomes row 4. A
  // selection end beyond the last row is cut back in SettleView.
  if (d_->row > row) --d_->row;
  if (d_->rowSel > row) --d_->rowSel;
  d_->SettleView(before);
}

std::int32_t FlexGrid::BoundRecord(std::int32_t row) const {
  d_->CheckRow(row);
  return d_->boundRecord[std::size_t(row)];
}

void FlexGrid::setBoundRecord(std::int32_t row, std::int32_t position) {
  d_->CheckRow(row);
  // Any negative position is stored as -1, the one mark for a row without a record.
  d_->boundRecord[std::size_t(row)] = position < 0 ? -1 : position;
}

// Later records move down one position: after record 4 is deleted its row is unbound and the row
// of record 5 is bound to 4. The grid's rows themselves stay.
void FlexGrid::BoundRecordDeleted(std::int32_t position) {
  for (std::int32_t& bound : d_->boundRecord) {
    if (bound == position)
      bound = -1;
    else if (bound > position)
      --bound;
  }
}

std::int32_t FlexGrid::RowOfBoundRecord(std::int32_t position) const {
  // Rows keep the order of the refill unless rows were added or sorted.
  const std::vector<std::int32_t>& bound = d_->boundRecord;
  if (position < 0) return -1;
  // A refill puts record 0 into row 1 below the header, so position + 1 is tried first and the
  // slow search runs only when that row holds something else.
  const std::size_t usual = std::size_t(position) + 1;
  if (usual < bound.size() && bound[usual] == position) return std::int32_t(usual);
  const auto found = std::find(bound.begin(), bound.end(), position);
  return found == bound.end() ? -1 : std::int32_t(found - bound.begin());
}

std::int32_t FlexGrid::Row() const { return d_->row; }

void FlexGrid::setRow(std::int32_t row) {
  d_->CheckRow(row);
  // Also collapses the selection to the new current cell; the view doesn't scroll to it.
  d_->MoveCurrent(row, d_->col, row, d_->col, false);
}

std::int32_t FlexGrid::Col() const { return d_->col; }

void FlexGrid::setCol(std::int32_t col) {
  d_->CheckCol(col);
  d_->MoveCurrent(d_->row, col, d_->row, col, false);
}

std::int32_t FlexGrid::RowSel() const { return d_->rowSel; }

// Moves only the end of the selection; the current cell stays and LeaveCell isn't emitted.
void FlexGrid::setRowSel(std::int32_t row) {
  d_->CheckRow(row);
  d_->SetSelectionEnd(row, d_->colSel, false);
}

std::int32_t FlexGrid::ColSel() const { return d_->colSel; }

void FlexGrid::setColSel(std::int32_t col) {
  d_->CheckCol(col);
  d_->SetSelectionEnd(d_->rowSel, col, false);
}

std::int32_t FlexGrid::TopRow() const { return d_->geometry.TopRow(); }

void FlexGrid::setTopRow(std::int32_t row) {
  // Fixed rows don't scroll, so none of them can be the top row.
  if (row < d_->geometry.FixedRows() || row >= d_->cells.Rows()) throw Failure::SubscriptOutOfRange();
  d_->ScrollTo({row, d_->geometry.LeftCol()});
}

std::int32_t FlexGrid::LeftCol() const { return d_->geometry.LeftCol(); }

void FlexGrid::setLeftCol(std::int32_t col) {
  if (col < d_->geometry.FixedCols() || col >= d_->cells.Cols()) throw Failure::SubscriptOutOfRange();
  d_->ScrollTo({d_->geometry.TopRow(), col});
}

bool FlexGrid::RowIsVisible(std::int32_t row) const {
  d_->CheckRow(row);
  return d_->geometry.RowIsVisible(row);
}

std::int32_t FlexGrid::MouseRow() const { return d_->mouseRow; }
std::int32_t FlexGrid::MouseCol() const { return d_->mouseCol; }

double FlexGrid::CellLeft() const { return PixelsToTwipsX(d_->geometry.CellRect(d_->row, d_->col).left()); }
double FlexGrid::CellTop() const { return PixelsToTwipsY(d_->geometry.RowY(d_->row)); }
double FlexGrid::CellWidth() const { return PixelsToTwipsX(d_->geometry.ColWidth(d_->col)); }
double FlexGrid::CellHeight() const { return PixelsToTwipsY(d_->geometry.RowHeight()); }

double FlexGrid::ColWidth(std::int32_t col) const {
  d_->CheckCol(col);
  // Answers with the default width instead of the stored -1.
  return d_->colWidth[col] < 0 ? kDefaultColWidthTwips : d_->colWidth[col];
}

void FlexGrid::setColWidth(std::int32_t col, double twips) {
  d_->CheckCol(col);
  // The only negative value taken is -1, which returns the column to the default width.
  if (twips < 0 && twips != -1) throw Failure::InvalidPropertyValue();
  d_->SetColWidth(col, twips);
  // Wider or narrower columns can change which scroll bars are needed.
  d_->Relayout();
  d_->Repaint();
}

double FlexGrid::RowHeight(std::int32_t row) const {
  // The row only has to exist; the height is the same for all.
  d_->CheckRow(row);
  return PixelsToTwipsY(d_->geometry.RowHeight());
}

// Defines a getter and a setter for one color. The setter checks first, so a refused color leaves
// the old one in force.
#define PELMORA_GRID_COLOR(Name, member)      \
  ColorCode FlexGrid::Name() const { return d_->member; } \
  void FlexGrid::set##Name(ColorCode color) { \
    CheckColor(color);                        \
    d_->member = color;                       \
    d_->Repaint();                            \
  }
PELMORA_GRID_COLOR(BackColor, backColor)
PELMORA_GRID_COLOR(ForeColor, foreColor)
PELMORA_GRID_COLOR(BackColorFixed, backColorFixed)
PELMORA_GRID_COLOR(ForeColorFixed, foreColorFixed)
PELMORA_GRID_COLOR(BackColorSel, backColorSel)
PELMORA_GRID_COLOR(ForeColorSel, foreColorSel)
PELMORA_GRID_COLOR(BackColorBkg, backColorBkg)
PELMORA_GRID_COLOR(GridColor, gridColor)
PELMORA_GRID_COLOR(GridColorFixed, gridColorFixed)
#undef PELMORA_GRID_COLOR

std::int32_t FlexGrid::GridLines() const { return d_->gridLines; }

void FlexGrid::setGridLines(std::int32_t style) {
  if (style < GridNone || style > GridRaised) throw Failure::InvalidPropertyValue();
  d_->gridLines = style;
  d_->Repaint();
}

std::int32_t FlexGrid::ScrollBars() const { return d_->scrollBars; }

void FlexGrid::setScrollBars(std::int32_t style) {
  if (style < ScrollBarNone || style > ScrollBarBoth) throw Failure::InvalidPropertyValue();
  d_->scrollBars = style;
  // Showing or hiding a bar changes the area left for the cells, so a repaint alone wouldn't do.
  d_->Relayout();
  d_->Repaint();
}

bool FlexGrid::WordWrap() const { return d_->wordWrap; }

void FlexGrid::setWordWrap(bool on) {
  d_->wordWrap = on;
  d_->Repaint();
}

bool FlexGrid::Redraw() const { return d_->redraw; }

void FlexGrid::setRedraw(bool on) {
  d_->redraw = on;
  // Does nothing when redraw was just turned off. When it is turned on, this one update shows all
  // that was changed in between.
  d_->Repaint();
}

bool FlexGrid::RightToLeft() const { return d_->geometry.RightToLeft(); }

void FlexGrid::setRightToLeft(bool on) {
  d_->geometry.SetRightToLeft(on);
  d_->Relayout();
  d_->Repaint();
}

QFont FlexGrid::Font() const { return d_->font; }

void FlexGrid::setFont(const QFont& font) {
  d_->font = font;
  QWidget::setFont(font);
  // The row height must follow the font before Relayout works out how many rows fit.
  d_->UpdateRowHeight();
  d_->Relayout();
  d_->Repaint();
}

std::int32_t FlexGrid::ColAlignment(std::int32_t col) const {
  d_->CheckCol(col);
  return d_->colAlignment[col];
}

void FlexGrid::setColAlignment(std::int32_t col, std::int32_t alignment) {
  d_->SetAlignment(d_->colAlignment, col, alignment);
}

std::int32_t FlexGrid::FixedAlignment(std::int32_t col) const {
  d_->CheckCol(col);
  return d_->fixedAlignment[col];
}

void FlexGrid::setFixedAlignment(std::int32_t col, std::int32_t alignment) {
  d_->SetAlignment(d_->fixedAlignment, col, alignment);
}

std::int32_t FlexGrid::FocusRect() const { return d_->focusRect; }

void FlexGrid::setFocusRect(std::int32_t style) {
  if (style < flexFocusNone || style > flexFocusHeavy) throw Failure::InvalidPropertyValue();
  d_->focusRect = style;
  d_->Repaint();
}

bool FlexGrid::AllowBigSelection() const { return d_->allowBigSelection; }
void FlexGrid::setAllowBigSelection(bool on) { d_->allowBigSelection = on; }

void FlexGrid::setSort(std::int32_t order) {
  if (order < flexSortNone || order > flexSortCustom) throw Failure::InvalidPropertyValue();
  // Sorting is an action: the order is handed on at once and isn't kept here.
  d_->SortSelectedRows(order);
  d_->Repaint();
}

double FlexGrid::Left() const { return PixelsToTwipsX(x()); }
void FlexGrid::setLeft(double twips) { move(TwipsToPixelsX(twips), y()); }
double FlexGrid::Top() const { return PixelsToTwipsY(y()); }
void FlexGrid::setTop(double twips) { move(x(), TwipsToPixelsY(twips)); }
double FlexGrid::Width() const { return PixelsToTwipsX(width()); }

void FlexGrid::setWidth(double twips) {
  // Sizes below 0 are refused, while Left and Top accept negative positions.
  if (twips < 0) throw Failure::InvalidPropertyValue();
  resize(TwipsToPixelsX(twips), height());
}

double FlexGrid::Height() const { return PixelsToTwipsY(height()); }

void FlexGrid::setHeight(double twips) {
  if (twips < 0) throw Failure::InvalidPropertyValue();
  resize(width(), TwipsToPixelsY(twips));
}

// Asks for the grid's own state, so a grid inside a hidden parent can still report True. SetFocus
// asks isVisible instead, which takes the parents into account.
bool FlexGrid::Visible() const { return !isHidden(); }
QString FlexGrid::Tag() const { return d_->tag; }
void FlexGrid::setTag(const QString& tag) { d_->tag = tag; }
void FlexGrid::SetFocus() {
  // A hidden or disabled grid can't take the focus, and says so.
  if (!isVisible() || !isEnabled()) throw Failure::InvalidProcedureCall();
  setFocus(Qt::OtherFocusReason);
}
void FlexGrid::ZOrder() { raise(); }

// Has to be called before BeginRefill, which drops the texts a LeaveCell handler may want to read.
void FlexGrid::AboutToRefill() {
  // The current cell goes with the content: it is left while it still names
  // the cell, as before any change of the current cell.
  emit LeaveCell();
}

// Clears the grid down to a header row. From here to EndRefill the current cell may lie outside
// the grid, so nothing should read it; no event is emitted meanwhile.
void FlexGrid::BeginRefill(const QStringList& fieldNames, std::int64_t expectedRecords) {
  // Column 0 stays free in front of the fields, so 3 fields make 4 columns.
  const auto cols = static_cast<std::int32_t>(fieldNames.size()) + 1;
  // The extra row is the header. expectedRecords only reserves memory, and more or fewer records
  // may follow.
  d_->cells.Reset(1, cols, expectedRecords + 1);
  d_->boundRecord.assign(1, -1);
  d_->boundRecord.reserve(std::size_t(expectedRecords + 1));
  for (std::int32_t c = 1; c < cols; ++c) d_->cells.Set(0, c, Utf8View(fieldNames[c - 1].toUtf8()));
  // Rows are counted in once, at the end.
  d_->geometry.SetRows(1);
  d_->SetCols(cols);
}

void FlexGrid::AppendRecord(const std::string_view* values, int count) {
  // The header already takes one element, so the first record gets position 0 in row 1 and the
  // next one position 1 in row 2. Both vectors must grow by one row per call.
  d_->boundRecord.push_back(std::int32_t(d_->boundRecord.size() - 1));
  d_->cells.AppendRow(1, values, count);
}

void FlexGrid::EndRefill() {
  // Without records the grid still gets one empty row below the header, bound to none.
  if (d_->cells.Rows() < 2) {
    d_->cells.Resize(2, d_->cells.Cols());
    d_->boundRecord.resize(2, -1);
  }
  GridGeometry& geometry = d_->geometry;
  geometry.SetRows(d_->cells.Rows());
  // The fixed rows and columns set earlier are kept as far as the new size allows, with one row
  // and one column left free.
  geometry.SetFixedRows(std::min(geometry.FixedRows(), d_->cells.Rows() - 1));
  geometry.SetFixedCols(std::min(geometry.FixedCols(), d_->cells.Cols() - 1));
  const ScrollPosition before = geometry.Position();
  // Starts at row 1 at the earliest, so the header isn't current even without fixed rows.
  d_->row = d_->rowSel = std::max(1, geometry.FixedRows());
  // Likewise column 0 is passed over, unless it is the only one.
  d_->col = d_->colSel = d_->cells.Cols() > 1 ? std::max(1, geometry.FixedCols()) : 0;
  // Moves the geometry directly rather than through Impl::ScrollTo, so that SettleView does the
  // layout and emits Scroll just once.
  geometry.ScrollTo({geometry.FixedRows(), geometry.FixedCols()});
  // The former current cell was left in AboutToRefill.
  d_->SettleView(before);
  // Emitted even if the cell has the same numbers as before, because its content is new.
  emit RowColChange();
  emit EnterCell();
  emit SelChange();
}

}  // namespace pelmora
