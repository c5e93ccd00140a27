// What a data source needs of a grid bound to it: a refill, row by row.
#pragma once

#include <QStringList>
#include <cstdint>
#include <string_view>

namespace pelmora {

class BoundGrid {
 public:
  virtual ~BoundGrid() = default;

  // Called when a refresh begins, while the former records are still open:
  // the grid's current cell is about to go, so the grid raises what it
  // raises before its current cell changes.
  virtual void AboutToRefill() {}
  // Starts a refill: row 0 gets the field names (column c + 1 for field c),
  // column 0 stays empty, every former data row goes. expectedRecords is a
  // hint for reserving space (0 when unknown).
  virtual void BeginRefill(const QStringList& fieldNames, std::int64_t expectedRecords) = 0;
  // Appends one data row: values[i] is field i as UTF-8 text.
  virtual void AppendRecord(const std::string_view* values, int count) = 0;
  // Ends the refill and repaints. With no record appended the grid keeps one
  // blank data row (a grid always has a row below its fixed one).
  virtual void EndRefill() = 0;
};

}  // namespace pelmora
