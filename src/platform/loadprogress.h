// The progress of a long load: after a while a dialog shows how many rows
// were read and offers Cancel. A seam lets tests answer in its place.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QProgressDialog;

namespace pelmora {

class LoadProgress {
 public:
  // Nothing is shown until the load has run for `delayMs`.
  explicit LoadProgress(QWidget* over, int delayMs = 1000);
  ~LoadProgress();
  LoadProgress(const LoadProgress&) = delete;
  LoadProgress& operator=(const LoadProgress&) = delete;

  // Tells the rows read so far; false once the user has canceled.
  bool Update(std::int64_t rows) noexcept;

 private:
  QPointer<QWidget> over_;
  int delayMs_;
  QElapsedTimer timer_;
  QElapsedTimer shown_;
  std::unique_ptr<QProgressDialog> dialog_;
  bool canceled_ = false;
};

// While a responder is installed no dialog is shown: every Update calls it
// at once, whatever the time, and a false answer cancels the load.
using LoadProgressResponder = std::function<bool(std::int64_t rows)>;
void SetLoadProgressResponder(LoadProgressResponder responder);

}  // namespace pelmora
