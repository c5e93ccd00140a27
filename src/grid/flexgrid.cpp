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

constexpr double kDefaultColWidthTwips = 960;

std::string_view Utf8View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

void CheckColor(ColorCode color) {
  if (!IsValidColorCode(color)) throw Failure::InvalidPropertyValue();
}

}  // namespace

FlexGrid::Impl::Impl(FlexGrid* grid) : q(grid), font(DesignFont()) {}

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

int FlexGrid::Impl::ColWidthPx(std::int32_t c) const {
  const double twips = colWidth[c] < 0 ? kDefaultColWidthTwips : colWidth[c];
  return TwipsToPixelsX(twips);
}

int FlexGrid::Impl::FixedWidthPx() const {
  int width = 0;
  for (std::int32_t c = 0; c < fixedCols; ++c) width += ColWidthPx(c);
  return width;
}

int FlexGrid::Impl::ColX(std::int32_t c) const {
  if (c < fixedCols) {
    int x = 0;
    for (std::int32_t i = 0; i < c; ++i) x += ColWidthPx(i);
    return x;
  }
  int x = FixedWidthPx();
  for (std::int32_t i = leftCol; i < c; ++i) x += ColWidthPx(i);
  for (std::int32_t i = c; i < leftCol; ++i) x -= ColWidthPx(i);
  return x;
}

int FlexGrid::Impl::RowY(std::int32_t r) const {
  if (r < fixedRows) return r * rowHeightPx;
  return FixedHeightPx() + (r - topRow) * rowHeightPx;
}

QRect FlexGrid::Impl::ViewRect() const {
  const int w = q->width() - (vbar->isVisible() ? vbar->width() : 0);
  const int h = q->height() - (hbar->isVisible() ? hbar->height() : 0);
  return QRect(0, 0, std::max(0, w), std::max(0, h));
}

int FlexGrid::Impl::Mirror(int x, int w) const {
  return rightToLeft ? ViewRect().width() - x - w : x;
}

QRect FlexGrid::Impl::CellRect(std::int32_t r, std::int32_t c) const {
  const int w = ColWidthPx(c);
  return QRect(Mirror(ColX(c), w), RowY(r), w, rowHeightPx);
}

int FlexGrid::Impl::FullRowsInView() const {
  return std::max(1, (ViewRect().height() - FixedHeightPx()) / std::max(1, rowHeightPx));
}

std::int32_t FlexGrid::Impl::RowAt(int y) const {
  if (y < 0 || rowHeightPx <= 0) return -1;
  const std::int64_t r = y < FixedHeightPx()
                             ? y / rowHeightPx
                             : topRow + static_cast<std::int64_t>(y - FixedHeightPx()) / rowHeightPx;
  return r < cells.Rows() ? static_cast<std::int32_t>(r) : -1;
}

std::int32_t FlexGrid::Impl::ColAt(int x) const {
  if (rightToLeft) x = ViewRect().width() - 1 - x;
  if (x < 0) return -1;
  int edge = 0;
  for (std::int32_t c = 0; c < fixedCols; ++c) {
    edge += ColWidthPx(c);
    if (x < edge) return c;
  }
  for (std::int32_t c = leftCol; c < cells.Cols(); ++c) {
    edge += ColWidthPx(c);
    if (x < edge) return c;
  }
  return -1;
}

void FlexGrid::Impl::Repaint() {
  if (redraw) q->update();
}

void FlexGrid::Impl::MoveCurrent(std::int32_t r, std::int32_t c, std::int32_t rs, std::int32_t cs,
                                 bool scroll) {
  const bool cellChanges = r != row || c != col;
  if (cellChanges) emit q->LeaveCell();
  // A LeaveCell handler may have resized the grid.
  const std::int32_t lastRow = cells.Rows() - 1;
  const std::int32_t lastCol = cells.Cols() - 1;
  r = std::min(r, lastRow);
  rs = std::min(rs, lastRow);
  c = std::min(c, lastCol);
  cs = std::min(cs, lastCol);
  const bool selChanges = cellChanges || rs != rowSel || cs != colSel;
  row = r;
  col = c;
  rowSel = rs;
  colSel = cs;
  if (scroll) EnsureVisible(rs, cs);
  Repaint();
  if (cellChanges) {
    emit q->RowColChange();
    emit q->EnterCell();
  }
  if (selChanges) emit q->SelChange();
}

void FlexGrid::Impl::SetSelectionEnd(std::int32_t rs, std::int32_t cs, bool scroll) {
  if (scroll) EnsureVisible(rs, cs);
  if (rs == rowSel && cs == colSel) return;
  rowSel = rs;
  colSel = cs;
  Repaint();
  emit q->SelChange();
}

void FlexGrid::Impl::ScrollTo(std::int32_t top, std::int32_t left) {
  top = std::clamp(top, std::min(fixedRows, cells.Rows() - 1), cells.Rows() - 1);
  left = std::clamp(left, std::min(fixedCols, cells.Cols() - 1), cells.Cols() - 1);
  if (top == topRow && left == leftCol) return;
  topRow = top;
  leftCol = left;
  Relayout();
  Repaint();
  emit q->Scroll();
}

void FlexGrid::Impl::EnsureVisible(std::int32_t r, std::int32_t c) {
  std::int32_t top = topRow;
  if (r >= fixedRows) {
    if (r < top)
      top = r;
    else if (r >= top + FullRowsInView())
      top = r - FullRowsInView() + 1;
  }
  std::int32_t left = leftCol;
  if (c >= fixedCols) {
    if (c < left) {
      left = c;
    } else {
      const int room = ViewRect().width() - FixedWidthPx();
      int span = 0;
      for (std::int32_t i = left; i <= c; ++i) span += ColWidthPx(i);
      while (left < c && span > room) span -= ColWidthPx(left++);
    }
  }
  ScrollTo(top, left);
}

void FlexGrid::Impl::ClampView() {
  const std::int32_t lastRow = cells.Rows() - 1;
  const std::int32_t lastCol = cells.Cols() - 1;
  row = std::min(row, lastRow);
  rowSel = std::min(rowSel, lastRow);
  col = std::min(col, lastCol);
  colSel = std::min(colSel, lastCol);
  topRow = std::clamp(topRow, std::min(fixedRows, lastRow), lastRow);
  leftCol = std::clamp(leftCol, std::min(fixedCols, lastCol), lastCol);
}

void FlexGrid::Impl::Relayout() {
  syncingBars = true;
  const std::int32_t rows = cells.Rows();
  const std::int32_t cols = cells.Cols();
  const std::int64_t contentH = static_cast<std::int64_t>(rows) * rowHeightPx;
  std::int64_t contentW = 0;
  for (std::int32_t c = 0; c < cols; ++c) contentW += ColWidthPx(c);
  const bool allowV = scrollBars == ScrollBarVertical || scrollBars == ScrollBarBoth;
  const bool allowH = scrollBars == ScrollBarHorizontal || scrollBars == ScrollBarBoth;
  const int barW = vbar->sizeHint().width();
  const int barH = hbar->sizeHint().height();
  bool needV = false;
  bool needH = false;
  for (int pass = 0; pass < 2; ++pass) {
    needV = allowV && (contentH > q->height() - (needH ? barH : 0) || topRow > fixedRows);
    needH = allowH && (contentW > q->width() - (needV ? barW : 0) || leftCol > fixedCols);
  }
  const int w = q->width() - (needV ? barW : 0);
  const int h = q->height() - (needH ? barH : 0);
  vbar->setVisible(needV);
  hbar->setVisible(needH);
  if (needV) {
    vbar->setGeometry(rightToLeft ? 0 : q->width() - barW, 0, barW, std::max(0, h));
    vbar->setRange(0, std::max(0, rows - 1 - fixedRows));
    vbar->setPageStep(FullRowsInView());
    vbar->setValue(topRow - fixedRows);
  }
  if (needH) {
    hbar->setGeometry(rightToLeft && needV ? barW : 0, q->height() - barH, std::max(0, w), barH);
    hbar->setRange(0, std::max(0, cols - 1 - fixedCols));
    hbar->setPageStep(1);
    hbar->setValue(leftCol - fixedCols);
  }
  syncingBars = false;
}

void FlexGrid::Impl::UpdateRowHeight() {
  rowHeightPx = QFontMetrics(font).height() + 3;
}

FlexGrid::FlexGrid(QWidget* parent) : QWidget(parent), d_(new Impl(this)) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  QWidget::setFont(d_->font);
  d_->UpdateRowHeight();
  d_->vbar = new QScrollBar(Qt::Vertical, this);
  d_->hbar = new QScrollBar(Qt::Horizontal, this);
  d_->vbar->setFocusPolicy(Qt::NoFocus);
  d_->hbar->setFocusPolicy(Qt::NoFocus);
  connect(d_->vbar, &QScrollBar::valueChanged, this, [this](int value) {
    if (!d_->syncingBars) RunGuarded([&] { d_->ScrollTo(d_->fixedRows + value, d_->leftCol); });
  });
  connect(d_->hbar, &QScrollBar::valueChanged, this, [this](int value) {
    if (!d_->syncingBars) RunGuarded([&] { d_->ScrollTo(d_->topRow, d_->fixedCols + value); });
  });
  d_->Relayout();
}

FlexGrid::~FlexGrid() { delete d_; }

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
  if (firstRow > lastRow) return;
  d_->CheckRow(firstRow);
  d_->CheckRow(lastRow);
  char buffer[kColumnTextSize];
  for (std::int32_t row = firstRow; row <= lastRow; ++row) d_->cells.Set(row, col, textOf(row, buffer));
  d_->Repaint();
}

QString FlexGrid::Text() const { return TextMatrix(d_->row, d_->col); }

void FlexGrid::setText(const QString& text) { setTextMatrix(d_->row, d_->col, text); }

std::int32_t FlexGrid::Rows() const { return d_->cells.Rows(); }

void FlexGrid::setRows(std::int32_t rows) {
  if (rows <= d_->fixedRows) throw Failure::InvalidPropertyValue();
  if (rows == d_->cells.Rows()) return;
  if (d_->row >= rows)
    d_->MoveCurrent(rows - 1, d_->col, rows - 1, d_->col, false);
  else if (d_->rowSel >= rows)
    d_->SetSelectionEnd(rows - 1, d_->colSel, false);
  // A handler may have changed the rows meanwhile.
  if (rows <= d_->fixedRows) throw Failure::InvalidPropertyValue();
  d_->cells.Resize(rows, d_->cells.Cols());
  d_->boundRecord.resize(std::size_t(rows), -1);
  const std::int32_t top = d_->topRow;
  d_->ClampView();
  d_->Relayout();
  d_->Repaint();
  if (top != d_->topRow) emit Scroll();
}

std::int32_t FlexGrid::Cols() const { return d_->cells.Cols(); }

void FlexGrid::setCols(std::int32_t cols) {
  if (cols <= d_->fixedCols) throw Failure::InvalidPropertyValue();
  if (cols == d_->cells.Cols()) return;
  if (d_->col >= cols)
    d_->MoveCurrent(d_->row, cols - 1, d_->row, cols - 1, false);
  else if (d_->colSel >= cols)
    d_->SetSelectionEnd(d_->rowSel, cols - 1, false);
  if (cols <= d_->fixedCols) throw Failure::InvalidPropertyValue();
  d_->cells.Resize(d_->cells.Rows(), cols);
  d_->colWidth.resize(cols, -1);
  d_->colAlignment.resize(cols, flexAlignGeneral);
  d_->fixedAlignment.resize(cols, flexAlignLeftCenter);
  const std::int32_t left = d_->leftCol;
  d_->ClampView();
  d_->Relayout();
  d_->Repaint();
  if (left != d_->leftCol) emit Scroll();
}

std::int32_t FlexGrid::FixedRows() const { return d_->fixedRows; }

void FlexGrid::setFixedRows(std::int32_t rows) {
  if (rows < 0 || rows >= d_->cells.Rows()) throw Failure::InvalidPropertyValue();
  d_->fixedRows = rows;
  const std::int32_t top = d_->topRow;
  d_->ClampView();
  d_->Relayout();
  d_->Repaint();
  if (top != d_->topRow) emit Scroll();
  if (d_->row < rows) d_->MoveCurrent(rows, d_->col, rows, d_->col, false);
}

std::int32_t FlexGrid::FixedCols() const { return d_->fixedCols; }

void FlexGrid::setFixedCols(std::int32_t cols) {
  if (cols < 0 || cols >= d_->cells.Cols()) throw Failure::InvalidPropertyValue();
  d_->fixedCols = cols;
  const std::int32_t left = d_->leftCol;
  d_->ClampView();
  d_->Relayout();
  d_->Repaint();
  if (left != d_->leftCol) emit Scroll();
  if (d_->col < cols) d_->MoveCurrent(d_->row, cols, d_->row, cols, false);
}

void FlexGrid::RemoveItem(std::int32_t row) {
  d_->CheckRow(row);
  if (row < d_->fixedRows) throw CannotRemoveFixedRow();
  if (d_->cells.Rows() - d_->fixedRows <= 1)
    throw CannotRemoveLastRow();
  const std::int32_t last = d_->cells.Rows() - 1;
  if (d_->row == row && row == last) d_->MoveCurrent(row - 1, d_->col, row - 1, d_->col, false);
  // A handler may have removed rows meanwhile.
  if (row >= d_->cells.Rows() || d_->cells.Rows() - d_->fixedRows <= 1) return;
  d_->cells.RemoveRow(row);
  d_->boundRecord.erase(d_->boundRecord.begin() + row);
  if (d_->row > row) --d_->row;
  if (d_->rowSel > row) --d_->rowSel;
  const std::int32_t top = d_->topRow;
  d_->ClampView();
  d_->Relayout();
  d_->Repaint();
  if (top != d_->topRow) emit Scroll();
}

std::int32_t FlexGrid::BoundRecord(std::int32_t row) const {
  d_->CheckRow(row);
  return d_->boundRecord[std::size_t(row)];
}

void FlexGrid::setBoundRecord(std::int32_t row, std::int32_t position) {
  d_->CheckRow(row);
  d_->boundRecord[std::size_t(row)] = position < 0 ? -1 : position;
}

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
  const std::size_t usual = std::size_t(position) + 1;
  if (usual < bound.size() && bound[usual] == position) return std::int32_t(usual);
  const auto found = std::find(bound.begin(), bound.end(), position);
  return found == bound.end() ? -1 : std::int32_t(found - bound.begin());
}

std::int32_t FlexGrid::Row() const { return d_->row; }

void FlexGrid::setRow(std::int32_t row) {
  d_->CheckRow(row);
  d_->MoveCurrent(row, d_->col, row, d_->col, false);
}

std::int32_t FlexGrid::Col() const { return d_->col; }

void FlexGrid::setCol(std::int32_t col) {
  d_->CheckCol(col);
  d_->MoveCurrent(d_->row, col, d_->row, col, false);
}

std::int32_t FlexGrid::RowSel() const { return d_->rowSel; }

void FlexGrid::setRowSel(std::int32_t row) {
  d_->CheckRow(row);
  d_->SetSelectionEnd(row, d_->colSel, false);
}

std::int32_t FlexGrid::ColSel() const { return d_->colSel; }

void FlexGrid::setColSel(std::int32_t col) {
  d_->CheckCol(col);
  d_->SetSelectionEnd(d_->rowSel, col, false);
}

std::int32_t FlexGrid::TopRow() const { return d_->topRow; }

void FlexGrid::setTopRow(std::int32_t row) {
  if (row < d_->fixedRows || row >= d_->cells.Rows()) throw Failure::SubscriptOutOfRange();
  d_->ScrollTo(row, d_->leftCol);
}

std::int32_t FlexGrid::LeftCol() const { return d_->leftCol; }

void FlexGrid::setLeftCol(std::int32_t col) {
  if (col < d_->fixedCols || col >= d_->cells.Cols()) throw Failure::SubscriptOutOfRange();
  d_->ScrollTo(d_->topRow, col);
}

bool FlexGrid::RowIsVisible(std::int32_t row) const {
  d_->CheckRow(row);
  if (row >= d_->fixedRows && row < d_->topRow) return false;
  return d_->RowY(row) < d_->ViewRect().height();
}

std::int32_t FlexGrid::MouseRow() const { return d_->mouseRow; }
std::int32_t FlexGrid::MouseCol() const { return d_->mouseCol; }

double FlexGrid::CellLeft() const { return PixelsToTwipsX(d_->CellRect(d_->row, d_->col).left()); }
double FlexGrid::CellTop() const { return PixelsToTwipsY(d_->RowY(d_->row)); }
double FlexGrid::CellWidth() const { return PixelsToTwipsX(d_->ColWidthPx(d_->col)); }
double FlexGrid::CellHeight() const { return PixelsToTwipsY(d_->rowHeightPx); }

double FlexGrid::ColWidth(std::int32_t col) const {
  d_->CheckCol(col);
  return d_->colWidth[col] < 0 ? kDefaultColWidthTwips : d_->colWidth[col];
}

void FlexGrid::setColWidth(std::int32_t col, double twips) {
  d_->CheckCol(col);
  if (twips < 0 && twips != -1) throw Failure::InvalidPropertyValue();
  d_->colWidth[col] = twips;
  d_->Relayout();
  d_->Repaint();
}

double FlexGrid::RowHeight(std::int32_t row) const {
  d_->CheckRow(row);
  return PixelsToTwipsY(d_->rowHeightPx);
}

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
  d_->Repaint();
}

bool FlexGrid::RightToLeft() const { return d_->rightToLeft; }

void FlexGrid::setRightToLeft(bool on) {
  d_->rightToLeft = on;
  d_->Relayout();
  d_->Repaint();
}

QFont FlexGrid::Font() const { return d_->font; }

void FlexGrid::setFont(const QFont& font) {
  d_->font = font;
  QWidget::setFont(font);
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
  d_->SortSelectedRows(order);
  d_->Repaint();
}

double FlexGrid::Left() const { return PixelsToTwipsX(x()); }
void FlexGrid::setLeft(double twips) { move(TwipsToPixelsX(twips), y()); }
double FlexGrid::Top() const { return PixelsToTwipsY(y()); }
void FlexGrid::setTop(double twips) { move(x(), TwipsToPixelsY(twips)); }
double FlexGrid::Width() const { return PixelsToTwipsX(width()); }

void FlexGrid::setWidth(double twips) {
  if (twips < 0) throw Failure::InvalidPropertyValue();
  resize(TwipsToPixelsX(twips), height());
}

double FlexGrid::Height() const { return PixelsToTwipsY(height()); }

void FlexGrid::setHeight(double twips) {
  if (twips < 0) throw Failure::InvalidPropertyValue();
  resize(width(), TwipsToPixelsY(twips));
}

bool FlexGrid::Visible() const { return !isHidden(); }
QString FlexGrid::Tag() const { return d_->tag; }
void FlexGrid::setTag(const QString& tag) { d_->tag = tag; }
void FlexGrid::SetFocus() {
  // A hidden or disabled grid can't take the focus, and says so.
  if (!isVisible() || !isEnabled()) throw Failure::InvalidProcedureCall();
  setFocus(Qt::OtherFocusReason);
}
void FlexGrid::ZOrder() { raise(); }

void FlexGrid::AboutToRefill() {
  // The current cell goes with the content: it is left while it still names
  // the cell, as before any change of the current cell.
  emit LeaveCell();
}

void FlexGrid::BeginRefill(const QStringList& fieldNames, std::int64_t expectedRecords) {
  const auto cols = static_cast<std::int32_t>(fieldNames.size()) + 1;
  d_->cells.Reset(1, cols, expectedRecords + 1);
  d_->boundRecord.assign(1, -1);
  d_->boundRecord.reserve(std::size_t(expectedRecords + 1));
  for (std::int32_t c = 1; c < cols; ++c) d_->cells.Set(0, c, Utf8View(fieldNames[c - 1].toUtf8()));
  d_->colWidth.resize(cols, -1);
  d_->colAlignment.resize(cols, flexAlignGeneral);
  d_->fixedAlignment.resize(cols, flexAlignLeftCenter);
}

void FlexGrid::AppendRecord(const std::string_view* values, int count) {
  d_->boundRecord.push_back(std::int32_t(d_->boundRecord.size() - 1));
  d_->cells.AppendRow(1, values, count);
}

void FlexGrid::EndRefill() {
  if (d_->cells.Rows() < 2) {
    d_->cells.Resize(2, d_->cells.Cols());
    d_->boundRecord.resize(2, -1);
  }
  d_->fixedRows = std::min(d_->fixedRows, d_->cells.Rows() - 1);
  d_->fixedCols = std::min(d_->fixedCols, d_->cells.Cols() - 1);
  const std::int32_t oldTop = d_->topRow;
  const std::int32_t oldLeft = d_->leftCol;
  d_->row = d_->rowSel = std::max(1, d_->fixedRows);
  d_->col = d_->colSel = d_->cells.Cols() > 1 ? std::max(1, d_->fixedCols) : 0;
  d_->topRow = d_->fixedRows;
  d_->leftCol = d_->fixedCols;
  d_->ClampView();
  d_->Relayout();
  d_->Repaint();
  // The former current cell was left in AboutToRefill.
  if (oldTop != d_->topRow || oldLeft != d_->leftCol) emit Scroll();
  emit RowColChange();
  emit EnterCell();
  emit SelChange();
}

}  // namespace pelmora
