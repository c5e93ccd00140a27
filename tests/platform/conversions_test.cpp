#include "platform/conversions.h"
#include "platform/failure.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(SignPaddedText, PutsABlankBeforeANumberThatIsNotNegative) {
  EXPECT_EQ(SignPaddedText(3), QStringLiteral(" 3"));
  EXPECT_EQ(SignPaddedText(0), QStringLiteral(" 0"));
  EXPECT_EQ(SignPaddedText(-2), QStringLiteral("-2"));
  EXPECT_EQ(SignPaddedText(2.5), QStringLiteral(" 2.5"));
}

}  // namespace
}  // namespace pelmora
