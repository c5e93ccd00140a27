// The in-cell editor: opening over a cell, its keys, and the commit that
// writes a changed cell back to its record.
#include "control/celleditor.h"
#include "control/pelmora.h"
#include "control/recordoperationframe.h"
#include "data/datacontrol.h"
#include "grid/flexgrid.h"
#include "platform/failure.h"
#include "platform/keys.h"
#include "platform/messagebox.h"
#include "platform/twips.h"

namespace pelmora {

bool Pelmora::SingleCellSelected() const {
  return flxGrid->RowSel() == flxGrid->Row() && flxGrid->ColSel() == flxGrid->Col();
}

void Pelmora::flxGrid_Click() {
  if (!SingleCellSelected()) {
    txtCell->setVisible(false);
    return;
  }
  oldCellText = flxGrid->TextMatrix(flxGrid->RowSel(), flxGrid->ColSel());
  if (flxGrid->MouseRow() > 0 && flxGrid->MouseCol() > 0) {
    if (BindingGuard()) {
      if (KeepsThePendingNewRecord(flxGrid->Row())) {
        // The user stays on the new record's row: a move would drop it.
        if (newRecordRow < flxGrid->Rows()) flxGrid->setRow(newRecordRow);
        emit Click();
        return;
      }
      // A refused move (no record set yet, no record behind the row) still
      // lets the editor open; the commit's own write-back reports its failures.
      try {
        MoveToRecordOfRow(flxGrid->Row());
      } catch (const Failure&) {
      }
    }
    OpenCellEditor();
  }
  emit Click();
}

void Pelmora::flxGrid_KeyPress() {
  if (!SingleCellSelected()) {
    txtCell->setVisible(false);
    return;
  }
  oldCellText = flxGrid->TextMatrix(flxGrid->RowSel(), flxGrid->ColSel());
  OpenCellEditor();
  emit KeyPress();
}

void Pelmora::flxGrid_LeaveCell() {
  if (movingRow) return;
  CommitCellEdit();
  emit LeaveCell();
}

void Pelmora::flxGrid_Scroll() {
  if (movingRow) return;
  CommitCellEdit();
  emit Scroll();
}

void Pelmora::txtCell_LostFocus() { CommitCellEdit(); }

void Pelmora::PlaceCellEditor() {
  QPalette palette = txtCell->palette();
  palette.setColor(QPalette::Base, ColorFromCode(flxGrid->BackColor()));
  palette.setColor(QPalette::Text, ColorFromCode(flxGrid->ForeColor()));
  txtCell->setPalette(palette);
  txtCell->setFont(flxGrid->Font());
  txtCell->setGeometry(CurrentCellRect());
}

QRect Pelmora::CurrentCellRect() const {
  // The cell's size, and the grid's place plus the cell's, taken in twips.
  const double left = flxGrid->Left() + flxGrid->CellLeft();
  const double top = flxGrid->Top() + flxGrid->CellTop();
  return QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(flxGrid->CellWidth()),
               TwipsToPixelsY(flxGrid->CellHeight()));
}

void Pelmora::FollowGridWithEditor() {
  if (!txtCell->isHidden()) txtCell->setGeometry(CurrentCellRect());
}

void Pelmora::OpenCellEditor() {
  PlaceCellEditor();
  txtCell->setText(oldCellText);
  txtCell->setVisible(true);
  txtCell->setFocus();
  txtCell->setSelStart(0);
  txtCell->setSelLength(int(txtCell->text().size()));
  txtCell->raise();
}

void Pelmora::CommitCellEdit() {
  if (txtCell->isHidden()) return;
  newCellText = txtCell->text();
  editRow = flxGrid->Row();
  editCol = flxGrid->Col();
  flxGrid->setText(txtCell->text());
  txtCell->clear();
  txtCell->setVisible(false);
  if (newCellText == oldCellText) return;
  // The row of a pending new record takes its cells at Update; writing one
  // now would move the record set and drop the new record.
  if (editRow == newRecordRow && PendingNewRecord()) return;
  SaveCellToRecord();
}

void Pelmora::SaveCellToRecord() {
  RecordOperationFrame frame(*this);
  if (!frame.Entered()) return;
  if (KeepsThePendingNewRecord(editRow)) {
    FindError_ = true;
    return;
  }
  if (!frame.Run([&] { MoveToRecordOfRow(editRow); })) return;
  frame.Run([&] { Rs().Edit(); });
  frame.Run([&] { Rs().Fields().Item(editCol - 1).setValue(newCellText); });
  frame.Run([&] { Rs().Update(); });
}

void Pelmora::txtCell_KeyDown(int& KeyCode, int /*Shift*/) {
  RunGuarded([&] {
    const int length = int(txtCell->text().size());
    switch (KeyCode) {
      case kVkEscape:
      case kVkReturn:
        txtCell->setVisible(false);
        flxGrid->SetFocus();
        break;
      case kVkDown:
      case kVkUp: {
        flxGrid->SetFocus();
        DoEvents();
        // Without a window that takes the focus no focus loss commits: do it here.
        CommitCellEdit();
        const bool down = KeyCode == kVkDown;
        const bool inside = down ? flxGrid->Row() < flxGrid->Rows() - 1 : flxGrid->Row() > flxGrid->FixedRows();
        const std::int32_t target = flxGrid->Row() + (down ? 1 : -1);
        if (inside && !(flxGrid->Row() == newRecordRow && KeepsThePendingNewRecord(target))) {
          movingRow = true;
          try {
            flxGrid->setRow(target);
          } catch (...) {
            movingRow = false;
            throw;
          }
          movingRow = false;
        }
        break;
      }
      case kVkLeft:
        if (txtCell->SelStart() == 0 && txtCell->SelText().isEmpty()) {
          flxGrid->SetFocus();
          if (flxGrid->Col() > flxGrid->FixedCols()) flxGrid->setCol(flxGrid->Col() - 1);
        } else if (txtCell->SelStart() == 0 && txtCell->SelText().size() == length) {
          txtCell->setSelStart(0);
        }
        break;
      case kVkRight:
        if (txtCell->SelStart() == length) {
          flxGrid->SetFocus();
          if (flxGrid->Col() < flxGrid->Cols() - 1) flxGrid->setCol(flxGrid->Col() + 1);
        } else if (txtCell->SelStart() == 0 && txtCell->SelText().size() == length) {
          txtCell->setSelStart(length);
        }
        break;
      default:
        break;
    }
  });
}

}  // namespace pelmora
