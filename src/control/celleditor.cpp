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

namespace {

// The keys of the editor's own key table, with any shift state, and typing.
bool EditorKeepsKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Escape: case Qt::Key_Return: case Qt::Key_Enter:
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right:
      return true;
    default: break;
  }
  const Qt::KeyboardModifiers typing = Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier;
  const QString text = event.text();
  return (event.modifiers() & ~typing) == 0 && !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace

bool CellEditor::event(QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return QLineEdit::event(event);
  // As a container's menu accelerators come before a text box on the control's
  // platform: any other key that the container made a shortcut reaches it,
  // and a key that no shortcut takes still comes here as a key press.
  if (EditorKeepsKey(*static_cast<QKeyEvent*>(event)))
    event->accept();
  else
    event->ignore();
  return true;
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
