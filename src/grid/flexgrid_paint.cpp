// Painting: only the cells in view, so the cost does not grow with the rows.
#include "grid/flexgrid.h"

#include "grid/flexgrid_impl.h"
#include "platform/conversions.h"
#include "platform/messagebox.h"
#include "platform/painterstateguard.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace pelmora {

namespace {

// The colours a cell is drawn in.
struct CellLook {
  QColor back;
  QColor fore;
  QColor grid;
};

Qt::Alignment QtAlignment(int alignment, const QString& text) {
  // General alignment depends on the text and must be handled first, since 9 would index past the
  // end of the tables below.
  if (alignment == FlexGrid::flexAlignGeneral)
    return Qt::AlignVCenter | (IsNumericText(text) ? Qt::AlignRight : Qt::AlignLeft);
  static constexpr Qt::AlignmentFlag kHorizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  static constexpr Qt::AlignmentFlag kVertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  // The codes run in threes: 7 gives 7 / 3 = 2, right, and 7 % 3 = 1, centred vertically.
  return kHorizontal[alignment / 3] | kVertical[alignment % 3];
}

void DrawCellLines(QPainter& painter, const QRect& cell, int style, const QColor& color) {
  if (style == FlexGrid::GridNone) return;
  // A factor of 160 divides the brightness by 1.6, so a grey of 192 becomes 120.
  const QColor dark = style == FlexGrid::GridFlat ? color : color.darker(160);
  const QColor light = style == FlexGrid::GridFlat ? color : QColor(Qt::white);
  const QColor& bottomRight = style == FlexGrid::GridRaised ? dark : (style == FlexGrid::GridInset ? light : dark);
  painter.setPen(bottomRight);
  painter.drawLine(cell.topRight(), cell.bottomRight());
  painter.drawLine(cell.bottomLeft(), cell.bottomRight());
  // Flat cells draw only their right and bottom edges, as the neighbours' edges close the other
  // two sides. Raised and inset cells need all four, with light and dark swapped between the two
  // styles.
  if (style == FlexGrid::GridFlat) return;
  painter.setPen(style == FlexGrid::GridRaised ? light : dark);
  painter.drawLine(cell.topLeft(), cell.topRight());
  painter.drawLine(cell.topLeft(), cell.bottomLeft());
}

}  // namespace

// Paints in layers: background, then each cell's fill, text and lines, then the focus frame. While
// redraw is off it returns before anything is drawn.
void FlexGrid::paintEvent(QPaintEvent* event) {
  Impl& d = *d_;
  if (!d.redraw) return;
  RunGuarded([&] {
    const GridGeometry& g = d.geometry;
    QPainter painter(this);
    // Fills the whole exposed area, so what no cell covers shows this colour.
    painter.fillRect(event->rect(), ColorFromCode(d.backColorBkg));
    const QRect view = g.ViewRect();
    painter.setClipRect(view & event->rect());
    painter.setFont(d.font);

    const CellLook plain{ColorFromCode(d.backColor), ColorFromCode(d.foreColor), ColorFromCode(d.gridColor)};
    const CellLook fixedLook{ColorFromCode(d.backColorFixed), ColorFromCode(d.foreColorFixed),
                             ColorFromCode(d.gridColorFixed)};
    const CellLook selectedLook{ColorFromCode(d.backColorSel), ColorFromCode(d.foreColorSel), plain.grid};
    const auto lookOf = [&](bool fixed, bool selected) -> const CellLook& {
      // Fixed wins over selected, so fixed cells never take the highlight colours.
      return fixed ? fixedLook : (selected ? selectedLook : plain);
    };
    // The selection may run up or left of the current cell: row 5 with rowSel 2 covers rows 2 to
    // 5.
    const std::int32_t selTop = std::min(d.row, d.rowSel), selBottom = std::max(d.row, d.rowSel);
    const std::int32_t selLeft = std::min(d.col, d.colSel), selRight = std::max(d.col, d.colSel);
    const bool range = selTop != selBottom || selLeft != selRight;
    // A range is highlighted whole, its current cell too. A lone current cell
    // shows by its frame while the grid has the focus, or, with no frame, by
    // its highlight.
    const bool highlighted = range || d.focusRect == flexFocusNone;
    const bool framed = hasFocus() && d.focusRect != flexFocusNone;
    const int textFlags = d.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;

    std::vector<std::int32_t> rows;
    for (std::int32_t r = 0; r < g.FixedRows() && r < g.Rows(); ++r) rows.push_back(r);
    // Rows between the fixed ones and the top row are scrolled out and skipped. With 1 fixed row
    // and top row 20 the list is 0, 20, 21 and so on, up to the last row that starts inside the
    // view, even if it is cut off.
    for (std::int32_t r = g.TopRow(); r < g.Rows() && g.RowY(r) < view.height(); ++r) rows.push_back(r);
    std::vector<std::int32_t> cols;
    for (std::int32_t c = 0; c < g.FixedCols() && c < g.Cols(); ++c) cols.push_back(c);
    for (std::int32_t c = g.LeftCol(); c < g.Cols() && g.ColX(c) < view.width(); ++c) cols.push_back(c);

    for (const std::int32_t r : rows) {
      for (const std::int32_t c : cols) {
        const QRect cell = g.CellRect(r, c);
        const bool fixed = r < g.FixedRows() || c < g.FixedCols();
        const bool selected =
            highlighted && !fixed && r >= selTop && r <= selBottom && c >= selLeft && c <= selRight;
        const CellLook& look = lookOf(fixed, selected);
        painter.fillRect(cell, look.back);
        const std::string_view utf8 = d.cells.Get(r, c);
        if (!utf8.empty()) {
          const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
          // Both vectors are indexed by column, so they need an entry for each column. A cell in a
          // fixed row uses its column's fixed alignment.
          const int alignment = fixed ? d.fixedAlignment[c] : d.colAlignment[c];
          painter.setPen(look.fore);
          // The margins keep the text off the right and bottom edges, where the lines go.
          painter.drawText(cell.adjusted(2, 0, -3, -1), QtAlignment(alignment, text) | textFlags, text);
        }
        // Drawn after the fill and the text, which would otherwise cover the lines.
        DrawCellLines(painter, cell, d.gridLines, look.grid);
      }
    }

    // Comes after all the cells so that no fill paints over the frame. The bounds check skips a
    // current cell the geometry does not hold.
    if (framed && d.row < g.Rows() && d.col < g.Cols()) {
      // However the grid got the focus (a click, Tab, code), in the text
      // colour of the cell it frames.
      PainterStateGuard guard(painter);
      const bool fixed = d.row < g.FixedRows() || d.col < g.FixedCols();
      // A frame implies a focus style other than none, so highlighted is true here only for a
      // range.
      const QColor& pen = lookOf(fixed, highlighted).fore;
      const bool heavy = d.focusRect == flexFocusHeavy;
      painter.setPen(QPen(pen, heavy ? 2 : 1, heavy ? Qt::SolidLine : Qt::DotLine));
      painter.setBrush(Qt::NoBrush);
      const QRect cell = g.CellRect(d.row, d.col);
      // A one-pixel pen draws the right and bottom sides one pixel beyond the rectangle, hence the
      // larger inset there. In a cell covering pixels 0 to 59 the light frame runs from 1 to 57,
      // clear of the line at 59.
      painter.drawRect(heavy ? cell.adjusted(2, 2, -2, -2) : cell.adjusted(1, 1, -3, -3));
    }
  });
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  d_->Relayout();
}

}  // namespace pelmora
