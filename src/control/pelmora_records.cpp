// Record operations: the four moves, adding and saving a new record,
// deleting a record and cancelling a change.
#include "control/celleditor.h"
#include "control/pelmora.h"
#include "control/recordoperationframe.h"
#include "data/datacontrol.h"
#include "data/dataerrors.h"
#include "grid/flexgrid.h"
#include "platform/conversions.h"
#include "platform/failure.h"
#include "platform/messagebox.h"

#include <cstdlib>

namespace pelmora {

bool Pelmora::PendingNewRecord() const {
  return Data1->HasRecordset() && Rs().EditMode() == Recordset::kEditAdd;
}

bool Pelmora::PendingEdit() const {
  return Data1->HasRecordset() && Rs().EditMode() == Recordset::kEditInProgress;
}

void Pelmora::MoveToRecordOfRow(std::int32_t row) {
  const std::int32_t position = flxGrid->BoundRecord(row);
  if (position < 0) throw DataFailure(kNoCurrentRecord);
  Rs().setAbsolutePosition(position);
}

bool Pelmora::KeepsThePendingNewRecord(std::int32_t row) {
  if (row == newRecordRow || !PendingNewRecord()) return false;
  MsgBox(QStringLiteral("Save or cancel the new record before you change another row."));
  return true;
}

void Pelmora::MoveRecord(MoveKind kind) {
  RecordOperationFrame frame(*this);
  if (!frame.Entered()) return;
  if (KeepsThePendingNewRecord(-1)) {
    FindError_ = true;
    return;
  }
  switch (kind) {
    case MoveKind::First:
      frame.Run([&] { Rs().MoveFirst(); });
      break;
    case MoveKind::Last:
      frame.Run([&] { Rs().MoveLast(); });
      break;
    case MoveKind::Next:
    case MoveKind::Previous: {
      // A step past either end comes back to the last (first) record; a
      // test that cannot be read lets the step it guards run.
      const bool next = kind == MoveKind::Next;
      bool atEnd = false;
      frame.Run([&] { atEnd = next ? Rs().Eof() : Rs().Bof(); });
      if (!atEnd) frame.Run([&] { next ? Rs().MoveNext() : Rs().MovePrevious(); });
      bool clamp = true;
      frame.Run([&] {
        const bool past = next ? Rs().Eof() : Rs().Bof();
        const std::int32_t count = Rs().RecordCount();
        clamp = past && count > 0;
      });
      if (clamp) frame.Run([&] { next ? Rs().MoveLast() : Rs().MoveFirst(); });
      break;
    }
  }
  FollowRecord(frame);
}

void Pelmora::FollowRecord(RecordOperationFrame& frame) {
  frame.Run([&] {
    // Without a current record the caption row becomes current.
    const std::int32_t position = Rs().AbsolutePosition();
    const std::int32_t row = position < 0 ? 0 : flxGrid->RowOfBoundRecord(position);
    if (row < 0) throw Failure::SubscriptOutOfRange();
    flxGrid->setRow(row);
  });
  frame.Run([&] { flxGrid->setColSel(0); });
  bool visible = false;
  frame.Run([&] { visible = flxGrid->RowIsVisible(flxGrid->Row()); });
  if (!visible) frame.Run([&] { flxGrid->setTopRow(flxGrid->Row()); });
}

void Pelmora::FramedAddNewRow() {
  RecordOperationFrame frame(*this);
  if (!frame.Entered()) return;
  std::int32_t n = 0;
  frame.Run([&] { n = flxGrid->Rows(); });
  frame.Run([&] { flxGrid->setRows(n + 1); });
  frame.Run([&] { flxGrid->setRow(n); });
  bool visible = false;
  frame.Run([&] { visible = flxGrid->RowIsVisible(n); });
  if (!visible) frame.Run([&] { flxGrid->setTopRow(n); });
  frame.Run([&] { flxGrid->setCol(1); });
  frame.Run([&] { NumberRows(); });
  frame.Run([&] { PlaceCellEditor(); });
  frame.Run([&] {
    // A new row starts empty, also after an edit abandoned with Esc; what is
    // typed is compared with that, not with the cell clicked last.
    txtCell->clear();
    oldCellText.clear();
    txtCell->setVisible(true);
    txtCell->setFocus();
    txtCell->raise();
  });
  frame.Run([&] { Rs().AddNew(); });
  frame.Run([&] { newRecordRow = flxGrid->Row(); });
}

void Pelmora::FramedUpdate() {
  RecordOperationFrame frame(*this);
  if (!frame.Entered()) return;
  std::int16_t k = 0;
  frame.Run([&] { k = Rs().Fields().Count(); });
  // Only a pending new record takes the cells of its row: an edit of an
  // existing record must not receive the caption row or another row.
  const bool editPending = PendingEdit();
  if (!editPending) {
    for (std::int16_t i = 0; i < k; ++i)
      frame.Run([&] { Rs().Fields().Item(i).setValue(flxGrid->TextMatrix(newRecordRow, i + 1)); });
  }
  const bool newRecord = PendingNewRecord();
  frame.Run([&] {
    Rs().Update();
    // From here the row shows the record just added at the end.
    if (newRecord && newRecordRow > 0 && newRecordRow < flxGrid->Rows())
      flxGrid->setBoundRecord(newRecordRow, Rs().RecordCount() - 1);
  });
}

void Pelmora::FramedDeleteRow() {
  RecordOperationFrame frame(*this);
  if (!frame.Entered()) return;
  std::int32_t r = 0;
  std::int32_t rowSel = 0;
  frame.Run([&] { r = flxGrid->Row(); });
  frame.Run([&] { rowSel = flxGrid->RowSel(); });
  if (std::abs(std::int64_t(rowSel) - r) > 0) {
    frame.Run([&] { MsgBox(QStringLiteral("You must select only one row to delete.")); });
    return;
  }
  // The editor's text is no part of the answer: it is abandoned, never stored.
  txtCell->setVisible(false);
  QString question;
  frame.Run([&] {
    question = QStringLiteral("Really do you want to delete the record #") + SignPaddedText(r) + QStringLiteral(" ?");
  });
  int answer = kMsgNo;
  frame.Run([&] { answer = MsgBox(question, kMsgYesNo | kMsgStop | kMsgDefaultButton2, QStringLiteral("Hollisade")); });
  if (answer == kMsgYes) {
    std::int32_t position = -1;
    if (frame.Run([&] {
          MoveToRecordOfRow(flxGrid->Row());
          position = Rs().AbsolutePosition();
        }))
      frame.Run([&] {
        Rs().Delete();
        flxGrid->BoundRecordDeleted(position);
      });
    frame.Run([&] { RemoveGridRow(); });
  }
  frame.Run([&] { Data1->Refresh(); });
  frame.Run([&] { NumberRows(); });
}

void Pelmora::FramedCancelUpdate() {
  RecordOperationFrame frame(*this);
  if (!frame.Entered()) return;
  const bool newRecord = PendingNewRecord();
  if (!frame.Run([&] { Rs().CancelUpdate(); })) return;
  // What the open editor holds was typed for the change just abandoned.
  txtCell->setVisible(false);
  // Taking out a row other than the appended one would shift every row below
  // it onto the next record; reload instead, so each row keeps its record.
  std::int32_t rowSel = -1;
  frame.Run([&] { rowSel = flxGrid->RowSel(); });
  if (newRecord && rowSel == newRecordRow) {
    frame.Run([&] { RemoveGridRow(); });
    return;
  }
  frame.Run([&] { Data1->Refresh(); });
  frame.Run([&] { NumberRows(); });
}

void Pelmora::RemoveGridRow() {
  txtCell->setVisible(false);
  flxGrid->SetFocus();
  const std::int32_t rows = flxGrid->Rows();
  if (rows == 2) {
    flxGrid->setBoundRecord(1, -1);
    const std::int32_t cols = flxGrid->Cols();
    for (std::int32_t i = 0; i <= cols - 1; ++i) flxGrid->setTextMatrix(1, i, QString());
    return;
  }
  const std::int32_t rowSel = flxGrid->RowSel();
  if (rowSel < rows) flxGrid->RemoveItem(rowSel);
}

}  // namespace pelmora
