// Records every message box while alive and answers from a script.
#pragma once

#include "platform/messagebox.h"

#include <QList>
#include <QStringList>
#include <deque>

namespace pelmora::test {

class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();

  // Answers for the next boxes, in order; after them OK boxes get OK and
  // Yes/No boxes get No.
  void Answer(std::initializer_list<int> answers);

  const QList<MessageBoxRecord>& Boxes() const { return boxes_; }
  QStringList Texts() const;
  void Clear() { boxes_.clear(); }

 private:
  QList<MessageBoxRecord> boxes_;
  std::deque<int> answers_;
};

}  // namespace pelmora::test
