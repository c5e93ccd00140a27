// The pipe format between the Access reader program and AccessStore.
// Requests on the reader's stdin: 'L' (the table list) or 'T' u32 length, a
// table name (UTF-8). Each answer comes as chunks, 'C' u32 length, u64 rows
// read so far, and that many bytes, ended by an empty chunk; the chunks
// joined are records,
// integers little-endian:
//   header  'H' u32 fieldCount, per field: u8 type, u32 size, u32 nameLength, name (UTF-8)
//   row     'R' per field: u8 present (0 = NULL), u32 length, text (UTF-8)
//   end     'E' u64 rowCount
//   error   'X' u32 number, u32 length, what is known of the file (UTF-8)
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace pelmora::mdbwire {

constexpr char kHeader = 'H';
constexpr char kRow = 'R';
constexpr char kEnd = 'E';
constexpr char kError = 'X';
constexpr char kChunk = 'C';
constexpr char kListRequest = 'L';
constexpr char kTableRequest = 'T';
constexpr std::uint32_t kMaxNameBytes = 4096;
constexpr int kChunkHeadBytes = 13;

// Column type codes as the Access file stores them.
enum AccessType : std::uint8_t {
  kBoolean = 0x01,
  kByte = 0x02,
  kInteger = 0x03,
  kLong = 0x04,
  kCurrency = 0x05,
  kSingle = 0x06,
  kDouble = 0x07,
  kDateTime = 0x08,
  kBinary = 0x09,
  kText = 0x0a,
  kOle = 0x0b,
  kMemo = 0x0c,
  kGuid = 0x0f,
  kDecimal = 0x10,
  kComplex = 0x12,
  kLargeNumber = 0x13,
  kDateTimeExtended = 0x14,
  // Not a file code: a calculated column, whatever its result type.
  kCalculated = 0xfe,
};

inline void PutU32(std::string& out, std::uint32_t value) {
  char bytes[4];
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xff);
  out.append(bytes, 4);
}

inline void PutU64(std::string& out, std::uint64_t value) {
  PutU32(out, static_cast<std::uint32_t>(value));
  PutU32(out, static_cast<std::uint32_t>(value >> 32));
}

inline void PutText(std::string& out, std::string_view text) {
  PutU32(out, static_cast<std::uint32_t>(text.size()));
  out.append(text);
}

// Reads from [pos, end); every getter fails (returns false) instead of reading past the end.
class Cursor {
 public:
  Cursor(const char* begin, const char* end) : pos_(begin), end_(end) {}

  bool AtEnd() const { return pos_ == end_; }
  const char* Position() const { return pos_; }

  bool GetByte(std::uint8_t& value) {
    if (pos_ == end_) return false;
    value = static_cast<std::uint8_t>(*pos_++);
    return true;
  }
  bool GetU32(std::uint32_t& value) {
    if (end_ - pos_ < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(static_cast<std::uint8_t>(pos_[i])) << (8 * i);
    pos_ += 4;
    return true;
  }
  bool GetU64(std::uint64_t& value) {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    if (!GetU32(low) || !GetU32(high)) return false;
    value = (std::uint64_t(high) << 32) | low;
    return true;
  }
  bool GetText(std::string_view& text) {
    std::uint32_t length = 0;
    if (!GetU32(length) || std::uint64_t(end_ - pos_) < length) return false;
    text = std::string_view(pos_, length);
    pos_ += length;
    return true;
  }

 private:
  const char* pos_;
  const char* end_;
};

}  // namespace pelmora::mdbwire
