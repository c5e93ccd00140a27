/*
 * Turns the raw bytes or numbers of one table cell into readable UTF-8, appended to a string the
 * caller owns, so text already in it stays. The text decoders all end in AppendCodePoint, currency
 * and decimal values share AppendScaled, and both date forms are reduced to days since 1970 for
 * AppendDateText. No state is kept between calls. Currency, decimal and GUID cells come without a
 * size, so the caller must first make sure that 8, 17 and 16 bytes are there. The date functions
 * check before they write: on false, nothing has been appended.
 */
#include "celltext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace pelmora::mdbread {
namespace {

// Each continuation byte carries six bits, and the lead byte the rest: 0x20ac becomes e2 82 ac.
// Surrogates are not checked for here, so callers must have dealt with them.
void AppendCodePoint(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xc0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xe0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
  } else {
    out.push_back(static_cast<char>(0xf0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
  }
}

constexpr char32_t kReplacement = 0xfffd;

// Decodes UTF-16LE; a lone surrogate becomes U+FFFD so that the output is always valid UTF-8.
void AppendUtf16(std::string& out, const unsigned char* bytes, std::size_t units) {
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t unit = bytes[2 * i] | (char32_t(bytes[2 * i + 1]) << 8);
    if (unit >= 0xd800 && unit < 0xdc00 && i + 1 < units) {
      const char32_t next = bytes[2 * i + 2] | (char32_t(bytes[2 * i + 3]) << 8);
      if (next >= 0xdc00 && next < 0xe000) {
        // Each half carries ten bits: d83d de00 gives 0x10000 + 0xf400 + 0x200 = 0x1f600.
        AppendCodePoint(out, 0x10000 + ((unit - 0xd800) << 10) + (next - 0xdc00));
        ++i;
        continue;
      }
    }
    AppendCodePoint(out, unit >= 0xd800 && unit < 0xe000 ? kReplacement : unit);
  }
}

// A one-byte character is its own code point, 0 to 255. In a two-byte segment an odd last byte is
// dropped by the division.
void AppendTextSegment(std::string& out, const unsigned char* bytes, std::size_t size, bool compressed) {
  if (compressed) {
    for (std::size_t i = 0; i < size; ++i) AppendCodePoint(out, bytes[i]);
  } else {
    AppendUtf16(out, bytes, size / 2);
  }
}

// With size 8 the top bit becomes the sign; with size 4 the result is never negative, as the upper
// half stays zero.
std::int64_t LittleEndian(const unsigned char* bytes, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return static_cast<std::int64_t>(value);
}

// Stays a template so that a float is formatted as a float: 0.1f gives 0.1, where widening it to
// double first would give 0.10000000149011612.
template <typename T>
void AppendShortest(std::string& out, T value) {
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
    return;
  }
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // Exponents as Access writes them, and as the SQLite store shows REAL values: 1E+20.
  std::replace(buffer, result.ptr, 'e', 'E');
  out.append(buffer, result.ptr);
}

// Pads with zeros on the left and drops digits beyond width. The value must not be negative, and
// width must fit the 8-byte buffer.
void AppendDigits(std::string& out, int value, int width) {
  char buffer[8];
  for (int i = width - 1; i >= 0; --i) {
    buffer[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.append(buffer, width);
}

// "YYYY-MM-DD", then " HH:MM:SS" and the fraction's digits when the time is not midnight.
void AppendDateText(std::string& out, std::int64_t daysSince1970, int seconds, std::string_view fraction) {
  // Civil date from days since 1970-01-01 (Howard Hinnant's algorithm).
  const std::int64_t z = daysSince1970 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int dayOfMonth = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the March-based year before, hence the 1 added.
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  AppendDigits(out, year, 4);
  out.push_back('-');
  AppendDigits(out, month, 2);
  out.push_back('-');
  AppendDigits(out, dayOfMonth, 2);
  if (seconds != 0 || !fraction.empty()) {
    out.push_back(' ');
    AppendDigits(out, seconds / 3600, 2);
    out.push_back(':');
    AppendDigits(out, seconds / 60 % 60, 2);
    out.push_back(':');
    AppendDigits(out, seconds % 60, 2);
  }
  if (!fraction.empty()) {
    out.push_back('.');
    out.append(fraction);
  }
}

}  // namespace

void AppendUnicodeText(std::string& out, const unsigned char* bytes, std::size_t size) {
  // The size test comes first so that an empty cell is not read; it then adds no units.
  if (size < 2 || bytes[0] != 0xff || bytes[1] != 0xfe) {
    AppendUtf16(out, bytes, size / 2);
    return;
  }
  // Compressed: segments split by a 0 byte, alternately one byte and two bytes a character.
  bool compressed = true;
  std::size_t start = 2;
  for (std::size_t i = 2; i < size; ++i) {
    if (bytes[i] != 0) continue;
    AppendTextSegment(out, bytes + start, i - start, compressed);
    compressed = !compressed;
    start = i + 1;
  }
  // The last segment has no 0 byte to end it. For example, ff fe 41 42 00 ac 20 00 43 reads as
  // AB€C.
  AppendTextSegment(out, bytes + start, size - start, compressed);
}

void AppendCodePageText(std::string& out, const unsigned char* bytes, std::size_t size) {
  // Only 0x80 to 0x9f differ from Unicode here; the five codes without a character, such as 0x81,
  // map to themselves.
  static constexpr char16_t k80to9F[32] = {
      0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
      0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char c = bytes[i];
    AppendCodePoint(out, c >= 0x80 && c < 0xa0 ? k80to9F[c - 0x80] : c);
  }
}

void AppendInteger(std::string& out, std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void AppendSingle(std::string& out, float value) { AppendShortest(out, value); }

void AppendDouble(std::string& out, double value) { AppendShortest(out, value); }

// Digits are gathered lowest first. A 128-bit magnitude has at most 39, and scale must stay below
// 48 to fit the buffer. Magnitude 50 with scale 4 is padded to 00050, loses its last zero and
// prints as 0.005.
void AppendScaled(std::string& out, unsigned __int128 magnitude, bool negative, int scale) {
  const bool zero = magnitude == 0;
  char digits[48];
  int count = 0;
  // 128-bit division is slow: only the digits above 64 bits take it.
  while (magnitude > UINT64_MAX) {
    digits[count++] = static_cast<char>('0' + static_cast<int>(magnitude % 10));
    magnitude /= 10;
  }
  std::uint64_t low = static_cast<std::uint64_t>(magnitude);
  // Runs at least once, so that zero still gets a digit.
  do {
    digits[count++] = static_cast<char>('0' + static_cast<int>(low % 10));
    low /= 10;
  } while (low != 0);
  while (count <= scale) digits[count++] = '0';
  int last = 0;  // lowest digit kept: trailing zeros of the fraction go
  while (last < scale && digits[last] == '0') ++last;
  if (negative && !zero) out.push_back('-');
  for (int i = count - 1; i >= last; --i) {
    // For a whole number last equals scale, so the loop ends before this point is written.
    if (i == scale - 1) out.push_back('.');
    out.push_back(digits[i]);
  }
}

void AppendCurrency(std::string& out, const unsigned char* bytes) {
  const std::int64_t value = LittleEndian(bytes, 8);
  const bool negative = value < 0;
  // Widened before the negation, because the lowest 64-bit value has no positive counterpart in 64
  // bits.
  const unsigned __int128 magnitude =
      negative ? static_cast<unsigned __int128>(-(static_cast<__int128>(value))) : static_cast<unsigned __int128>(value);
  AppendScaled(out, magnitude, negative, 4);
}

void AppendDecimal(std::string& out, const unsigned char* bytes, int scale) {
  unsigned __int128 magnitude = 0;
  // The groups run from high to low, but the bytes within each are little-endian.
  for (int group = 0; group < 4; ++group)
    magnitude = (magnitude << 32) | static_cast<std::uint32_t>(LittleEndian(bytes + 1 + 4 * group, 4));
  // 38 keeps the padding within the digits buffer, whatever scale the file claims.
  AppendScaled(out, magnitude, (bytes[0] & 0x80) != 0, scale < 0 ? 0 : (scale > 38 ? 38 : scale));
}

bool AppendOleDate(std::string& out, double value) {
  constexpr double kFirst = -657434.0;  // 0100-01-01
  constexpr double kEnd = 2958466.0;    // 10000-01-01
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(value >= kFirst && value < kEnd)) return false;
  std::int64_t day = static_cast<std::int64_t>(std::trunc(value));
  // The fraction counts forward from midnight even on negative days: -1.25 is day -1 at 06:00, not
  // a quarter day earlier.
  std::int64_t seconds = std::llround(std::fabs(value - static_cast<double>(day)) * 86400.0);
  // Rounding can reach a full day: a fraction of 0.999999 gives 86400 seconds, which is midnight
  // of the next day.
  if (seconds >= 86400) {
    seconds -= 86400;
    ++day;
  }
  // On 9999-12-31 that carry would give a five-digit year, so the time stops at 23:59:59.
  if (day >= static_cast<std::int64_t>(kEnd)) {
    day = static_cast<std::int64_t>(kEnd) - 1;
    seconds = 86399;
  }
  AppendDateText(out, day - 25569, static_cast<int>(seconds), std::string_view());
  return true;
}

bool AppendExtendedDate(std::string& out, const unsigned char* bytes, std::size_t size) {
  // Days since 0001-01-01 (19 digits), ':', seconds of the day (12), '.', ten-millionths (7).
  constexpr std::size_t kDays = 19;
  constexpr std::size_t kSeconds = 12;
  constexpr std::size_t kFraction = 7;
  constexpr std::size_t kLength = kDays + 1 + kSeconds + 1 + kFraction;
  if (size < kLength || bytes[kDays] != ':' || bytes[kDays + 1 + kSeconds] != '.') return false;
  const auto number = [&](std::size_t from, std::size_t digits, std::int64_t& value) {
    value = 0;
    for (std::size_t i = from; i < from + digits; ++i) {
      if (bytes[i] < '0' || bytes[i] > '9') return false;
      value = value * 10 + (bytes[i] - '0');
    }
    return true;
  };
  std::int64_t days = 0;
  std::int64_t seconds = 0;
  std::int64_t fraction = 0;
  constexpr std::int64_t kLastDay = 3652058;  // 9999-12-31
  if (!number(0, kDays, days) || !number(kDays + 1, kSeconds, seconds) ||
      !number(kDays + 1 + kSeconds + 1, kFraction, fraction) || days > kLastDay || seconds >= 86400)
    return false;
  // Kept as text because the number loses leading zeros: 0500000 must show as .05.
  std::string digits(reinterpret_cast<const char*>(bytes) + kDays + 1 + kSeconds + 1, kFraction);
  if (fraction == 0) digits.clear();
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  constexpr std::int64_t kDaysTo1970 = 719162;
  AppendDateText(out, days - kDaysTo1970, static_cast<int>(seconds), digits);
  return true;
}

void AppendGuid(std::string& out, const unsigned char* bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // The first three groups are little-endian, the last two stored as they read.
  static constexpr int kOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
  out.push_back('{');
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(kHex[bytes[kOrder[i]] >> 4]);
    out.push_back(kHex[bytes[kOrder[i]] & 0xf]);
  }
  out.push_back('}');
}

}  // namespace pelmora::mdbread
