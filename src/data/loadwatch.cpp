/*
 * Decides whether a load may go on. Poll counts calls and has Look check memory growth and the
 * progress window on one call in 1024. The first reason to stop stays in stop_, so later polls
 * return false at once and Stopped turns it into a Failure.
 */
#include "data/loadwatch.h"

#include "data/dataerrors.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace pelmora {
namespace {

constexpr unsigned kStride = 1024;

// The process's resident memory; 0 when it can't be told.
std::int64_t ResidentBytes() noexcept {
  const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char text[128] = {};
  const ssize_t got = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  long long size = 0;
  long long resident = 0;
  if (got <= 0 || std::sscanf(text, "%lld %lld", &size, &resident) != 2) return 0;
  // The second number in statm counts pages, hence the factor.
  return static_cast<std::int64_t>(resident) * ::sysconf(_SC_PAGESIZE);
}

}  // namespace

LoadWatch::LoadWatch(QWidget* over, std::int64_t budgetBytes, int progressDelayMs)
    : progress_(over, progressDelayMs), budget_(budgetBytes), startBytes_(ResidentBytes()) {}

std::int64_t LoadWatch::DefaultBudget() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return std::int64_t{1} << 31;
  // Half the physical memory: 16 GiB gives 8 GiB.
  return static_cast<std::int64_t>(pages) * pageSize / 2;
}

bool LoadWatch::Poll() noexcept {
  if (stop_ != 0) return false;
  if (++calls_ % kStride != 0) return true;
  return Look();
}

bool LoadWatch::Look() noexcept {
  // A budget of 0 or less means no limit.
  if (budget_ > 0 && ResidentBytes() - startBytes_ > budget_)
    stop_ = kOutOfMemory;
  else if (!progress_.Update(rows_))
    stop_ = kCanceled;
  return stop_ == 0;
}

Failure LoadWatch::Stopped() const {
  return DataFailure(stop_ != 0 ? stop_ : kCanceled);
}

}  // namespace pelmora
