// Number <-> text conversions and rounding, as the runtime does them. Each
// says whose rules it follows: a QLocale given (Qt's default locale when
// none is), or a point; never the process's C locale.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

namespace pelmora {

// A blank before a number that is not negative, a minus sign otherwise; always
// a point as the decimal separator; up to 15 significant digits.
QString SignPaddedText(double value);

// The plain text of a number in the given locale: no leading blank, no group
// separators, the locale's decimal separator.
QString PlainNumberText(double value, const QLocale& locale = QLocale());

// True when the text as a whole (surrounding blanks allowed) reads as a number
// under the locale's decimal and group separators, with an optional sign and
// exponent.
bool IsNumericText(const QString& text, const QLocale& locale = QLocale());

// The locale-aware text-to-number conversion: fails with type mismatch for a
// text that is no number.
double TextToNumber(const QString& text, const QLocale& locale = QLocale());

// The number a text begins with, read with a point as the decimal separator
// in every locale: blanks, tabs and line feeds are skipped anywhere, then an
// optional sign, digits with a point, an optional exponent; 0 for a text that
// doesn't begin with a number.
double LeadingNumber(const QString& text);

// Round half to even into 16 or 32 bits; overflow outside the range.
std::int16_t RoundToInt16(double value);
std::int32_t RoundToInt32(double value);
// A whole number into 16 bits; overflow outside the range.
std::int16_t ToInt16(std::int64_t value);

// The pattern "##0.0" in the given locale (one decimal, rounded half away
// from zero, at least one digit before the separator).
QString PercentPatternText(double value, const QLocale& locale = QLocale());

}  // namespace pelmora
