// The runtime's number conversions and rounding.
#include "platform/conversions.h"
#include "platform/failure.h"
#include "support/decimalcommalocale.h"
#include "support/failureof.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

// Passed explicitly so that the results don't depend on the machine's default locale.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

// The blank stands where a minus sign would, so zero gets one too. 32768 lies one past the 16-bit
// range and still has to come out whole.
TEST(SignPaddedText, PutsABlankBeforeANumberThatIsNotNegative) {
  EXPECT_EQ(SignPaddedText(3), QStringLiteral(" 3"));
  EXPECT_EQ(SignPaddedText(0), QStringLiteral(" 0"));
  EXPECT_EQ(SignPaddedText(-2), QStringLiteral("-2"));
  EXPECT_EQ(SignPaddedText(2.5), QStringLiteral(" 2.5"));
  EXPECT_EQ(SignPaddedText(-0.25), QStringLiteral("-0.25"));
  EXPECT_EQ(SignPaddedText(32768), QStringLiteral(" 32768"));
}

// 1234.5 is large enough to show a group separator if one were written.
TEST(PlainNumberText, FollowsTheLocalesDecimalSeparatorWithoutGrouping) {
  EXPECT_EQ(PlainNumberText(1234.5, kEnglish), QStringLiteral("1234.5"));
  EXPECT_EQ(PlainNumberText(1234.5, kGerman), QStringLiteral("1234,5"));
  EXPECT_EQ(PlainNumberText(-7, kGerman), QStringLiteral("-7"));
}

struct NumericCase {
  const char* name;
  const char* text;
  bool english;
  bool german;
};

class NumericTest : public ::testing::TestWithParam<NumericCase> {};

// Each text is read under both locales, since the same point or comma can be a decimal separator
// in one and a group separator in the other. fromUtf8 is needed for the euro sign.
TEST_P(NumericTest, ReadsTheWholeTextUnderTheLocale) {
  const QString text = QString::fromUtf8(GetParam().text);
  EXPECT_EQ(IsNumericText(text, kEnglish), GetParam().english);
  EXPECT_EQ(IsNumericText(text, kGerman), GetParam().german);
}

// Group separators are accepted at odd places, so "2,5" is numeric in English, and "1.2.3" is
// numeric in German but has two decimal points in English. After the decimal separator they are
// refused: "1,234.5" fails in German, where the comma starts the fraction. A currency symbol
// counts only in its own locale and only with digits beside it. A number too large for a double is
// not numeric.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumericTest,
    ::testing::Values(NumericCase{"Integer", "42", true, true}, NumericCase{"Negative", "-3", true, true},
                      NumericCase{"PointFraction", "2.5", true, true},  // a group separator to a German reader
                      NumericCase{"CommaFraction", "2,5", true, true},
                      NumericCase{"Grouped", "1,234.5", true, false}, NumericCase{"GermanGrouped", "1.234,5", false, true},
                      NumericCase{"Exponent", "1E3", true, true}, NumericCase{"Blanks", "  7 ", true, true},
                      NumericCase{"Empty", "", false, false}, NumericCase{"Letters", "12a", false, false},
                      NumericCase{"SignOnly", "-", false, false}, NumericCase{"TwoPoints", "1.2.3", false, true},
                      NumericCase{"BareExponent", "1E", false, false},
                      NumericCase{"Dollars", "$5", true, false}, NumericCase{"NegativeDollars", "-$5.5", true, false},
                      NumericCase{"Euros", "5,5 \u20ac", false, true}, NumericCase{"CurrencyOnly", "$", false, false},
                      NumericCase{"BeyondTheDoubles", "1E999", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextToNumber, ConvertsInTheLocaleAndRefusesTextThatIsNoNumber) {
  EXPECT_DOUBLE_EQ(TextToNumber(QStringLiteral("2.5"), kEnglish), 2.5);
  EXPECT_DOUBLE_EQ(TextToNumber(QStringLiteral("2,5"), kGerman), 2.5);
  EXPECT_DOUBLE_EQ(TextToNumber(QStringLiteral("1.234,5"), kGerman), 1234.5);
  EXPECT_DOUBLE_EQ(TextToNumber(QStringLiteral("$2"), kEnglish), 2);
  // Text that has the form of a number but exceeds a double overflows, while text that is no
  // number is a type mismatch. FailureOf gives 0 when the call returns, so an accepted value fails
  // the comparison too.
  EXPECT_EQ(test::FailureOf([&] { TextToNumber(QStringLiteral("1E999"), kEnglish); }), kOverflow) << "1E999 was taken";
  for (const char* bad : {"", "abc", "1x"}) {
    EXPECT_EQ(test::FailureOf([&] { TextToNumber(QString::fromLatin1(bad), kEnglish); }), kTypeMismatch) << bad;
  }
}

struct LeadingCase {
  const char* name;
  const char* text;
  double value;
};

class LeadingNumberTest : public ::testing::TestWithParam<LeadingCase> {};

// LeadingNumber takes no locale: the point is its decimal separator, and reading stops at the
// first character that can't continue the number.
TEST_P(LeadingNumberTest, ReadsTheNumberTheTextBeginsWith) {
  EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// Blanks, tabs and line breaks are dropped even between digits, so " 1 2\t3\n4" gives 1234. An
// exponent without digits is left out, which makes "3E+" 3. Text with no leading number gives 0
// and does not fail. 1E-999 becomes 0, but -2.5E-300 has to survive: EXPECT_DOUBLE_EQ allows a few
// units in the last place, so 0 would not pass for it.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTest,
    ::testing::Values(LeadingCase{"Plain", "12.5", 12.5}, LeadingCase{"TrailingText", "12.5 kg", 12.5},
                      LeadingCase{"BlanksAnywhere", " 1 2\t3\n4", 1234}, LeadingCase{"Sign", "-7.25", -7.25},
                      LeadingCase{"Exponent", "1.5E2x", 150}, LeadingCase{"CommaStops", "2,5", 2},
                      LeadingCase{"NoNumber", "abc", 0}, LeadingCase{"Empty", "", 0},
                      LeadingCase{"PointFirst", ".5", 0.5}, LeadingCase{"BrokenExponent", "3E+", 3},
                      LeadingCase{"BelowTheDoubles", "1E-999", 0}, LeadingCase{"Tiny", "-2.5E-300", -2.5e-300}),
    [](const auto& info) { return std::string(info.param.name); });

using UnderADecimalComma = test::DecimalCommaLocale<>;

// No locale is passed here, so the first group must pick up Qt's default, which the fixture sets
// to German. LeadingNumber and SignPaddedText must ignore both that and the C locale: a reading
// that followed LC_NUMERIC would stop at the point and make 1505.25 into 1505. The fixture skips
// the test where the C locale is not installed.
TEST_F(UnderADecimalComma, TheLocaleAwareConversionsFollowQtsLocaleAndThePointReadingKeepsItsPoint) {
  EXPECT_TRUE(IsNumericText(QStringLiteral("1,5")));
  EXPECT_DOUBLE_EQ(TextToNumber(QStringLiteral("1,5")), 1.5);
  EXPECT_DOUBLE_EQ(TextToNumber(QStringLiteral("1.234,5")), 1234.5);
  EXPECT_DOUBLE_EQ(TextToNumber(QStringLiteral("-2,5E2")), -250);
  EXPECT_DOUBLE_EQ(LeadingNumber(QStringLiteral("1505.25")), 1505.25);
  EXPECT_DOUBLE_EQ(LeadingNumber(QStringLiteral("-7.25E1 kg")), -72.5);
  EXPECT_EQ(PlainNumberText(2.5), QStringLiteral("2,5"));
  EXPECT_EQ(SignPaddedText(2.5), QStringLiteral(" 2.5"));
}

// Ties go to the even neighbour: 2.5 to 2, 3.5 to 4. The range applies to the rounded value, so
// 32767.4 fits as 32767, while 32767.5 would become 32768 and overflows.
TEST(Rounding, RoundsHalfToEvenAndFailsOutsideTheRange) {
  EXPECT_EQ(RoundToInt16(2.5), 2);
  EXPECT_EQ(RoundToInt16(3.5), 4);
  EXPECT_EQ(RoundToInt16(-2.5), -2);
  EXPECT_EQ(RoundToInt16(32767.4), 32767);
  EXPECT_EQ(RoundToInt32(12.5), 12);
  EXPECT_EQ(ToInt16(-32768), -32768);
  // True only for an overflow; a call that returns or fails with another number gives false.
  const auto overflows = [](const std::function<void()>& call) { return test::FailureOf(call) == kOverflow; };
  EXPECT_TRUE(overflows([] { RoundToInt16(32767.5); }));
  EXPECT_TRUE(overflows([] { RoundToInt16(-32768.6); }));
  EXPECT_TRUE(overflows([] { RoundToInt32(3e9); }));
  EXPECT_TRUE(overflows([] { ToInt16(40000); }));
  // NaN has no place in any range and must be refused as an overflow, not converted.
  EXPECT_TRUE(overflows([] { RoundToInt16(std::numeric_limits<double>::quiet_NaN()); }));
}

// Ties go away from zero here, unlike in RoundToInt16: -2.25 is exact in binary, so it is a true
// tie and gives -2.3, where rounding to even would give -2.2. Thousands are not grouped. Infinity
// and NaN come out as words, and 1e40 in exponent form without the fixed decimal.
TEST(PercentPattern, WritesOneDecimalWithTheLocalesSeparator) {
  EXPECT_EQ(PercentPatternText(12.34, kEnglish), QStringLiteral("12.3"));
  EXPECT_EQ(PercentPatternText(0.05, kEnglish), QStringLiteral("0.1"));
  EXPECT_EQ(PercentPatternText(100, kEnglish), QStringLiteral("100.0"));
  EXPECT_EQ(PercentPatternText(1234.56, kEnglish), QStringLiteral("1234.6"));
  EXPECT_EQ(PercentPatternText(33.35, kGerman), QStringLiteral("33,4"));
  EXPECT_EQ(PercentPatternText(-2.25, kEnglish), QStringLiteral("-2.3"));
  EXPECT_EQ(PercentPatternText(std::numeric_limits<double>::infinity(), kEnglish), QStringLiteral("Infinity"));
  EXPECT_EQ(PercentPatternText(std::numeric_limits<double>::quiet_NaN(), kEnglish), QStringLiteral("NaN"));
  EXPECT_EQ(PercentPatternText(1e40, kEnglish), QStringLiteral("1E+40"));
}

}  // namespace
}  // namespace pelmora
