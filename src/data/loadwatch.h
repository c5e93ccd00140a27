// Watches a load for the user's Cancel and for the memory it takes, so that
// an endless or huge record source stops before it freezes or floods the host.
#pragma once

#include "platform/failure.h"
#include "platform/loadprogress.h"

#include <QWidget>
#include <cstdint>

namespace pelmora {

class LoadWatch {
 public:
  // budgetBytes: how much the process may grow during the load.
  LoadWatch(QWidget* over, std::int64_t budgetBytes, int progressDelayMs = 1000);

  // The rows read so far; cheap enough to call for every row.
  void SetRows(std::int64_t rows) noexcept { rows_ = rows; }
  // False once the load must stop: canceled (3059) or over its budget (7).
  // Looks at the clock and the memory only every so many calls.
  bool Poll() noexcept;
  // Looks now, whatever the count of calls.
  bool PollNow() noexcept { return stop_ == 0 && Look(); }
  bool HasStopped() const noexcept { return stop_ != 0; }
  Failure Stopped() const;

  // A fixed share of the machine's physical memory.
  static std::int64_t DefaultBudget();

 private:
  bool Look() noexcept;

  LoadProgress progress_;
  std::int64_t budget_;
  std::int64_t startBytes_;
  std::int64_t rows_ = 0;
  unsigned calls_ = 0;
  int stop_ = 0;
};

}  // namespace pelmora
