/*
 * Works out a field's type from its declared column type, turns typed text into the value to
 * store, and writes doubles as display text. ConvertFieldText picks a converter by field type; the
 * numeric ones fall back on NumberOf, and text that fits no rule ends in Refuse, which throws
 * 3421. Numbers are read under two sets of rules, the point form and the user's locale, while
 * dates go through a list of formats in order.
 */
#include "data/fieldconversion.h"

#include "data/dataerrors.h"
#include "platform/conversions.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace pelmora {
namespace {

// The search minds case, so `upper` must already be in capitals, as must `word`.
bool Has(const QString& upper, const char* word) { return upper.contains(QLatin1String(word)); }

[[noreturn]] void Refuse(const FieldInfo& field, const QString& text) {
  // All three values go into one arg call, which replaces the places in a single pass; with
  // chained calls a "%2" in the user's text would be taken for a place.
  throw DataFailure(kConversionError, QStringLiteral("'%1' does not fit field %2 (%3).")
                                          .arg(text, field.name, field.declaredType));
}

// A number written as the grid shows one: a point and no group separators.
bool IsPointNumber(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
  return pattern.match(text).hasMatch();
}

// The grid shows numbers with a point in every locale, so text written that way
// reads that way; anything else by the user's locale ("1,5" is 1.5 under German rules).
double NumberOf(const FieldInfo& field, const QString& text, const QLocale& locale) {
  const QLocale& rules = IsPointNumber(text) ? QLocale::c() : locale;
  if (!IsNumericText(text, rules)) Refuse(field, text);
  const double value = TextToNumber(text, rules);
  // Infinity and NaN stop here, so the callers can round and compare the value without checking
  // for them.
  if (!std::isfinite(value)) Refuse(field, text);
  return value;
}

QVariant WholeNumberOf(const FieldInfo& field, const QString& text, const QLocale& locale) {
  bool exact = false;
  // Reading as an integer first keeps every digit: 9007199254740993 sent through a double would
  // come back as 9007199254740992.
  const qlonglong whole = locale.toLongLong(text.trimmed(), &exact);
  if (exact) return whole;
  // Past 2^63 a double no longer converts back to a 64-bit integer.
  const double rounded = std::nearbyint(NumberOf(field, text, locale));
  // The limits differ because -2^63 fits a 64-bit integer and 2^63 does not; casting a double
  // outside them is undefined.
  if (rounded < -9.2233720368547758e18 || rounded >= 9.2233720368547758e18) Refuse(field, text);
  return static_cast<qlonglong>(rounded);
}

QVariant NumericOf(const FieldInfo& field, const QString& text, const QLocale& locale) {
  bool exact = false;
  const qlonglong whole = locale.toLongLong(text.trimmed(), &exact);
  if (exact) return whole;
  const double value = NumberOf(field, text, locale);
  // Below 2^53 a double holds whole numbers exactly, so "1e3" is stored as the integer 1000, while
  // "1e16" and "12.5" stay doubles.
  if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0) return static_cast<qlonglong>(value);
  return value;
}

QVariant BooleanOf(const FieldInfo& field, const QString& text, const QLocale& locale) {
  const QString word = text.trimmed().toLower();
  if (word == QLatin1String("true") || word == QLatin1String("yes") || word == QLatin1String("on")) return 1LL;
  if (word == QLatin1String("false") || word == QLatin1String("no") || word == QLatin1String("off")) return 0LL;
  // Any number but zero counts as true, so "-1" is stored as 1; a word not listed above is refused
  // inside NumberOf.
  return NumberOf(field, text, locale) != 0.0 ? 1LL : 0LL;
}

// Date formats tried in turn: the locale's short one (also with a four-digit
// year and with a time), then ISO.
QStringList DateFormats(const QLocale& locale) {
  QString shortDate = locale.dateFormat(QLocale::ShortFormat);
  QStringList dates{shortDate};
  // A pattern that already has "yyyy" is skipped, as the replacement would double it. "dd.MM.yy"
  // adds "dd.MM.yyyy", which lets both "05.03.24" and "05.03.2024" be read.
  if (!shortDate.contains(QLatin1String("yyyy")) && shortDate.contains(QLatin1String("yy")))
    dates << QString(shortDate).replace(QLatin1String("yy"), QLatin1String("yyyy"));
  dates << QStringLiteral("yyyy-MM-dd");
  QStringList formats;
  for (const QString& date : dates) {
    formats << date << date + QStringLiteral(" HH:mm") << date + QStringLiteral(" HH:mm:ss")
            << date + QStringLiteral(" h:mm AP") << date + QStringLiteral(" h:mm:ss AP");
  }
  formats << QStringLiteral("yyyy-MM-ddTHH:mm") << QStringLiteral("yyyy-MM-ddTHH:mm:ss");
  return formats;
}

QVariant DateOf(const FieldInfo& field, const QString& text, const QLocale& locale) {
  const QString trimmed = text.trimmed();
  // The first format that fits wins, so the user's own day and month order goes before ISO. Under
  // "dd.MM.yy", "05.03.24" first reads as 1924 and is moved on to 2024-03-05; four-digit years are
  // never moved.
  for (const QString& format : DateFormats(locale)) {
    QDateTime when = locale.toDateTime(trimmed, format);
    if (!when.isValid()) when = QDateTime::fromString(trimmed, format);
    if (!when.isValid()) continue;
    // Two-digit years fall into 1930-2029.
    if (!format.contains(QLatin1String("yyyy")) && when.date().year() < 1930) when = when.addYears(100);
    // The time is stored only when the matching format has one, so a plain date doesn't gain
    // "00:00:00".
    const bool hasTime = format.contains(QLatin1Char('H')) || format.contains(QLatin1Char('h'));
    return hasTime ? when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : when.toString(QStringLiteral("yyyy-MM-dd"));
  }
  Refuse(field, text);
}

}  // namespace

FieldType FieldTypeOfDeclaration(const QString& declaredType, int* size) {
  // Words are looked for anywhere in the declaration and the first hit decides, so the order of
  // the tests is part of the result: "FLOATING POINT" is Integer, because "INT" is tested before
  // "FLOA".
  const QString upper = declaredType.toUpper();
  *size = 0;
  if (Has(upper, "BOOL") || Has(upper, "BIT")) return FieldType::Boolean;
  if (Has(upper, "DATE") || Has(upper, "TIME")) return FieldType::DateTime;
  if (Has(upper, "INT")) return FieldType::Integer;
  if (Has(upper, "MEMO")) return FieldType::Memo;
  if (Has(upper, "CHAR") || Has(upper, "CLOB") || Has(upper, "TEXT")) {
    static const QRegularExpression sizePattern(QStringLiteral("\\(\\s*(\\d+)"));
    const QRegularExpressionMatch match = sizePattern.match(upper);
    // "VARCHAR(20)" gives 20. Only text types get a size; "DECIMAL(10,2)" keeps 0, which
    // ConvertFieldText takes as no limit.
    if (match.hasMatch()) *size = match.captured(1).toInt();
    return FieldType::Text;
  }
  if (Has(upper, "BLOB") || Has(upper, "BINARY")) return FieldType::Blob;
  if (Has(upper, "REAL") || Has(upper, "FLOA") || Has(upper, "DOUB")) return FieldType::Real;
  if (Has(upper, "NUM") || Has(upper, "DEC") || Has(upper, "MONEY") || Has(upper, "CURRENCY"))
    return FieldType::Numeric;
  if (Has(upper, "GUID") || Has(upper, "UUID")) return FieldType::Guid;
  return FieldType::Other;
}

QVariant ConvertFieldText(const FieldInfo& field, const QString& text, const QLocale& locale) {
  const bool textual = field.type == FieldType::Text || field.type == FieldType::Memo || field.type == FieldType::Other;
  if (textual) {
    // The length is counted in code points, so a character that takes two UTF-16 units counts
    // once.
    if (field.size > 0 && text.toUcs4().size() > field.size)
      throw DataFailure(kFieldTooSmall, QStringLiteral("Field %1 holds at most %2 characters.").arg(field.name).arg(field.size));
    return text;
  }
  // This comes after the text types, for which an empty string is a value of its own, and before
  // the converters, which would refuse it.
  if (text.isEmpty()) return QVariant();
  switch (field.type) {
    case FieldType::Integer: return WholeNumberOf(field, text, locale);
    case FieldType::Real: return NumberOf(field, text, locale);
    case FieldType::Numeric: return NumericOf(field, text, locale);
    case FieldType::Boolean: return BooleanOf(field, text, locale);
    case FieldType::DateTime: return DateOf(field, text, locale);
    case FieldType::Blob: return text.toUtf8();
    default: return text;
  }
}

char* WriteRealText(double value, char* buffer) {
  // The result has no closing zero byte, so callers must use the returned end. NaN and the
  // infinities are written by hand, because to_chars would spell them "nan" and "inf".
  if (std::isnan(value)) return std::copy_n("NaN", 3, buffer);
  if (std::isinf(value)) return value < 0 ? std::copy_n("-Infinity", 9, buffer) : std::copy_n("Infinity", 8, buffer);
  // The shortest form of a double takes at most 24 characters, so the buffer can't run out and the
  // error code isn't looked at.
  char* end = std::to_chars(buffer, buffer + kRealTextSize, value).ptr;
  if (char* exponent = static_cast<char*>(std::memchr(buffer, 'e', static_cast<std::size_t>(end - buffer)))) *exponent = 'E';
  return end;
}

QString RealText(double value) {
  char buffer[kRealTextSize];
  return QString::fromLatin1(buffer, WriteRealText(value, buffer) - buffer);
}

}  // namespace pelmora
