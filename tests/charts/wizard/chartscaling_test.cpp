// The bar and line heights and the pie's slice angles.
#include "charts/wizard/chartscaling.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace pelmora {
namespace {

// One row of either suite; a case lists as many scaled values as it has amounts.
struct ScalingCase {
  const char* name;
  std::vector<float> amounts;
  float limit;  // maxAmount or totalAmount
  std::vector<float> scaled;
};

// Amounts fill slots 1 to n, since items are counted from one, and drawCount tells the scaling how
// many of them to read.
ChartData WithAmounts(const std::vector<float>& amounts) {
  ChartData data;
  for (std::size_t i = 0; i < amounts.size(); ++i) data.amounts(int(i) + 1) = amounts[i];
  data.drawCount = std::int16_t(amounts.size());
  return data;
}

// Slot i + 1 is compared with scaled[i]. An empty list compares nothing, so a NoItems case checks
// only the limit.
void ExpectScaled(const ChartData& data, const std::vector<float>& scaled) {
  for (std::size_t i = 0; i < scaled.size(); ++i) EXPECT_FLOAT_EQ(data.scaledValues(int(i) + 1), scaled[i]) << i + 1;
}

class ScaleToMaximumCase : public ::testing::TestWithParam<ScalingCase> {};

TEST_P(ScaleToMaximumCase, ScalesTheLargestAmountToAThousand) {
  ChartData data = WithAmounts(GetParam().amounts);
  ScaleToMaximum(data);
  EXPECT_FLOAT_EQ(data.maxAmount, GetParam().limit);
  ExpectScaled(data, GetParam().scaled);
}

// A height is amount * 1000 / maximum: with 5 as the largest, -2 gives -400. The maximum never
// falls below 0, so {-3, 0, -1} has the limit 0 and must give zero heights, not a division by
// zero.
const ScalingCase kBarCases[] = {
    {"NegativeAmountScalesBelowTheBase", {5, -2, 3}, 5, {1000, -400, 600}},
    {"EqualLargestAmounts", {2, 2}, 2, {1000, 1000}},
    {"ZeroStaysZero", {0, 4}, 4, {0, 1000}},
    {"NoItems", {}, 0, {}},
    {"NoAmountAboveZeroGivesNoHeights", {-3, 0, -1}, 0, {0, 0, 0}},
    {"AllZero", {0, 0}, 0, {0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Amounts, ScaleToMaximumCase, ::testing::ValuesIn(kBarCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ComputeSliceAnglesCase : public ::testing::TestWithParam<ScalingCase> {};

TEST_P(ComputeSliceAnglesCase, SharesACircleOfSixPointTwoEightTwo) {
  ChartData data = WithAmounts(GetParam().amounts);
  ComputeSliceAngles(data);
  EXPECT_FLOAT_EQ(data.totalAmount, GetParam().limit);
  ExpectScaled(data, GetParam().scaled);
}

// An angle is amount / total * 6.282: 1 of 4 gives 1.5705 and 2 of 4 gives 3.141. A total of 0
// must give empty slices.
const ScalingCase kPieCases[] = {
    {"HalvesAndQuarters", {1, 1, 2}, 4, {1.5705f, 1.5705f, 3.141f}},
    {"OneItemIsTheWholeCircle", {7}, 7, {6.282f}},
    {"NoItems", {}, 0, {}},
    {"AmountsThatCancelGiveEmptySlices", {3, -3}, 0, {0, 0}},
    {"AllZero", {0, 0, 0}, 0, {0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Amounts, ComputeSliceAnglesCase, ::testing::ValuesIn(kPieCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The item index ends at 3, one past the two items read.
TEST(ScaleToMaximum, StartsFromSlotZeroAndCountsWithItemIndex) {
  ChartData data = WithAmounts({3, 9});
  data.amounts(3) = 100;  // beyond drawCount: not looked at
  ScaleToMaximum(data);
  EXPECT_FLOAT_EQ(data.maxAmount, 9);
  EXPECT_FLOAT_EQ(data.scaledValues(3), 0);
  EXPECT_EQ(data.pen.itemIndex, 3);
}

// The first height would be 1000 * -3e38 / 1e-30, about -3e71, so it is held at the lowest float.
TEST(ScaleToMaximum, KeepsAHugeNegativeHeightFinite) {
  ChartData data = WithAmounts({-3e38f, 1e-30f});
  ScaleToMaximum(data);
  EXPECT_EQ(data.scaledValues(1), -std::numeric_limits<float>::max());
  EXPECT_FLOAT_EQ(data.scaledValues(2), 1000);
}

// The sum, twice the largest float, is held at the largest one; the first slice is then largest /
// largest, a whole circle.
TEST(ComputeSliceAngles, KeepsAnOverflowingTotalFinite) {
  const float largest = std::numeric_limits<float>::max();
  ChartData data = WithAmounts({largest, largest});
  ComputeSliceAngles(data);
  EXPECT_EQ(data.totalAmount, largest);
  EXPECT_FLOAT_EQ(data.scaledValues(1), 6.282f);
}

// 16777217 is 2^24 + 1, halfway between two floats, and rounds to the even neighbour 16777216.
TEST(NearestFloat, HoldsValuesBeyondTheFloatRangeAsTheLargestFloat) {
  const float largest = std::numeric_limits<float>::max();
  EXPECT_EQ(NearestFloat(1e39), largest);
  EXPECT_EQ(NearestFloat(-1e300), -largest);
  EXPECT_EQ(NearestFloat(16777217.0), 16777216.0f);
  EXPECT_EQ(NearestFloat(0.1), 0.1f);
}

}  // namespace
}  // namespace pelmora
