// The records of a read-only record source, copied compactly at open: one
// arena of typed cells instead of one object per value.
#pragma once

#include <QVariant>
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace pelmora {

class SnapshotRows {
 public:
  explicit SnapshotRows(int fieldCount) : fieldCount_(fieldCount) { ends_.push_back(0); }

  // Copies the columns firstColumn .. firstColumn + fieldCount - 1 of the row
  // the statement stands on.
  void AppendRow(sqlite3_stmt* stmt, int firstColumn);
  std::int64_t RowCount() const { return static_cast<std::int64_t>(ends_.size() - 1) / (fieldCount_ ? fieldCount_ : 1); }
  QVariant Value(std::int64_t row, int field) const;

 private:
  int fieldCount_;
  std::string cells_;               // per cell: a type byte, then its bytes
  std::vector<std::uint64_t> ends_;  // end of each cell in cells_, after a leading 0
};

}  // namespace pelmora
