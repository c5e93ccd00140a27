// The pie chart: slices from a first one centred on the top, the legend of
// shares, the title over the legend, its limits; and NormalizeAngle.
#include "charts/chartrenderers.h"
#include "charts/renderers/charttesting.h"
#include "charts/renderers/recordingsurface.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pelmora::test {
namespace {

// Slice angles as the titles-and-labels dialog computes them.
ChartData PieOf(const std::vector<std::pair<float, QString>>& amounts) {
  // A full turn counts as 2 * 3.141 = 6.282 here, and the expected angles below are built on that
  // value. Two equal amounts get 3.141 each.
  std::vector<ChartItem> items;
  float total = 0;
  // The total divides every amount, so it must not be 0; the test without a total builds its data
  // with ChartOf instead.
  for (const auto& [amount, label] : amounts) total += amount;
  for (const auto& [amount, label] : amounts)
    items.push_back({static_cast<float>(2 * amount * 3.141 / total), amount, label});
  return ChartOf(items);
}

class PieChart : public ::testing::Test {
 protected:
  void Draw(ChartData& data) { DrawPieChart(window, data); }
  std::vector<SurfaceCall> Slices() const { return window.Only({"CircleSlice"}); }
  RecordingSurface window;
};

TEST_F(PieChart, StartsFromItsScaleOnAClearedPersistentImageWithSolidFills) {
  window.state.drawStyle = 2;
  ChartData data = PieOf({{1, "A"}, {1, "B"}});
  Draw(data);
  std::vector<std::string> start = RecordingSurface::Trace(window.calls);
  start.resize(8);
  EXPECT_EQ(start, (std::vector<std::string>{"setScaleLeft -800", "setScaleTop 800", "setScaleWidth 1600",
                                             "setScaleHeight -1600", "Cls", "setAutoRedraw 1", "setDrawWidth 1",
                                             "setFillStyle 0"}));
  // The pie chart sets a fill style but no line style, so the caller's dotted style reaches the
  // slices.
  for (const SurfaceCall& slice : Slices()) EXPECT_EQ(slice.state.drawStyle, 2);
}

TEST_F(PieChart, SplitsTwoEqualAmountsIntoTheUpperAndLowerHalves) {
  ChartData data = PieOf({{1, "A"}, {1, "B"}});
  Draw(data);
  const std::vector<SurfaceCall> slices = Slices();
  // The first slice is centred on the top at 1.5705, so it spans 0 to 3.141. Angles are handed
  // over negated. The second slice ends at a full turn, which wraps to 0 and is raised to 0.001,
  // so its negated angle stays below zero.
  ASSERT_EQ(slices.size(), 2u);
  // The first start comes out a hair below 0 and wraps to a full turn: 3 o'clock either way.
  EXPECT_EQ(RecordingSurface::Trace(slices),
            (std::vector<std::string>{"CircleSlice -250 0 400 -6.282 -3.141", "CircleSlice -250 0 400 -3.141 -0.001"}));
  EXPECT_EQ(slices[0].state.fillColor, Palette(9));
  EXPECT_EQ(slices[1].state.fillColor, Palette(10));
  EXPECT_EQ(window.PrintOf(" A (50.0%)").state.currentY, 460);
  EXPECT_EQ(window.PrintOf(" B (50.0%)").state.currentY, 380);
}

TEST_F(PieChart, FollowsSlicesOnCounterClockwiseWrappingPastAFullTurn) {
  ChartData data = PieOf({{1, "A"}, {1, "B"}, {2, "C"}});
  Draw(data);
  const std::vector<SurfaceCall> slices = Slices();
  ASSERT_EQ(slices.size(), 3u);
  // The angles are 1.5705, 1.5705 and 3.141. The first slice starts half its angle before the top,
  // 1.5705 - 0.78525 = 0.78525, and each next one starts where the last ended. The third would end
  // at 7.06725, which less 6.282 is the first start again, so the pie closes.
  const float expected[3][2] = {{0.78525f, 2.35575f}, {2.35575f, 3.92625f}, {3.92625f, 0.78525f}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(slices[i].args[3], -expected[i][0], 1e-5) << "slice " << i + 1;
    EXPECT_NEAR(slices[i].args[4], -expected[i][1], 1e-5) << "slice " << i + 1;
  }
}

TEST_F(PieChart, DrawsASliceHoldingTheWholeTotalAsADiscAndTheEmptyOneAsItsRadius) {
  window.state.foreColor = Palette(4);
  ChartData data = PieOf({{5, "All"}, {0, "None"}});
  Draw(data);
  // The whole slice would start and end at 4.7115: a sweep of nothing.
  const std::vector<SurfaceCall> discs = window.Only({"Circle"});
  // Equal start and end angles cannot tell a full slice from an empty one, as both slices here
  // begin and end at 4.7115. The full one must therefore be recognised another way and drawn as a
  // circle, while the empty one stays a slice.
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_EQ(RecordingSurface::Trace(discs)[0], "Circle -250 0 400 " + std::to_string(Palette(4)));
  EXPECT_EQ(discs[0].state.fillColor, Palette(9));
  EXPECT_EQ(discs[0].state.fillStyle, 0);
  const std::vector<SurfaceCall> slices = Slices();
  ASSERT_EQ(slices.size(), 1u);
  EXPECT_NEAR(slices[0].args[3], -4.7115, 1e-5);
  EXPECT_NEAR(slices[0].args[4], -4.7115, 1e-5);
  window.PrintOf(" All (100.0%)");
  window.PrintOf(" None (0.0%)");
}

TEST_F(PieChart, DrawsTheLegendBoxesBesideTheirRowsEightyApart) {
  window.state.foreColor = Palette(2);
  ChartData data = PieOf({{1, "A"}, {3, "B"}});
  Draw(data);
  const std::vector<SurfaceCall> boxes = window.Only({"LineBox"});
  EXPECT_EQ(RecordingSurface::Trace(boxes),
            (std::vector<std::string>{"LineBox 250 400 300 450", "LineBox 250 320 300 370"}));
  // The first box is outlined in the caller's colour because the legend's text colour is set after
  // it; the second box inherits that colour from the first row.
  EXPECT_EQ(boxes[0].state.foreColor, Palette(2));
  EXPECT_EQ(boxes[1].state.foreColor, Palette(4));
  EXPECT_EQ(boxes[1].state.fillColor, Palette(10));
  for (const SurfaceCall& box : boxes) {
    // Unlike the colour, the font is already set when the first box is drawn.
    EXPECT_EQ(box.state.fontSize, 9);
    EXPECT_FALSE(box.state.fontUnderline);
  }
  ExpectLegendRow(window, " A (25.0%)", 300, 460);
  ExpectLegendRow(window, " B (75.0%)", 300, 380);
}

TEST_F(PieChart, OutlinesSlicesInTheForeColourInForceAndBlackOnTheResizeDraw) {
  window.state.foreColor = Palette(13);
  ChartData data = PieOf({{1, "A"}, {1, "B"}});
  Draw(data);
  EXPECT_EQ(Slices().front().state.foreColor, Palette(13));
  window.Forget();
  Draw(data);
  // The first draw ends by setting black, and the second takes its outlines from there. This
  // relies on Forget keeping the state.
  for (const SurfaceCall& slice : Slices()) EXPECT_EQ(slice.state.foreColor, Palette(0));
  EXPECT_EQ(window.Only({"LineBox"}).front().state.foreColor, Palette(0));
}

TEST_F(PieChart, DrawsTheLegendEvenWhenTheFirstLabelIsEmpty) {
  ChartData data = PieOf({{1, ""}, {1, ""}});
  Draw(data);
  // The bar and line charts would leave out the legend for these labels; the pie chart has no such
  // condition.
  EXPECT_EQ(window.Only({"LineBox"}).size(), 2u);
  EXPECT_EQ(window.Prints().front().text, "  (50.0%)");
}

TEST_F(PieChart, WritesSharesWithTheLocalesDecimalSeparator) {
  // A default-constructed QLocale copies the current default. It is put back straight after the
  // draw, as other tests expect shares written with a point.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  ChartData data = PieOf({{1, "A"}, {2, "B"}});
  Draw(data);
  QLocale::setDefault(before);
  EXPECT_EQ(window.Prints()[0].text, " A (33,3%)");
  EXPECT_EQ(window.Prints()[1].text, " B (66,7%)");
}

TEST_F(PieChart, CentresTheTitleOverTheLegendWithItsTopAt700) {
  ChartData data = PieOf({{1, "A"}, {1, "B"}});
  data.chartTitle = "Shares";
  Draw(data);
  // 6 characters at 14 points: 84 wide.
  const SurfaceCall title = window.PrintOf("Shares");
  // The title is centred on x 250, the left edge of the legend boxes: 250 - 84 / 2.
  EXPECT_EQ(title.state.currentX, 208);
  EXPECT_EQ(title.state.currentY, 700);
  ExpectFont(title.state, Palette(9), 14, true);
  // The colour goes back to black after the title, but its size and underline stay in force for
  // the next draw.
  ExpectFont(window.state, Palette(0), 14, true);
}

TEST_F(PieChart, LeavesBlackAndTheLegendsFontWithoutATitle) {
  ChartData data = PieOf({{1, "A"}, {1, "B"}, {1, "C"}});
  Draw(data);
  // Black although the legend rows were printed in palette colour 4: the colour is reset at the
  // end, the font is not.
  ExpectFont(window.state, Palette(0), 9, false);
  EXPECT_EQ(window.state.fillColor, Palette(11));
  EXPECT_EQ(window.state.fillStyle, 0);
  EXPECT_EQ(window.state.drawWidth, 1);
}

TEST_F(PieChart, DrawsOnlyTheTitleWithoutItems) {
  window.state.fontSize = 12;
  window.state.fillColor = Palette(5);
  ChartData data;
  ASSERT_NO_THROW(Draw(data));
  EXPECT_TRUE(window.Prints().empty());
  EXPECT_TRUE(Slices().empty());
  // Without items or a title the draw touches neither font nor fill colour; the fore colour is
  // still set to black.
  EXPECT_EQ(window.state.fontSize, 12);
  EXPECT_EQ(window.state.fillColor, Palette(5));
  EXPECT_EQ(window.state.foreColor, Palette(0));

  data.chartTitle = "Later";
  // The calls are not forgotten in between, but the first draw printed nothing, so the title is
  // the whole list.
  Draw(data);
  EXPECT_EQ(RecordingSurface::Trace(window.Prints()), std::vector<std::string>{"Print \"Later\""});
}

TEST_F(PieChart, ShowsNoShareWithoutATotal) {
  ChartData data = ChartOf({{0, 0, "A"}, {0, 0, "B"}});
  ASSERT_NO_THROW(Draw(data));
  // With a total of 0 the share is written as 0.0 instead of the result of 0 / 0.
  EXPECT_EQ(window.Prints()[0].text, " A (0.0%)");
  EXPECT_EQ(window.Prints()[1].text, " B (0.0%)");
}

TEST_F(PieChart, KeepsSlicesOfNegativeAmountsWithinAFullTurn) {
  // Amounts 5 and -4: angles 31.41 and -25.128, beyond what one wrap corrects.
  ChartData data = PieOf({{5, "A"}, {-4, "B"}});
  ASSERT_NO_THROW(Draw(data));
  ASSERT_EQ(Slices().size(), 2u);
  for (const SurfaceCall& slice : Slices())
    for (double angle : {slice.args[3], slice.args[4]}) {
      // Angles are negated, so the valid range is -6.282 to -0.001. One pass of NormalizeAngle
      // takes 31.41 just to 25.128, still beyond a full turn, so the draw has to limit angles
      // further before they reach the surface.
      EXPECT_LE(angle, -0.001f);
      EXPECT_GE(angle, -6.282f);
    }
  // The total is 5 - 4 = 1, so the shares are 500 and -400 percent; they are printed without being
  // limited.
  window.PrintOf(" A (500.0%)");
  window.PrintOf(" B (-400.0%)");
}

TEST_F(PieChart, SurvivesAnglesAndSharesThatAreNoNumbers) {
  // An angle that is not a number and one of 1e30 meet a share of 1e38 / 1e-38, which is far
  // beyond the range of a float.
  ChartData data = ChartOf({{std::numeric_limits<float>::quiet_NaN(), 1, "A"}, {1e30f, 1e38f, "B"}});
  data.totalAmount = 1e-38f;
  ASSERT_NO_THROW(Draw(data));
  // Makes no demand on how many slices are drawn, just that those drawn have angles that are
  // numbers.
  for (const SurfaceCall& slice : Slices())
    for (double angle : {slice.args[3], slice.args[4]}) EXPECT_FALSE(std::isnan(angle));
  EXPECT_EQ(window.Prints().size(), 2u);
}

TEST_F(PieChart, FailsWithSubscriptOutOfRangeBeyondTwelveItems) {
  ExpectSubscriptOutOfRangeBeyondTwelveItems([this](ChartData& data) { Draw(data); });
}

struct AngleCase {
  const char* name;
  float angle;
  float expected;
};

class NormalizeAngleCases : public ::testing::TestWithParam<AngleCase> {};

TEST_P(NormalizeAngleCases, BringTheAngleIntoRangeInPlaceAndIntoResult) {
  float angle = GetParam().angle;
  // No case expects -1, so a result that was never written is noticed.
  float result = -1;
  NormalizeAngle(angle, result);
  // NaN is unequal to itself, so EXPECT_EQ would fail even on the right outcome.
  if (std::isnan(GetParam().expected)) {
    EXPECT_TRUE(std::isnan(angle));
    EXPECT_TRUE(std::isnan(result));
  } else {
    // Exact equality works because the table derives its expected values with the same float
    // operations. The argument is checked as well as the result, since the function changes both.
    EXPECT_EQ(angle, GetParam().expected);
    EXPECT_EQ(result, GetParam().expected);
  }
}

// Twice 3.141, not twice pi, to agree with the slice angles.
constexpr float kTurn = 6.282f;
constexpr float kInf = std::numeric_limits<float>::infinity();

// The cases fit one correction followed by a floor. From a full turn up, one turn is subtracted
// once: 20 becomes 13.718 and stays there. Below 0, one turn is added once: -7 becomes -0.718.
// Whatever is then under 0.001 is raised to it, minus infinity included, while NaN fails every
// comparison and passes through.
INSTANTIATE_TEST_SUITE_P(
    Angles, NormalizeAngleCases,
    ::testing::Values(AngleCase{"InRangeStays", 1.0f, 1.0f},
                      AngleCase{"FullTurnWrapsToTheFloor", kTurn, 0.001f},
                      AngleCase{"AboveAFullTurnWrapsOnce", 7.0f, 7.0f - kTurn},
                      AngleCase{"JustBelowTwoTurnsWrapsOnce", 12.5f, 12.5f - kTurn},
                      AngleCase{"TwoTurnsStaysAtAFullTurn", 2 * kTurn, kTurn},
                      AngleCase{"BeyondTwoTurnsStaysAboveAFullTurn", 20.0f, 20.0f - kTurn},
                      AngleCase{"NegativeWrapsOnce", -1.0f, -1.0f + kTurn},
                      AngleCase{"FirstSliceOfTheWholeTotal", 1.5705f - 3.141f, (1.5705f - 3.141f) + kTurn},
                      AngleCase{"MinusAFullTurnWrapsToTheFloor", -kTurn, 0.001f},
                      AngleCase{"BelowMinusAFullTurnGoesToTheFloor", -7.0f, 0.001f},
                      AngleCase{"ZeroGoesToTheFloor", 0.0f, 0.001f},
                      AngleCase{"NegativeZeroGoesToTheFloor", -0.0f, 0.001f},
                      AngleCase{"BelowTheFloorGoesToIt", 0.0005f, 0.001f},
                      AngleCase{"TheFloorStays", 0.001f, 0.001f},
                      AngleCase{"InfinityStays", kInf, kInf},
                      AngleCase{"MinusInfinityGoesToTheFloor", -kInf, 0.001f},
                      AngleCase{"NotANumberStays", std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::quiet_NaN()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NormalizeAngle, WorksWhenAngleAndResultAreOneVariable) {
  // Both parameters refer to this variable, so writing the result must not disturb the angle: 7 -
  // 6.282 = 0.718, with one turn taken off and no more.
  float angle = 7.0f;
  NormalizeAngle(angle, angle);
  EXPECT_EQ(angle, 7.0f - kTurn);
}

}  // namespace
}  // namespace pelmora::test
