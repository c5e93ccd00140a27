// Cell texts of a grid kept compactly: one 32-bit entry per cell pointing into
// UTF-8 chunks, so a million rows cost no heap object per cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace pelmora {

class CellTextStore {
 public:
  CellTextStore(std::int32_t rows, std::int32_t cols);

  std::int32_t Rows() const { return rows_; }
  std::int32_t Cols() const { return cols_; }

  std::string_view Get(std::int32_t row, std::int32_t col) const;
  void Set(std::int32_t row, std::int32_t col, std::string_view text);

  // Drops every text and takes the new size; rows are reserved for appends.
  void Reset(std::int32_t rows, std::int32_t cols, std::int64_t reserveRows);
  // Appends one row: values beyond Cols() are ignored, missing ones empty.
  void AppendRow(std::int32_t firstCol, const std::string_view* values, int count);
  // New size keeping the texts of the cells that stay.
  void Resize(std::int32_t rows, std::int32_t cols);
  void RemoveRow(std::int32_t row);
  // Rows first.. take the texts of the rows order[i] had, i from 0.
  void PermuteRows(std::int32_t first, const std::vector<std::int32_t>& order);

  // Bytes of heap the store holds.
  std::size_t AllocatedBytes() const;

 private:
  struct Chunk {
    std::unique_ptr<char[]> data;
    std::uint32_t size = 0;
    std::uint32_t used = 0;
  };

  static std::vector<std::uint32_t> Allocate(std::size_t count);
  std::uint32_t Store(std::string_view text);
  std::uint32_t StoreUnchecked(std::string_view text);
  std::string_view Decode(std::uint32_t entry) const;
  void Release(std::uint32_t entry);
  void CompactIfWorthIt();
  void Compact();

  std::vector<Chunk> chunks_;
  std::vector<std::uint32_t> cells_;  // row-major, 0 = empty
  std::int32_t rows_ = 0;
  std::int32_t cols_ = 0;
  std::int32_t current_ = -1;  // chunk that takes small texts
  std::uint64_t live_ = 0;
  std::uint64_t garbage_ = 0;
};

}  // namespace pelmora
