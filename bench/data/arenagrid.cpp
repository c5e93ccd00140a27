/*
 * Packs texts end to end in one string and notes where each ends: "ab" then "cde" gives offsets 2
 * and 5, so a text starts at its predecessor's end.
 */
#include "arenagrid.h"

namespace pelmora::bench {

void ArenaGrid::BeginRefill(const QStringList& fieldNames, std::int64_t expectedRecords) {
  texts_.clear();
  ends_.clear();
  ends_.reserve(static_cast<std::size_t>(expectedRecords) * static_cast<std::size_t>(fieldNames.size()));
}

void ArenaGrid::AppendRecord(const std::string_view* values, int count) {
  for (int i = 0; i < count; ++i) {
    texts_.append(values[i]);
    ends_.push_back(static_cast<std::uint32_t>(texts_.size()));
  }
}

}  // namespace pelmora::bench
