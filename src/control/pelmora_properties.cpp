// The property surface: thin pass-throughs to the grid, the control and Data1.
// A put notifies only after its target took the value; a failure skips it.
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
  switch (pointer) {
    case 1: return Qt::ArrowCursor;
    case 4: return Qt::ArrowCursor;  // the icon pointer: no such shape here
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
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

void Pelmora::setColWidth(qint32 Col, qint32 NewWidth) { flxGrid->setColWidth(Col, NewWidth); }

void Pelmora::setColAlignment(qint32 Col, qint32 NewDirection) {
  flxGrid->setColAlignment(Col, ToInt16(NewDirection));
}

void Pelmora::setColAlignmentHeader(qint32 Col, qint32 NewDirection) {
  flxGrid->setFixedAlignment(Col, ToInt16(NewDirection));
}

qint32 Pelmora::Rowsel() const { return flxGrid->RowSel(); }
void Pelmora::setRowsel(qint32 NewRowSel) {
  flxGrid->setRowSel(NewRowSel);
  emit PropertyChanged(QStringLiteral("Rowsel"));
}

uint Pelmora::ForeColorSel() const { return flxGrid->ForeColorSel(); }
void Pelmora::setForeColorSel(uint NewColor) {
  flxGrid->setForeColorSel(NewColor);
  emit PropertyChanged(QStringLiteral("ForeColorSel"));
}

uint Pelmora::GridColor() const { return flxGrid->GridColor(); }
void Pelmora::setGridColor(uint NewColor) {
  flxGrid->setGridColor(NewColor);
  emit PropertyChanged(QStringLiteral("GridColor"));
}

uint Pelmora::GridColorFixed() const { return flxGrid->GridColorFixed(); }
void Pelmora::setGridColorFixed(uint NewColor) {
  flxGrid->setGridColorFixed(NewColor);
  emit PropertyChanged(QStringLiteral("GridColorFixed"));
}

QFont Pelmora::Font() const { return flxGrid->Font(); }
void Pelmora::setFont(const QFont& New_Font) {
  flxGrid->setFont(New_Font);
  emit PropertyChanged(QStringLiteral("Font"));
}

qint32 Pelmora::MousePointer() const { return mousePointer_; }
void Pelmora::setMousePointer(qint32 New_MousePointer) {
  const std::int16_t pointer = ToInt16(New_MousePointer);
  const std::optional<Qt::CursorShape> shape = CursorForPointer(pointer);
  // 0 and 99 (a custom pointer, none given) show the default pointer.
  if (!shape && pointer != 0 && pointer != 99) throw Failure::InvalidPropertyValue();
  mousePointer_ = pointer;
  if (shape) {
    setCursor(QCursor(*shape));
  } else {
    unsetCursor();
  }
  emit PropertyChanged(QStringLiteral("MousePointer"));
}

qint32 Pelmora::GridLines() const { return flxGrid->GridLines(); }
void Pelmora::setGridLines(qint32 NewValue) {
  flxGrid->setGridLines(NewValue);
  emit PropertyChanged(QStringLiteral("GridLines"));
}

qint32 Pelmora::ScrollBars() const { return flxGrid->ScrollBars(); }
void Pelmora::setScrollBars(qint32 NewValue) { flxGrid->setScrollBars(NewValue); }

QString Pelmora::Tag() const { return flxGrid->Tag(); }
void Pelmora::setTag(const QString& NewValue) { flxGrid->setTag(NewValue); }

QString Pelmora::Text() const { return flxGrid->Text(); }
void Pelmora::setText(const QString& NewValue) { flxGrid->setText(NewValue); }

bool Pelmora::WordWrap() const { return flxGrid->WordWrap(); }
void Pelmora::setWordWrap(bool NewValue) { flxGrid->setWordWrap(NewValue); }

qint32 Pelmora::FixedCols() const { return flxGrid->FixedCols(); }
void Pelmora::setFixedCols(qint32 NewValue) {
  flxGrid->setFixedCols(NewValue);
  emit PropertyChanged(QStringLiteral("FixedCols"));
}

qint32 Pelmora::FixedRows() const { return flxGrid->FixedRows(); }
void Pelmora::setFixedRows(qint32 NewValue) {
  flxGrid->setFixedRows(NewValue);
  emit PropertyChanged(QStringLiteral("FixedRows"));
}

bool Pelmora::RightToLeft() const { return flxGrid->RightToLeft(); }
void Pelmora::setRightToLeft(bool NewDirection) {
  flxGrid->setRightToLeft(NewDirection);
  emit PropertyChanged(QStringLiteral("RightToLeft"));
}

bool Pelmora::ReadOnly() const { return Data1->ReadOnly(); }
void Pelmora::setReadOnly(bool NewValue) { Data1->setReadOnly(NewValue); }

bool Pelmora::AllowBigSelection() const { return flxGrid->AllowBigSelection(); }
void Pelmora::setAllowBigSelection(bool NewValue) { flxGrid->setAllowBigSelection(NewValue); }

bool Pelmora::Redraw() const { return flxGrid->Redraw(); }
void Pelmora::setRedraw(bool NewRedraw) {
  flxGrid->setRedraw(NewRedraw);
  emit PropertyChanged(QStringLiteral("Redraw"));
}

qint32 Pelmora::Colsel() const { return flxGrid->ColSel(); }
void Pelmora::setColsel(qint32 NewColSel) {
  flxGrid->setColSel(NewColSel);
  emit PropertyChanged(QStringLiteral("Colsel"));
}

uint Pelmora::ForeColor() const { return flxGrid->ForeColor(); }
void Pelmora::setForeColor(uint NewColor) {
  flxGrid->setForeColor(NewColor);
  emit PropertyChanged(QStringLiteral("ForeColor"));
}

uint Pelmora::ForeColorFixed() const { return flxGrid->ForeColorFixed(); }
void Pelmora::setForeColorFixed(uint NewColor) {
  flxGrid->setForeColorFixed(NewColor);
  emit PropertyChanged(QStringLiteral("ForeColorFixed"));
}

QString Pelmora::TextMatrix(qint32 Row, qint32 Col) const { return flxGrid->TextMatrix(Row, Col); }
void Pelmora::setTextMatrix(qint32 Row, qint32 Col, const QString& NewText) {
  flxGrid->setTextMatrix(Row, Col, NewText);
}

qint32 Pelmora::Cols() const { return flxGrid->Cols(); }
void Pelmora::setCols(qint32 NewCols) {
  flxGrid->setCols(NewCols);
  emit PropertyChanged(QStringLiteral("Cols"));
}

qint32 Pelmora::Col() const { return flxGrid->Col(); }
void Pelmora::setCol(qint32 NewCol) {
  flxGrid->setCol(NewCol);
  emit PropertyChanged(QStringLiteral("Col"));
}

qint32 Pelmora::Rows() const { return flxGrid->Rows(); }
void Pelmora::setRows(qint32 NewRows) {
  flxGrid->setRows(NewRows);
  emit PropertyChanged(QStringLiteral("Rows"));
}

qint32 Pelmora::Row() const { return flxGrid->Row(); }
void Pelmora::setRow(qint32 NewRow) {
  flxGrid->setRow(NewRow);
  emit PropertyChanged(QStringLiteral("Row"));
}

uint Pelmora::BackColorSel() const { return flxGrid->BackColorSel(); }
void Pelmora::setBackColorSel(uint NewColor) {
  flxGrid->setBackColorSel(NewColor);
  emit PropertyChanged(QStringLiteral("BackColorSel"));
}

uint Pelmora::BackColorFixed() const { return flxGrid->BackColorFixed(); }
void Pelmora::setBackColorFixed(uint NewColor) {
  flxGrid->setBackColorFixed(NewColor);
  emit PropertyChanged(QStringLiteral("BackColorFixed"));
}

uint Pelmora::BackColorBkg() const { return flxGrid->BackColorBkg(); }
void Pelmora::setBackColorBkg(uint NewColor) {
  flxGrid->setBackColorBkg(NewColor);
  emit PropertyChanged(QStringLiteral("BackColorBkg"));
}

uint Pelmora::BackColor() const { return flxGrid->BackColor(); }
void Pelmora::setBackColor(uint NewColor) {
  flxGrid->setBackColor(NewColor);
  emit PropertyChanged(QStringLiteral("BackColor"));
}

}  // namespace pelmora
