// A bound grid for the benchmark: copies every text into one arena, as a
// compact grid would. Swap in FlexGrid by passing it instead.
#pragma once

#include "platform/boundgrid.h"

#include <string>
#include <vector>

namespace pelmora::bench {

class ArenaGrid : public BoundGrid {
 public:
  void BeginRefill(const QStringList& fieldNames, std::int64_t expectedRecords) override;
  void AppendRecord(const std::string_view* values, int count) override;
  void EndRefill() override {}
  std::size_t Bytes() const { return texts_.capacity() + ends_.capacity() * sizeof(std::uint32_t); }

 private:
  std::string texts_;
  std::vector<std::uint32_t> ends_;
};

}  // namespace pelmora::bench
