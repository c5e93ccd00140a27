/*
 * Checks how typed text becomes a value to store, given a column's declared type and the user's
 * locale. Each row of the table goes through FieldTypeOfDeclaration, which turns the declaration
 * into a field type and size, and then through ConvertFieldText, which yields a value or fails
 * with a number. A row expects one or the other.
 */
#include "data/fieldconversion.h"
#include "platform/failure.h"
#include "support/failureof.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

struct ConversionRow {
  const char* name;
  const char* declared;
  const char* text;
  QLocale::Language language;
  QVariant expected;  // null for NULL
  // 0 stands for success; with any other number, expected is not looked at.
  int number = 0;     // the failure, when the text is refused
};

class FieldConversion : public ::testing::TestWithParam<ConversionRow> {};

TEST_P(FieldConversion, ConvertsTextToTheDeclaredTypeOrRefusesIt) {
  const ConversionRow& row = GetParam();
  FieldInfo field;
  field.name = "f";
  field.declaredType = row.declared;
  // Also fills in field.size, which the length check needs: VARCHAR(3) takes "abc" and refuses
  // "abcd" with 3163.
  field.type = FieldTypeOfDeclaration(field.declaredType, &field.size);
  const QLocale locale(row.language, row.language == QLocale::German ? QLocale::Germany : QLocale::UnitedStates);
  QVariant value;
  const int number = test::FailureOf([&] { value = ConvertFieldText(field, QString::fromUtf8(row.text), locale); });
  EXPECT_EQ(number, row.number);
  if (number == 0) {
    // Checked apart from the value, so that NULL and an empty text are not confused: empty input
    // gives NULL for INTEGER but an empty string for TEXT.
    EXPECT_EQ(value.isNull(), row.expected.isNull());
    EXPECT_EQ(value, row.expected);
  }
}

const auto en = QLocale::English;
const auto de = QLocale::German;

// Halves go to the even neighbour, so 2.5 becomes 2. A DECIMAL keeps a whole number as an integer,
// 12, and a fraction as a double, 12.25. Dates are stored in ISO form whatever the locale:
// "3/4/2024" in the US and "04.03.24" in Germany both give 2024-03-04, and a time without seconds
// gets ":00".
INSTANTIATE_TEST_SUITE_P(
    Types, FieldConversion,
    ::testing::Values(ConversionRow{"Integer", "INTEGER", "42", en, QVariant(42LL)},
                      ConversionRow{"IntegerRoundsHalfToEven", "INT", "2.5", en, QVariant(2LL)},
                      ConversionRow{"IntegerRefusesWords", "INTEGER", "forty", en, {}, 3421},
                      ConversionRow{"EmptyIntegerIsNull", "INTEGER", "", en, QVariant()},
                      ConversionRow{"RealInGermanLocale", "REAL", "1,5", de, QVariant(1.5)},
                      ConversionRow{"RealRefusesTrailingText", "DOUBLE", "1.5kg", en, {}, 3421},
                      ConversionRow{"DecimalWholeNumber", "DECIMAL(10,2)", "12", en, QVariant(12LL)},
                      ConversionRow{"DecimalFraction", "NUMERIC", "12.25", en, QVariant(12.25)},
                      ConversionRow{"BooleanWord", "BOOLEAN", "True", en, QVariant(1LL)},
                      ConversionRow{"BooleanZero", "BOOLEAN", "0", en, QVariant(0LL)},
                      ConversionRow{"BooleanRefused", "BOOLEAN", "perhaps", en, {}, 3421},
                      ConversionRow{"IsoDate", "DATE", "2024-02-29", en, QVariant(QString("2024-02-29"))},
                      ConversionRow{"IsoDateTime", "DATETIME", "2024-02-29 13:45", en, QVariant(QString("2024-02-29 13:45:00"))},
                      ConversionRow{"LocaleShortDate", "DATE", "3/4/2024", en, QVariant(QString("2024-03-04"))},
                      ConversionRow{"GermanShortDate", "DATE", "04.03.24", de, QVariant(QString("2024-03-04"))},
                      ConversionRow{"ImpossibleDate", "DATE", "2023-02-29", en, {}, 3421},
                      ConversionRow{"TextWithinSize", "VARCHAR(3)", "abc", en, QVariant(QString("abc"))},
                      ConversionRow{"TextTooLong", "VARCHAR(3)", "abcd", en, {}, 3163},
                      ConversionRow{"EmptyTextStaysText", "TEXT", "", en, QVariant(QString(""))},
                      ConversionRow{"Blob", "BLOB", "xy", en, QVariant(QByteArray("xy"))}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelmora
