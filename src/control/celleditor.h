// CellEditor (txtCell): the borderless one-line text box laid over a cell.
#pragma once

#include <QLineEdit>

namespace pelmora {

class CellEditor : public QLineEdit {
  Q_OBJECT

 public:
  explicit CellEditor(QWidget* parent = nullptr);

  // The caret and selection as the runtime's text box numbers them.
  int SelStart() const;
  void setSelStart(int start);  // puts the caret there and drops the selection
  int SelLength() const;
  void setSelLength(int length);
  QString SelText() const { return selectedText(); }

 signals:
  // Raised before the text box handles the key; the key is never consumed.
  void KeyDown(int& KeyCode, int Shift);
  void LostFocus();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace pelmora
