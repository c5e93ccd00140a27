/*
 * Shows message boxes or passes them to an installed responder, and gives event handlers a guard
 * that ends in such a box.
 */
#include "platform/messagebox.h"

#include "platform/failure.h"

#include <QApplication>
#include <QMessageBox>

namespace pelmora {

namespace {

MessageBoxResponder& Responder() {
  static MessageBoxResponder responder;
  return responder;
}

}  // namespace

QString ComponentTitle() { return QStringLiteral("Strelland"); }

void SetMessageBoxResponder(MessageBoxResponder responder) { Responder() = std::move(responder); }

int MsgBox(const QString& text, int style, const QString& title) {
  MessageBoxRecord record{text, style, title.isEmpty() ? ComponentTitle() : title};
  if (Responder()) return Responder()(record);

  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(record.title);
  box.setText(text);
  if (style & kMsgStop) box.setIcon(QMessageBox::Critical);
  // The low three bits choose the buttons: 4 + 16 + 256 = 276 leaves 4, so Yes and No appear with
  // No as default. Other values there give a lone OK button.
  if ((style & 7) == kMsgYesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton((style & kMsgDefaultButton2) ? QMessageBox::No : QMessageBox::Yes);
    // Escape or closing the box counts as No.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? kMsgYes : kMsgNo;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return kMsgOk;
}

void RunGuarded(const std::function<void()>& body) noexcept {
  try {
    body();
  } catch (...) {
    const Failure failure = Failure::OfCurrentException();
    // The box itself may throw; inside a noexcept function that would terminate the program, so
    // the second failure is dropped.
    try { MsgBox(failure.Description()); } catch (...) {}
  }
}

}  // namespace pelmora
