// Mouse, wheel, keyboard and focus: the user's handling of the grid.
#include "grid/flexgrid.h"

#include "grid/flexgrid_impl.h"
#include "platform/keys.h"
#include "platform/messagebox.h"
#include "platform/twips.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

namespace pelmora {

namespace {

// Turns the widget's mouse, wheel, key and focus events into the grid's own signals and into moves
// of the current cell, the selection or the view. A left press picks a drag mode, mouse moves
// extend the selection in that mode, and a release ends it. Listeners hear MouseDown and KeyDown
// before the grid acts, so they still see the old current cell. Cell positions come from the
// geometry, while changes go through MoveCurrent, SetSelectionEnd and ScrollTo.
int ButtonCode(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
         (buttons & Qt::MiddleButton ? 4 : 0);
}

// The character a key types as KeyPress reports it, 0 for none.
int KeyAsciiOf(const QKeyEvent& event) {
  // These keys are matched before the modifiers are looked at, so Ctrl+Enter still gives 13 while
  // Ctrl+A gives 0.
  switch (event.key()) {
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    default: break;
  }
  const QString text = event.text();
  if (text.isEmpty() || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return 0;
  // Reading the text as UCS-4 yields one whole code point, even for a character that takes two
  // UTF-16 units.
  const char32_t code = text.toUcs4().value(0);
  return code >= 32 && code != 127 ? static_cast<int>(code) : 0;
}

}  // namespace

void FlexGrid::mousePressEvent(QMouseEvent* event) {
  RunGuarded([&] {
    Impl& d = *d_;
    const QPoint pos = event->position().toPoint();
    const int shift = ShiftStateFromModifiers(event->modifiers());
    const std::int32_t r = d.geometry.RowAt(pos.y());
    const std::int32_t c = d.geometry.ColAt(pos.x());
    // Stored before MouseDown is raised, so a listener reading MouseRow or MouseCol gets the
    // pressed cell.
    d.mouseRow = r;
    d.mouseCol = c;
    setFocus(Qt::MouseFocusReason);
    emit MouseDown(ButtonCode(event->button()), shift, PixelsToTwipsX(pos.x()), PixelsToTwipsY(pos.y()));
    d.afterDoubleClick = false;
    if (event->button() != Qt::LeftButton || r < 0 || c < 0) return;
    const std::int32_t lastRow = d.cells.Rows() - 1;
    const std::int32_t lastCol = d.cells.Cols() - 1;
    const std::int32_t fixedRows = d.geometry.FixedRows();
    const std::int32_t fixedCols = d.geometry.FixedCols();
    const bool fixedRow = r < fixedRows;
    const bool fixedCol = c < fixedCols;
    // With 10 rows, 1 of them fixed, a press on the fixed cell of column 3 makes row 1 current and
    // selects rows 1 to 9 of that column. The corner selects everything that is not fixed and
    // starts no drag.
    if (fixedRow || fixedCol) {
      if (!d.allowBigSelection) return;
      if (fixedRow && fixedCol) {
        d.MoveCurrent(fixedRows, fixedCols, lastRow, lastCol, false);
      } else if (fixedRow) {
        d.drag = Impl::Drag::Columns;
        d.MoveCurrent(fixedRows, c, lastRow, c, false);
      } else {
        d.drag = Impl::Drag::Rows;
        d.MoveCurrent(r, fixedCols, r, lastCol, false);
      }
      return;
    }
    d.drag = Impl::Drag::Cells;
    // Shift keeps the current cell and moves only the selection's other end.
    if (shift & kShiftMask)
      d.SetSelectionEnd(r, c, false);
    else
      d.MoveCurrent(r, c, r, c, false);
  });
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
  RunGuarded([&] {
    Impl& d = *d_;
    const QPoint pos = event->position().toPoint();
    d.mouseRow = d.geometry.RowAt(pos.y());
    d.mouseCol = d.geometry.ColAt(pos.x());
    emit MouseMove(ButtonCode(event->buttons()), ShiftStateFromModifiers(event->modifiers()), PixelsToTwipsX(pos.x()),
                   PixelsToTwipsY(pos.y()));
    if (d.drag == Impl::Drag::None || !(event->buttons() & Qt::LeftButton)) return;
    GridCell to = d.geometry.DragCellAt(pos);
    // A drag over whole columns or rows pins the other coordinate to the last index, so the
    // selection keeps its full height or width.
    if (d.drag == Impl::Drag::Columns) to.row = d.cells.Rows() - 1;
    if (d.drag == Impl::Drag::Rows) to.col = d.cells.Cols() - 1;
    d.SetSelectionEnd(to.row, to.col, true);
  });
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
  RunGuarded([&] {
    const QPoint pos = event->position().toPoint();
    // Cleared before MouseUp, so moves that happen while a listener runs no longer extend the
    // selection.
    d_->drag = Impl::Drag::None;
    emit MouseUp(ButtonCode(event->button()), ShiftStateFromModifiers(event->modifiers()), PixelsToTwipsX(pos.x()),
                 PixelsToTwipsY(pos.y()));
    // Qt sends press, release, double click, release. The first release raises Click, and the flag
    // keeps the second from raising another after DblClick.
    if (event->button() == Qt::LeftButton && !d_->afterDoubleClick) emit Click();
    d_->afterDoubleClick = false;
  });
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  RunGuarded([&] {
    if (event->button() != Qt::LeftButton) return;
    d_->afterDoubleClick = true;
    emit DblClick();
  });
}

void FlexGrid::wheelEvent(QWheelEvent* event) {
  RunGuarded([&] {
    const QPoint delta = event->angleDelta();
    // One wheel notch is 120, and the division drops anything less. A delta of -240 gives -2
    // steps, which moves the top row 6 further down.
    const int steps = (delta.y() != 0 ? delta.y() : delta.x()) / 120;
    if (steps == 0) return;
    const ScrollPosition at = d_->geometry.Position();
    if (delta.y() == 0 || (event->modifiers() & Qt::ShiftModifier))
      d_->ScrollTo({at.topRow, at.leftCol - steps});
    else
      d_->ScrollTo({at.topRow - 3 * steps, at.leftCol});
  });
  // Outside the lambda, so its early return still reaches this, and the parent does not get the
  // wheel event.
  event->accept();
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
  RunGuarded([&] {
    Impl& d = *d_;
    int keyCode = VirtualKeyFromQtKey(event->key());
    const int shift = ShiftStateFromModifiers(event->modifiers());
    emit KeyDown(keyCode, shift);
    // A listener that sets KeyCode to 0 cancels the move. The move itself is worked out from the
    // event's key, and KeyPress is raised either way.
    if (keyCode != 0) {
      const bool extend = shift & kShiftMask;
      // With row 5 current, Shift+Down twice takes the selection's end to 6 and then 7, while row
      // 5 stays current.
      const GridCell from = extend ? GridCell{d.rowSel, d.colSel} : GridCell{d.row, d.col};
      if (const std::optional<GridCell> to = d.geometry.KeyMove(event->key(), from, shift & kCtrlMask)) {
        if (extend)
          d.SetSelectionEnd(to->row, to->col, true);
        else
          d.MoveCurrent(to->row, to->col, to->row, to->col, true);
      }
    }
    int keyAscii = KeyAsciiOf(*event);
    if (keyAscii != 0) emit KeyPress(keyAscii);
  });
  event->accept();
}

void FlexGrid::keyReleaseEvent(QKeyEvent* event) {
  RunGuarded([&] {
    int keyCode = VirtualKeyFromQtKey(event->key());
    emit KeyUp(keyCode, ShiftStateFromModifiers(event->modifiers()));
  });
  event->accept();
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The frame on the current cell depends on the focus, so gaining or losing it needs a repaint.
  d_->Repaint();
  RunGuarded([&] { emit GotFocus(); });
}

void FlexGrid::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  d_->Repaint();
  // Switching windows or opening a popup is no move to another control, so Validate is not raised.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  // The control above never refuses the change, so a Cancel is not acted on.
  RunGuarded([&] {
    bool cancel = false;
    emit Validate(cancel);
  });
}

}  // namespace pelmora
