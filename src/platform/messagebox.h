// Message boxes, with a seam that lets tests record and answer every box.
#pragma once

#include <QString>
#include <functional>

namespace pelmora {

// Style bits as the runtime numbers them.
enum MsgBoxStyle : int {
  kMsgOkOnly = 0,
  kMsgYesNo = 4,
  kMsgStop = 16,
  kMsgDefaultButton2 = 256,
};

// Answers.
enum MsgBoxResult : int { kMsgOk = 1, kMsgYes = 6, kMsgNo = 7 };

// The caption of a box that has no title of its own.
QString ComponentTitle();  // "Strelland"

struct MessageBoxRecord {
  QString text;
  int style = kMsgOkOnly;
  QString title;  // as shown: the component's title when none was given
};

// Shows a modal box and returns the answer.
int MsgBox(const QString& text, int style = kMsgOkOnly, const QString& title = QString());

// While a responder is installed no box is shown: it receives each box and
// returns the answer.
using MessageBoxResponder = std::function<int(const MessageBoxRecord&)>;
void SetMessageBoxResponder(MessageBoxResponder responder);

// Runs an event handler's body; a failure that would leave it is shown in a
// box instead, so that no exception reaches the event loop.
void RunGuarded(const std::function<void()>& body) noexcept;

}  // namespace pelmora
