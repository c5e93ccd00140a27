// The frame every record operation runs in: FindError cleared on entry, the
// binding guard, and each failed step reported before the next one runs.
#pragma once

#include <QString>
#include <functional>

namespace pelmora {

class Pelmora;

class RecordOperationFrame {
 public:
  // The seams the frame needs of its routine's owner.
  struct Hooks {
    std::function<void(bool)> setFindError;
    std::function<bool()> guard;  // true when both names are set
    std::function<void(int number, const QString& description)> report;
  };

  explicit RecordOperationFrame(Hooks hooks);
  explicit RecordOperationFrame(Pelmora& control);

  // False when the guard ended the routine (names empty, or reading them failed).
  bool Entered() const { return entered_; }

  // Runs one step. A failure sets FindError, is reported, and the routine goes
  // on; returns whether the step succeeded.
  bool Run(const std::function<void()>& step);

 private:
  Hooks hooks_;
  bool entered_ = false;
};

}  // namespace pelmora
