/*
 * Packs the texts of a grid's cells into shared byte chunks and keeps one 32-bit entry per cell
 * that names a chunk and an offset in it. A write stores the new text, then releases the old
 * entry, then compacts if enough bytes are dead; a read decodes the entry into a view of the
 * chunk. Released texts stay where they are as garbage until Compact copies the live ones into
 * fresh chunks. A view from Get therefore holds only until the store is changed. Row and column
 * numbers are not checked here, so callers must pass valid ones.
 */
#include "grid/celltextstore.h"

#include "platform/failure.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace pelmora {

namespace {

// An entry is chunk << 20 | offset; a chunk of small texts is 1 MiB, a larger
// text gets a chunk of its own at offset 0.
constexpr int kOffsetBits = 20;
constexpr std::uint32_t kChunkSize = 1u << kOffsetBits;
constexpr std::uint32_t kOffsetMask = kChunkSize - 1;
// The 12 bits above the offset number the chunks, so there can be 4096 of them.
constexpr std::size_t kMaxChunks = std::size_t{1} << (32 - kOffsetBits);
// Keeps a runaway Rows * Cols from taking all memory.
constexpr std::uint64_t kMaxCells = std::uint64_t{1} << 28;

// Size of the length prefix in front of a text, at seven bits per byte: 127 takes one byte, 128
// two, 16384 three. It must agree with the loop in StoreUnchecked that writes the prefix.
std::uint32_t LengthBytes(std::size_t length) {
  std::uint32_t n = 1;
  while (length >= 0x80) {
    length >>= 7;
    ++n;
  }
  return n;
}

}  // namespace

CellTextStore::CellTextStore(std::int32_t rows, std::int32_t cols) { Reset(rows, cols, 0); }

std::vector<std::uint32_t> CellTextStore::Allocate(std::size_t count) {
  if (count > kMaxCells) throw Failure::OutOfMemory();
  try {
    return std::vector<std::uint32_t>(count, 0);
  } catch (const std::bad_alloc&) {
    throw Failure::OutOfMemory();
  }
}

std::string_view CellTextStore::Get(std::int32_t row, std::int32_t col) const {
  return Decode(cells_[static_cast<std::size_t>(row) * cols_ + col]);
}

void CellTextStore::Set(std::int32_t row, std::int32_t col, std::string_view text) {
  const std::size_t index = static_cast<std::size_t>(row) * cols_ + col;
  // Rewriting the same text leaves nothing behind to compact.
  if (Decode(cells_[index]) == text) return;
  // If this throws, the cell still has its old text, because nothing has been released yet.
  const std::uint32_t entry = Store(text);  // may compact, moving cells_
  // Fetched only now: a compaction inside Store rewrites the old entry too, so one read earlier
  // would point into chunks that are gone.
  std::uint32_t& cell = cells_[index];
  Release(cell);
  cell = entry;
  CompactIfWorthIt();
}

void CellTextStore::Reset(std::int32_t rows, std::int32_t cols, std::int64_t reserveRows) {
  // Allocated before anything is dropped, so a refused size leaves the old content in place.
  std::vector<std::uint32_t> cells = Allocate(static_cast<std::size_t>(rows) * cols);
  if (reserveRows > 0) {
    const auto wanted = static_cast<std::uint64_t>(reserveRows) * static_cast<std::uint64_t>(cols);
    // The reservation only saves regrowth, so one that is too large is skipped; AppendRow checks
    // the real size.
    if (wanted <= kMaxCells) cells.reserve(wanted);
  }
  cells_ = std::move(cells);
  chunks_.clear();
  rows_ = rows;
  cols_ = cols;
  current_ = -1;
  live_ = 0;
  garbage_ = 0;
}

void CellTextStore::AppendRow(std::int32_t firstCol, const std::string_view* values, int count) {
  if (static_cast<std::uint64_t>(cells_.size()) + cols_ > kMaxCells) throw Failure::OutOfMemory();
  std::uint32_t row[64];
  std::vector<std::uint32_t> wide;
  std::uint32_t* entries = row;
  if (cols_ > 64) {
    wide.assign(cols_, 0);
    entries = wide.data();
  } else {
    // Columns that get no value below must hold 0, the empty entry.
    std::fill(row, row + cols_, 0u);
  }
  const int last = std::min<int>(count, cols_ - firstCol);
  for (int i = 0; i < last; ++i) entries[firstCol + i] = Store(values[i]);
  try {
    cells_.insert(cells_.end(), entries, entries + cols_);
  } catch (const std::bad_alloc&) {
    // The texts are already in the chunks, so they are counted as garbage to keep live_ right.
    for (int i = 0; i < cols_; ++i) Release(entries[i]);
    throw Failure::OutOfMemory();
  }
  ++rows_;
}

void CellTextStore::Resize(std::int32_t rows, std::int32_t cols) {
  if (cols == cols_) {
    const std::size_t keep = static_cast<std::size_t>(rows) * cols;
    if (keep > kMaxCells) throw Failure::OutOfMemory();
    // Row-major order means that only the tail goes when the columns stay. Its entries must be
    // released before the vector forgets them; when growing, the loop does nothing.
    for (std::size_t i = keep; i < cells_.size(); ++i) Release(cells_[i]);
    try {
      cells_.resize(keep, 0);
    } catch (const std::bad_alloc&) {
      throw Failure::OutOfMemory();
    }
  } else {
    // Another column count moves the cells: going from 3 to 4 columns, cell (2, 1) goes from index
    // 7 to 9. Only entries move, the texts stay put.
    std::vector<std::uint32_t> cells = Allocate(static_cast<std::size_t>(rows) * cols);
    for (std::int32_t r = 0; r < rows_; ++r) {
      for (std::int32_t c = 0; c < cols_; ++c) {
        std::uint32_t entry = cells_[static_cast<std::size_t>(r) * cols_ + c];
        if (r < rows && c < cols)
          cells[static_cast<std::size_t>(r) * cols + c] = entry;
        else
          Release(entry);
      }
    }
    cells_ = std::move(cells);
  }
  rows_ = rows;
  cols_ = cols;
  CompactIfWorthIt();
}

void CellTextStore::RemoveRow(std::int32_t row) {
  const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(row) * cols_;
  std::for_each(first, first + cols_, [this](std::uint32_t entry) { Release(entry); });
  cells_.erase(first, first + cols_);
  --rows_;
  CompactIfWorthIt();
}

void CellTextStore::PermuteRows(std::int32_t first, const std::vector<std::int32_t>& order) {
  // Copied aside first, since source and target rows overlap. With first 1 and order {3, 1, 2},
  // old row 3 lands in row 1. A row must not occur twice in order, or two cells would share one
  // text and releasing both would count its bytes twice.
  std::vector<std::uint32_t> block(order.size() * cols_);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const auto from = cells_.begin() + static_cast<std::ptrdiff_t>(order[i]) * cols_;
    std::copy(from, from + cols_, block.begin() + static_cast<std::ptrdiff_t>(i) * cols_);
  }
  std::copy(block.begin(), block.end(), cells_.begin() + static_cast<std::ptrdiff_t>(first) * cols_);
}

std::size_t CellTextStore::AllocatedBytes() const {
  std::size_t bytes = cells_.capacity() * sizeof(std::uint32_t) + chunks_.capacity() * sizeof(Chunk);
  for (const Chunk& chunk : chunks_) bytes += chunk.size;
  return bytes;
}

std::uint32_t CellTextStore::Store(std::string_view text) {
  if (text.empty()) return 0;
  // Chunk numbers are nearly used up, so garbage is won back first. This check is kept out of
  // StoreUnchecked because Compact itself calls that on the fresh store.
  if (chunks_.size() + 1 >= kMaxChunks && garbage_ > 0) Compact();
  return StoreUnchecked(text);
}

std::uint32_t CellTextStore::StoreUnchecked(std::string_view text) {
  if (text.empty()) return 0;
  // Leaves room for the prefix, so that need can't overflow 32 bits.
  if (text.size() > 0xFFFFFFF0u) throw Failure::OutOfMemory();
  const std::uint32_t need = LengthBytes(text.size()) + static_cast<std::uint32_t>(text.size());
  // Texts over 256 KiB go into their own chunk, so less than that is left unused when a small-text
  // chunk is given up.
  const bool large = need > kChunkSize / 4;
  std::int32_t target = current_;
  if (chunks_.empty() || large || target < 0 || chunks_[target].size - chunks_[target].used < need) {
    // Chunk 0 is always a small-text chunk whose byte 0 stays unused, so that
    // entry 0 can mean an empty cell.
    const bool firstChunk = chunks_.empty();
    const std::uint32_t size = firstChunk || !large ? kChunkSize : need;
    if (chunks_.size() >= kMaxChunks) throw Failure::OutOfMemory();
    Chunk chunk;
    try {
      chunk.data.reset(new char[size]);
      // Makes room beforehand, so the push_back below has nothing to allocate.
      chunks_.reserve(chunks_.size() + 1);
    } catch (const std::bad_alloc&) {
      throw Failure::OutOfMemory();
    }
    chunk.size = size;
    chunk.used = firstChunk ? 1 : 0;
    chunks_.push_back(std::move(chunk));
    target = static_cast<std::int32_t>(chunks_.size() - 1);
    // A large text's chunk doesn't become current_, so small texts go on filling the one they had.
    if (!large || firstChunk) current_ = target;
    // Chunk 0 has just been made and the large text still needs its own; the second call finds
    // chunks_ filled and goes no deeper.
    if (firstChunk && large) return StoreUnchecked(text);
  }
  Chunk& chunk = chunks_[target];
  const std::uint32_t offset = chunk.used;
  char* out = chunk.data.get() + offset;
  std::size_t length = text.size();
  // Low seven bits first, with the high bit set while more bytes follow: 300 is written as 0xAC
  // 0x02.
  while (length >= 0x80) {
    *out++ = static_cast<char>((length & 0x7F) | 0x80);
    length >>= 7;
  }
  *out++ = static_cast<char>(length);
  std::memcpy(out, text.data(), text.size());
  chunk.used += need;
  live_ += need;
  return static_cast<std::uint32_t>(target) << kOffsetBits | offset;
}

std::string_view CellTextStore::Decode(std::uint32_t entry) const {
  if (entry == 0) return {};
  const Chunk& chunk = chunks_[entry >> kOffsetBits];
  const auto* in = reinterpret_cast<const unsigned char*>(chunk.data.get() + (entry & kOffsetMask));
  std::size_t length = 0;
  int shift = 0;
  while (*in & 0x80) {
    length |= static_cast<std::size_t>(*in++ & 0x7F) << shift;
    shift += 7;
  }
  length |= static_cast<std::size_t>(*in++) << shift;
  return {reinterpret_cast<const char*>(in), length};
}

// Only moves the byte count from live to garbage. The length is read from the chunk, so the entry
// must still be valid, and each stored text may be released just once.
void CellTextStore::Release(std::uint32_t entry) {
  if (entry == 0) return;
  const std::size_t length = Decode(entry).size();
  const std::uint32_t bytes = LengthBytes(length) + static_cast<std::uint32_t>(length);
  live_ -= bytes;
  garbage_ += bytes;
}

void CellTextStore::CompactIfWorthIt() {
  // Waits until more than 1 MiB is dead and the dead outweighs the live, so a compaction copies
  // less than it frees. With 3 MiB dead and 5 MiB live nothing happens.
  if (garbage_ > kChunkSize && garbage_ > live_) Compact();
}

void CellTextStore::Compact() {
  CellTextStore fresh(0, 0);
  // Entries are rewritten in a copy while Decode still reads the old chunks; a throw halfway
  // leaves the store as it was.
  std::vector<std::uint32_t> cells = cells_;
  for (std::uint32_t& entry : cells) entry = fresh.StoreUnchecked(Decode(entry));
  chunks_ = std::move(fresh.chunks_);
  cells_ = std::move(cells);
  current_ = fresh.current_;
  live_ = fresh.live_;
  garbage_ = 0;
}

}  // namespace pelmora
