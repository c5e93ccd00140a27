/*
 * Converts numbers to text and back and rounds them into narrower integers. Locale-aware reading
 * goes through three steps: NumericBody strips blanks and currency, HasNumberSyntax checks the
 * whole text, and ValueOfNumber rewrites it with a point for PointDecimalValue. The syntax check
 * must come before the value, because the parser itself would accept a valid beginning and ignore
 * the rest. LeadingNumber uses the same parser but scans its own text and takes what it can.
 * Values out of range surface as infinity inside and as an overflow failure outside.
 */
#include "platform/conversions.h"

#include "platform/failure.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace pelmora {

namespace {

// Shortest text of up to 15 significant digits with a point separator.
QString GeneralText(double value) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
  // Fifteen digits hide binary noise: 0.1 + 0.2 gives "0.3". Large values take an exponent, 1e20
  // becoming "1E+20".
  QString text = QString::number(value, 'g', 15);
  return text.replace(QStringLiteral("e+"), QStringLiteral("E+")).replace(QStringLiteral("e-"), QStringLiteral("E-"));
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Past the double range: true when too large, false when too small.
bool Overflows(std::string_view text) {
  // std::from_chars reports both directions with the same error, so the text has to tell them
  // apart. If the digits alone are out of range, a nonzero digit before the point means too large;
  // without a point, find gives npos and the test holds as well. Otherwise the exponent's sign
  // decides: "1e400" is too large, "1e-400" too small.
  const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
  double m = 0;
  if (std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), m).ec == std::errc::result_out_of_range)
    return mantissa.find_first_of("123456789") < mantissa.find('.');
  if (mantissa.size() == text.size()) return false;
  std::string_view exponent = text.substr(mantissa.size() + 1);
  // std::from_chars takes a minus but no plus.
  if (!exponent.empty() && exponent[0] == '+') exponent.remove_prefix(1);
  long long e = 0;
  // An exponent too long even for long long still shows its direction by its sign.
  if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), e).ec == std::errc::result_out_of_range)
    return exponent[0] != '-';
  return e > 0;
}

// The value of a number written with a point, whatever the process's C
// locale says: infinite past the double range, 0 below it.
double PointDecimalValue(std::string_view text) {
  bool negative = false;
  // The sign is taken off here and put back at the end, so "-1e400" becomes minus infinity.
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  double value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
    value = Overflows(text) ? HUGE_VAL : 0.0;
  return negative ? -value : value;
}

}  // namespace

QString SignPaddedText(double value) {
  // Negative zero equals 0 and is replaced by plain zero, so the text is " 0" and not " -0".
  const QString text = GeneralText(value == 0 ? 0.0 : value);
  return (value < 0) ? text : QLatin1Char(' ') + text;
}

QString PlainNumberText(double value, const QLocale& locale) {
  QString text = GeneralText(value == 0 ? 0.0 : value);
  if (locale.decimalPoint() != QLatin1String(".")) text.replace(QLatin1Char('.'), locale.decimalPoint());
  return text;
}

namespace {

// The text without blanks around it and without the locale's currency
// symbol before or after the number.
QString NumericBody(const QString& text, const QLocale& locale) {
  QString t = text.trimmed();
  const QString currency = locale.currencySymbol();
  if (!currency.isEmpty()) {
    // The sign may stand before the symbol and has to survive its removal: where the symbol is
    // "$", "-$5" becomes "-5".
    const bool sign = t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'));
    if (t.mid(sign ? 1 : 0).startsWith(currency))
      t = (sign ? t.left(1) : QString()) + t.mid((sign ? 1 : 0) + currency.size()).trimmed();
    else if (t.endsWith(currency))
      t = t.left(t.size() - currency.size()).trimmed();
  }
  return t;
}

// True when the text reads as a number: sign, digits with the locale's
// separators, an optional exponent.
bool HasNumberSyntax(const QString& t, const QLocale& locale) {
  if (t.isEmpty()) return false;
  const QString dec = locale.decimalPoint();
  const QString group = locale.groupSeparator();
  int i = 0;
  const int n = int(t.size());
  if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')) ++i;
  bool digits = false;
  bool seenDecimal = false;
  while (i < n) {
    const QChar c = t[i];
    // QChar::isDigit also accepts digits of other scripts, which the parser cannot read, hence the
    // ASCII limit.
    if (c.isDigit() && c.unicode() < 128) {
      digits = true;
      ++i;
    } else if (!seenDecimal && t.mid(i, dec.size()) == dec) {
      seenDecimal = true;
      i += int(dec.size());
    } else if (!seenDecimal && digits && !group.isEmpty() && t.mid(i, group.size()) == group) {
      i += int(group.size());
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
    ++i;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    bool expDigits = false;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
      expDigits = true;
      ++i;
    }
    // "1e" is refused here, while LeadingNumber reads it as 1.
    if (!expDigits) return false;
  }
  return i == n;
}

// The value of a text of number syntax; infinite when it overflows.
double ValueOfNumber(QString t, const QLocale& locale) {
  const QString group = locale.groupSeparator();
  // Groups must go before the decimal separator is rewritten: "1.234,5" becomes "1234,5" and then
  // "1234.5". The other way round it would hold two points.
  if (!group.isEmpty()) t.remove(group);
  if (locale.decimalPoint() != QLatin1String(".")) t.replace(locale.decimalPoint(), QStringLiteral("."));
  const QByteArray latin = t.toLatin1();
  return PointDecimalValue(std::string_view(latin.constData(), std::size_t(latin.size())));
}

}  // namespace

bool IsNumericText(const QString& text, const QLocale& locale) {
  const QString body = NumericBody(text, locale);
  // "1e400" has the syntax but no finite value, so it is not numeric. A true answer thus means
  // that TextToNumber succeeds with the same locale.
  return HasNumberSyntax(body, locale) && std::isfinite(ValueOfNumber(body, locale));
}

double TextToNumber(const QString& text, const QLocale& locale) {
  const QString body = NumericBody(text, locale);
  if (!HasNumberSyntax(body, locale)) throw Failure::TypeMismatch();
  const double value = ValueOfNumber(body, locale);
  if (!std::isfinite(value)) throw Failure::Overflow();
  return value;
}

double LeadingNumber(const QString& text) {
  std::string s;
  s.reserve(size_t(text.size()));
  for (QChar c : text) {
    if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) continue;
    // Any non-ASCII character becomes a byte that matches nothing below and so ends the number.
    s.push_back(c.unicode() < 128 ? char(c.unicode()) : '\x01');
  }
  size_t i = 0;
  std::string num;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
  bool digits = false;
  while (i < s.size() && IsDigit(s[i])) { num.push_back(s[i++]); digits = true; }
  if (i < s.size() && s[i] == '.') {
    num.push_back(s[i++]);
    while (i < s.size() && IsDigit(s[i])) { num.push_back(s[i++]); digits = true; }
  }
  // A lone sign or point ends here as 0.
  if (!digits) return 0.0;
  // A d marks an exponent too, rewritten as e for the parser: "1d3" gives 1000. The exponent is
  // collected apart and added only if it has digits, so "5em" gives 5.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::string exp = "e";
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
    bool expDigits = false;
    while (j < s.size() && IsDigit(s[j])) { exp.push_back(s[j++]); expDigits = true; }
    if (expDigits) num += exp;
  }
  const double value = PointDecimalValue(num);
  if (std::isinf(value)) throw Failure::Overflow();
  return value;
}

std::int16_t RoundToInt16(double value) {
  const double r = RoundHalfEven(value);
  // The range is tested after rounding: 32767.4 passes as 32767, while 32767.5 rounds to 32768 and
  // fails. Written as a negated test, it also catches NaN, for which every comparison is false.
  if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
    throw Failure::Overflow();
  return static_cast<std::int16_t>(r);
}

std::int32_t RoundToInt32(double value) {
  const double r = RoundHalfEven(value);
  if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
    throw Failure::Overflow();
  return static_cast<std::int32_t>(r);
}

std::int16_t ToInt16(std::int64_t value) {
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
    throw Failure::Overflow();
  return static_cast<std::int16_t>(value);
}

QString PercentPatternText(double value, const QLocale& locale) {
  // Tenths no longer fit a whole number: the plain text says it best.
  if (!std::isfinite(value) || std::abs(value) >= 1e15) return PlainNumberText(value, locale);
  // Half away from zero at one decimal, done on the decimal text to avoid
  // binary representation surprises (0.05 -> 0.1).
  const double scaled = std::round(std::abs(value) * 10.0 + 1e-9 * std::abs(value));
  const long long tenths = static_cast<long long>(scaled);
  QString text = QString::number(tenths / 10) + locale.decimalPoint() + QString::number(tenths % 10);
  // The sign was set aside by abs and returns only if a tenth is left: -0.04 gives "0.0", not
  // "-0.0".
  if (value < 0 && tenths != 0) text.prepend(QLatin1Char('-'));
  return text;
}

}  // namespace pelmora
