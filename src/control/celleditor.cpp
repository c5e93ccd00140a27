#include "control/celleditor.h"

#include "platform/keys.h"
#include "platform/messagebox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <limits>

namespace pelmora {

CellEditor::CellEditor(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setTextMargins(0, 0, 0, 0);
  // The field decides what it can hold, never the text box.
  setMaxLength(std::numeric_limits<int>::max());
}

int CellEditor::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void CellEditor::setSelStart(int start) {
  deselect();
  setCursorPosition(start);
}

int CellEditor::SelLength() const { return int(selectedText().size()); }

void CellEditor::setSelLength(int length) {
  const int start = SelStart();
  setSelection(start, length);
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
  int code = VirtualKeyFromQtKey(event->key());
  const int shift = ShiftStateFromModifiers(event->modifiers());
  RunGuarded([&] { emit KeyDown(code, shift); });
  // A handler may have hidden the editor; the key still goes to the text box.
  QLineEdit::keyPressEvent(event);
}

void CellEditor::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Another window or a popup (a message box, the editor's own context menu)
  // takes the focus for a while: that is no move to another control.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  RunGuarded([&] { emit LostFocus(); });
}

}  // namespace pelmora
