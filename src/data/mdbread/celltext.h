// Display texts of Access values, decoded from their stored bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pelmora::mdbread {

// Jet 4 / ACE text: UTF-16LE, or the compressed form that starts with FF FE.
void AppendUnicodeText(std::string& out, const unsigned char* bytes, std::size_t size);
// Jet 3 text: Windows-1252.
void AppendCodePageText(std::string& out, const unsigned char* bytes, std::size_t size);
void AppendInteger(std::string& out, std::int64_t value);
void AppendSingle(std::string& out, float value);
void AppendDouble(std::string& out, double value);
// magnitude / 10^scale, trailing zeros of the fraction dropped.
void AppendScaled(std::string& out, unsigned __int128 magnitude, bool negative, int scale);
// Currency: a 64-bit count of ten-thousandths.
void AppendCurrency(std::string& out, const unsigned char* bytes);
// Decimal: a sign byte and a 96..128-bit magnitude in four 32-bit groups, most significant first.
void AppendDecimal(std::string& out, const unsigned char* bytes, int scale);
// Days since 1899-12-30, the fraction the time of day; false when outside year 100..9999.
bool AppendOleDate(std::string& out, double value);
// Date/Time Extended, stored as text: days since 0001-01-01, the second of the day and its
// fraction; false when it reads as no date.
bool AppendExtendedDate(std::string& out, const unsigned char* bytes, std::size_t size);
void AppendGuid(std::string& out, const unsigned char* bytes);

}  // namespace pelmora::mdbread
