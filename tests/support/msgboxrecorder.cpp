/*
 * Takes over the message box responder for the recorder's lifetime, so boxes are stored and
 * answered from a queue instead of waiting for a user.
 */
#include "support/msgboxrecorder.h"

namespace pelmora::test {

MessageBoxRecorder::MessageBoxRecorder() {
  SetMessageBoxResponder([this](const MessageBoxRecord& record) {
    boxes_.append(record);
    if (!answers_.empty()) {
      const int answer = answers_.front();
      answers_.pop_front();
      return answer;
    }
    // The low three bits of the style hold the button set.
    return (record.style & 7) == kMsgYesNo ? int(kMsgNo) : int(kMsgOk);
  });
}

MessageBoxRecorder::~MessageBoxRecorder() { SetMessageBoxResponder({}); }

void MessageBoxRecorder::Answer(std::initializer_list<int> answers) { answers_.insert(answers_.end(), answers); }

QStringList MessageBoxRecorder::Texts() const {
  QStringList texts;
  for (const auto& box : boxes_) texts << box.text;
  return texts;
}

}  // namespace pelmora::test
