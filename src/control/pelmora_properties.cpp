// The property surface: thin pass-throughs to the grid, the control and Data1,
// each at the boundary that keeps a failure as the last error.
#include "control/pelmora.h"

#include "data/datacontrol.h"
#include "grid/flexgrid.h"
#include "platform/conversions.h"
#include "platform/failure.h"

#include <QCursor>
#include <optional>

namespace pelmora {

namespace {

// The cursor of each pointer number the control knows but 0, which inherits
// its parent's.
std::optional<Qt::CursorShape> CursorForPointer(std::int16_t pointer) {
  // An empty result covers 0, 99 and unknown numbers alike; setMousePointer tells them apart, so a
  // number added here needs no change there.
  switch (pointer) {
    case 1: return Qt::ArrowCursor;
    case 4: return Qt::ArrowCursor;  // the icon pointer: no such shape here
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
    // 6 is the diagonal that rises to the right, 8 the one that falls to the right; they are
    // easily swapped.
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return std::nullopt;
  }
}

}  // namespace

void Pelmora::setColWidth(qint32 Col, qint32 NewWidth) noexcept {
  Put("ColWidth", kSilent, [&] { flxGrid->setColWidth(Col, NewWidth); }, Col, NewWidth);
}

void Pelmora::setColAlignment(qint32 Col, qint32 NewDirection) noexcept {
  // The narrowing belongs inside the lambda: thrown while the arguments are built, a failure would
  // leave a noexcept function and end the program. The value after the lambda stays the caller's
  // full 32-bit number.
  Put("ColAlignment", kSilent, [&] { flxGrid->setColAlignment(Col, ToInt16(NewDirection)); }, Col, NewDirection);
}

void Pelmora::setColAlignmentHeader(qint32 Col, qint32 NewDirection) noexcept {
  // This reaches the grid's fixed alignment, a setting apart from the column alignment that
  // setColAlignment changes.
  Put("ColAlignmentHeader", kSilent, [&] { flxGrid->setFixedAlignment(Col, ToInt16(NewDirection)); }, Col, NewDirection);
}

qint32 Pelmora::Rowsel() const noexcept { return AtBoundary("Rowsel", [&] { return flxGrid->RowSel(); }); }
void Pelmora::setRowsel(qint32 NewRowSel) noexcept {
  // Row and RowSel are the two ends of the selected rows. With Row 3 and RowSel 5, FramedDeleteRow
  // only shows a message and deletes nothing.
  Put("Rowsel", kNotifies, [&] { flxGrid->setRowSel(NewRowSel); }, NewRowSel);
}

uint Pelmora::ForeColorSel() const noexcept {
  return AtBoundary("ForeColorSel", [&] { return flxGrid->ForeColorSel(); });
}
void Pelmora::setForeColorSel(uint NewColor) noexcept {
  Put("ForeColorSel", kNotifies, [&] { flxGrid->setForeColorSel(NewColor); }, NewColor);
}

uint Pelmora::GridColor() const noexcept { return AtBoundary("GridColor", [&] { return flxGrid->GridColor(); }); }
void Pelmora::setGridColor(uint NewColor) noexcept {
  Put("GridColor", kNotifies, [&] { flxGrid->setGridColor(NewColor); }, NewColor);
}

uint Pelmora::GridColorFixed() const noexcept {
  return AtBoundary("GridColorFixed", [&] { return flxGrid->GridColorFixed(); });
}
void Pelmora::setGridColorFixed(uint NewColor) noexcept {
  Put("GridColorFixed", kNotifies, [&] { flxGrid->setGridColorFixed(NewColor); }, NewColor);
}

QFont Pelmora::Font() const noexcept { return AtBoundary("Font", [&] { return flxGrid->Font(); }); }
void Pelmora::setFont(const QFont& New_Font) noexcept {
  // PlaceCellEditor copies the grid's font to the cell editor each time it places it, so the
  // editor needs no font of its own.
  Put("Font", kNotifies, [&] { flxGrid->setFont(New_Font); }, New_Font);
}

// Read from the stored number, since the cursor can't give it back: 1 and 4 share the arrow, 5 and
// 15 share a shape, and 0 and 99 set none.
qint32 Pelmora::MousePointer() const noexcept { return AtBoundary("MousePointer", [&] { return mousePointer_; }); }
void Pelmora::setMousePointer(qint32 New_MousePointer) noexcept {
  Put(
      "MousePointer", kNotifies,
      [&] {
        const std::int16_t pointer = ToInt16(New_MousePointer);
        const std::optional<Qt::CursorShape> shape = CursorForPointer(pointer);
        // 0 and 99 (a custom pointer, none given) show the default pointer.
        if (!shape && pointer != 0 && pointer != 99) throw Failure::InvalidPropertyValue();
        // Stored only after the check: 16 has no shape and is neither 0 nor 99, so it throws above
        // and both the old number and the old cursor stay.
        mousePointer_ = pointer;
        if (shape) {
          setCursor(QCursor(*shape));
        } else {
          // Drops a shape set earlier, so the parent's cursor shows again. Setting an arrow here
          // would pin it even where the parent has another cursor.
          unsetCursor();
        }
      },
      New_MousePointer);
}

qint32 Pelmora::GridLines() const noexcept { return AtBoundary("GridLines", [&] { return flxGrid->GridLines(); }); }
// The number goes to the grid as it comes; unlike MousePointer, this layer has no table or check
// for it.
void Pelmora::setGridLines(qint32 NewValue) noexcept {
  Put("GridLines", kNotifies, [&] { flxGrid->setGridLines(NewValue); }, NewValue);
}

qint32 Pelmora::ScrollBars() const noexcept { return AtBoundary("ScrollBars", [&] { return flxGrid->ScrollBars(); }); }
void Pelmora::setScrollBars(qint32 NewValue) noexcept {
  Put("ScrollBars", kSilent, [&] { flxGrid->setScrollBars(NewValue); }, NewValue);
}

QString Pelmora::Tag() const noexcept { return AtBoundary("Tag", [&] { return flxGrid->Tag(); }); }
void Pelmora::setTag(const QString& NewValue) noexcept {
  Put("Tag", kSilent, [&] { flxGrid->setTag(NewValue); }, NewValue);
}

QString Pelmora::Text() const noexcept { return AtBoundary("Text", [&] { return flxGrid->Text(); }); }
// Changes the grid only. CommitCellEdit makes the same call on the grid but then goes on to
// SaveCellToRecord; this setter doesn't, so the current record keeps its value.
void Pelmora::setText(const QString& NewValue) noexcept {
  Put("Text", kSilent, [&] { flxGrid->setText(NewValue); }, NewValue);
}

bool Pelmora::WordWrap() const noexcept { return AtBoundary("WordWrap", [&] { return flxGrid->WordWrap(); }); }
void Pelmora::setWordWrap(bool NewValue) noexcept {
  Put("WordWrap", kSilent, [&] { flxGrid->setWordWrap(NewValue); }, NewValue);
}

qint32 Pelmora::FixedCols() const noexcept { return AtBoundary("FixedCols", [&] { return flxGrid->FixedCols(); }); }
// The Left key in the cell editor stops here: with FixedCols 2 it steps from column 3 to 2 and no
// further. The field behind a column doesn't depend on this; it is always the column less one.
void Pelmora::setFixedCols(qint32 NewValue) noexcept {
  Put("FixedCols", kNotifies, [&] { flxGrid->setFixedCols(NewValue); }, NewValue);
}

qint32 Pelmora::FixedRows() const noexcept { return AtBoundary("FixedRows", [&] { return flxGrid->FixedRows(); }); }
// The Up key in the cell editor moves only while Row is greater than this, so with FixedRows 1 it
// stops at row 1 and never enters the captions.
void Pelmora::setFixedRows(qint32 NewValue) noexcept {
  Put("FixedRows", kNotifies, [&] { flxGrid->setFixedRows(NewValue); }, NewValue);
}

bool Pelmora::RightToLeft() const noexcept { return AtBoundary("RightToLeft", [&] { return flxGrid->RightToLeft(); }); }
void Pelmora::setRightToLeft(bool NewDirection) noexcept {
  Put("RightToLeft", kNotifies, [&] { flxGrid->setRightToLeft(NewDirection); }, NewDirection);
}

bool Pelmora::ReadOnly() const noexcept { return AtBoundary("ReadOnly", [&] { return Data1->ReadOnly(); }); }
void Pelmora::setReadOnly(bool NewValue) noexcept {
  // Set on Data1, not on the grid: the one property here that belongs to the data control.
  Put("ReadOnly", kSilent, [&] { Data1->setReadOnly(NewValue); }, NewValue);
}

bool Pelmora::AllowBigSelection() const noexcept {
  return AtBoundary("AllowBigSelection", [&] { return flxGrid->AllowBigSelection(); });
}
void Pelmora::setAllowBigSelection(bool NewValue) noexcept {
  Put("AllowBigSelection", kSilent, [&] { flxGrid->setAllowBigSelection(NewValue); }, NewValue);
}

bool Pelmora::Redraw() const noexcept { return AtBoundary("Redraw", [&] { return flxGrid->Redraw(); }); }
void Pelmora::setRedraw(bool NewRedraw) noexcept {
  Put("Redraw", kNotifies, [&] { flxGrid->setRedraw(NewRedraw); }, NewRedraw);
}

qint32 Pelmora::Colsel() const noexcept { return AtBoundary("Colsel", [&] { return flxGrid->ColSel(); }); }
// Col and ColSel must be equal for the cell editor to open. FollowRecord sets ColSel to 0 after a
// move, so with Col 2 a key press hides the editor instead of opening it.
void Pelmora::setColsel(qint32 NewColSel) noexcept {
  Put("Colsel", kNotifies, [&] { flxGrid->setColSel(NewColSel); }, NewColSel);
}

uint Pelmora::ForeColor() const noexcept { return AtBoundary("ForeColor", [&] { return flxGrid->ForeColor(); }); }
void Pelmora::setForeColor(uint NewColor) noexcept {
  Put("ForeColor", kNotifies, [&] { flxGrid->setForeColor(NewColor); }, NewColor);
}

uint Pelmora::ForeColorFixed() const noexcept {
  return AtBoundary("ForeColorFixed", [&] { return flxGrid->ForeColorFixed(); });
}
void Pelmora::setForeColorFixed(uint NewColor) noexcept {
  Put("ForeColorFixed", kNotifies, [&] { flxGrid->setForeColorFixed(NewColor); }, NewColor);
}

QString Pelmora::TextMatrix(qint32 Row, qint32 Col) const noexcept {
  return AtBoundary("TextMatrix", [&] { return flxGrid->TextMatrix(Row, Col); }, Row, Col);
}
// On the row of a pending new record, FramedUpdate later copies the cells into the fields, column
// 3 into field 2. On other rows, a text set here is not written to a record by this call.
void Pelmora::setTextMatrix(qint32 Row, qint32 Col, const QString& NewText) noexcept {
  Put("TextMatrix", kSilent, [&] { flxGrid->setTextMatrix(Row, Col, NewText); }, Row, Col, NewText);
}

qint32 Pelmora::Cols() const noexcept { return AtBoundary("Cols", [&] { return flxGrid->Cols(); }); }
// FramedUpdate reads one column for each field, starting at column 1, so a record set with 4
// fields needs at least 5 columns.
void Pelmora::setCols(qint32 NewCols) noexcept { Put("Cols", kNotifies, [&] { flxGrid->setCols(NewCols); }, NewCols); }

qint32 Pelmora::Col() const noexcept { return AtBoundary("Col", [&] { return flxGrid->Col(); }); }
void Pelmora::setCol(qint32 NewCol) noexcept { Put("Col", kNotifies, [&] { flxGrid->setCol(NewCol); }, NewCol); }

qint32 Pelmora::Rows() const noexcept { return AtBoundary("Rows", [&] { return flxGrid->Rows(); }); }
// The count includes the caption row. RemoveGridRow relies on that: at 2 rows it empties row 1 and
// unbinds it instead of removing it.
void Pelmora::setRows(qint32 NewRows) noexcept { Put("Rows", kNotifies, [&] { flxGrid->setRows(NewRows); }, NewRows); }

qint32 Pelmora::Row() const noexcept { return AtBoundary("Row", [&] { return flxGrid->Row(); }); }
// Makes no call to MoveToRecordOfRow, so the record set isn't moved from here. FollowRecord goes
// the other way, from record to row, and SaveCellToRecord finds its record from the edited row.
void Pelmora::setRow(qint32 NewRow) noexcept { Put("Row", kNotifies, [&] { flxGrid->setRow(NewRow); }, NewRow); }

uint Pelmora::BackColorSel() const noexcept {
  return AtBoundary("BackColorSel", [&] { return flxGrid->BackColorSel(); });
}
void Pelmora::setBackColorSel(uint NewColor) noexcept {
  Put("BackColorSel", kNotifies, [&] { flxGrid->setBackColorSel(NewColor); }, NewColor);
}

uint Pelmora::BackColorFixed() const noexcept {
  return AtBoundary("BackColorFixed", [&] { return flxGrid->BackColorFixed(); });
}
void Pelmora::setBackColorFixed(uint NewColor) noexcept {
  Put("BackColorFixed", kNotifies, [&] { flxGrid->setBackColorFixed(NewColor); }, NewColor);
}

uint Pelmora::BackColorBkg() const noexcept {
  return AtBoundary("BackColorBkg", [&] { return flxGrid->BackColorBkg(); });
}
void Pelmora::setBackColorBkg(uint NewColor) noexcept {
  Put("BackColorBkg", kNotifies, [&] { flxGrid->setBackColorBkg(NewColor); }, NewColor);
}

uint Pelmora::BackColor() const noexcept { return AtBoundary("BackColor", [&] { return flxGrid->BackColor(); }); }
// PlaceCellEditor reads this and ForeColor through ColorFromCode, so the number is a colour code
// that needs converting, and the editor takes on a new colour when it is next placed.
void Pelmora::setBackColor(uint NewColor) noexcept {
  Put("BackColor", kNotifies, [&] { flxGrid->setBackColor(NewColor); }, NewColor);
}

}  // namespace pelmora
