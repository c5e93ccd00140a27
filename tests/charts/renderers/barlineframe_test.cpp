// What the bar and line charts draw alike: scale, axes, dotted grid with its
// value labels, the vertical label, and their limits.
#include "charts/renderers/chartrenderers.h"
#include "charts/renderers/charttesting.h"
#include "charts/renderers/recordingsurface.h"

#include <gtest/gtest.h>

namespace pelmora::test {
namespace {

// Both draw functions have the same signature, so a plain function pointer lets each test below
// run once per chart.
struct Renderer {
  const char* name;
  void (*draw)(DrawingSurface&, ChartData&);
};

class BarAndLineCharts : public ::testing::TestWithParam<Renderer> {
 protected:
  void Draw(ChartData& data) { GetParam().draw(window, data); }
  RecordingSurface window;
};

TEST_P(BarAndLineCharts, StartFromTheirScaleOnAClearedPersistentImage) {
  ChartData data = ChartOf({{500, 1, "A"}, {1000, 2, "B"}});
  Draw(data);
  std::vector<std::string> start = RecordingSurface::Trace(window.calls);
  // Keeps the opening calls alone. A trace shorter than seven would be padded with empty strings
  // and fail the comparison.
  start.resize(7);
  // The scale runs from x -200 to 1600 and from y 1400 at the top down to -300. The negative
  // height makes y grow upwards, which the positions in the other tests depend on.
  EXPECT_EQ(start, (std::vector<std::string>{"setScaleLeft -200", "setScaleTop 1400", "setScaleWidth 1800",
                                             "setScaleHeight -1700", "Cls", "setAutoRedraw 1", "setDrawWidth 1"}));
}

TEST_P(BarAndLineCharts, DrawTheAxesInTheLineStyleInForce) {
  window.state.drawStyle = 2;
  ChartData data = ChartOf({{500, 1, "A"}, {1000, 2, "B"}});
  Draw(data);
  const std::vector<SurfaceCall> drawn = window.Drawn();
  // The axes are the second and third drawing calls, and the grid begins right after them. They
  // are drawn before the draw sets a line style, so a caller's dotted style shows in them.
  EXPECT_EQ(RecordingSurface::Trace({drawn[1], drawn[2]}),
            (std::vector<std::string>{"Line 0 0 1000 0 0", "Line 0 0 0 1000 0"}));
  EXPECT_EQ(drawn[1].state.drawStyle, 2);
  EXPECT_EQ(drawn[2].state.drawStyle, 2);
}

TEST_P(BarAndLineCharts, DrawFiveDottedGridLinesEachWithItsValueLabel) {
  ChartData data = ChartOf({{500, 1, "A"}, {1000, 2, "B"}});
  Draw(data);
  const std::vector<SurfaceCall> drawn = window.Drawn();
  // Ten calls: five pairs of a line and its label, the label printed while the dotted style is
  // still set.
  const std::vector<SurfaceCall> grid(drawn.begin() + 3, drawn.begin() + 13);
  // Lines stand at each fifth of 1000 and begin at x -8, left of the axis. With the default
  // maximum of 100 the labels are fifths of it, 20 to 100.
  EXPECT_EQ(RecordingSurface::Trace(grid),
            (std::vector<std::string>{"Line -8 200 1000 200 0", "Print \" 20\"", "Line -8 400 1000 400 0",
                                      "Print \" 40\"", "Line -8 600 1000 600 0", "Print \" 60\"",
                                      "Line -8 800 1000 800 0", "Print \" 80\"", "Line -8 1000 1000 1000 0",
                                      "Print \" 100\""}));
  for (const SurfaceCall& call : grid) EXPECT_EQ(call.state.drawStyle, 2) << call.name;
}

TEST_P(BarAndLineCharts, RoundValueLabelsHalfToEven) {
  // The fifths of 12.5 are 2.5, 5, 7.5, 10 and 12.5. The halves go to the even neighbour, so 2.5
  // becomes 2 while 7.5 becomes 8; rounding halves up would give 3 and 13.
  ChartData data = ChartOf({{400, 5, "A"}, {1000, 12.5, "B"}}, 12.5);
  Draw(data);
  const std::vector<SurfaceCall> prints = window.Prints();
  EXPECT_EQ(RecordingSurface::Trace({prints.begin(), prints.begin() + 5}),
            (std::vector<std::string>{"Print \" 2\"", "Print \" 5\"", "Print \" 8\"", "Print \" 10\"",
                                      "Print \" 12\""}));
}

TEST_P(BarAndLineCharts, EndValueLabelsAtMinus25TheirTopsAbove25) {
  // 8.25 points: " 2" is 16.5 wide, rounded to 16; " 10" 24.75, rounded to 25.
  ChartData data = ChartOf({{400, 5, "A"}, {1000, 12.5, "B"}}, 12.5);
  Draw(data);
  const SurfaceCall two = window.PrintOf(" 2");
  // -25 - 16; had 16.5 been rounded up to 17 this would be -42.
  EXPECT_EQ(two.state.currentX, -41);
  // The label's top lies 25 above its grid line at 200; the fourth line, at 800, gives 825 in the
  // same way.
  EXPECT_EQ(two.state.currentY, 225);
  const SurfaceCall ten = window.PrintOf(" 10");
  EXPECT_EQ(ten.state.currentX, -50);
  EXPECT_EQ(ten.state.currentY, 825);
}

TEST_P(BarAndLineCharts, ShowValueLabelsBeyondSixteenBitsWithoutFailing) {
  // The two upper labels, 40000 and 50000, exceed 32767, the largest signed 16-bit value.
  ChartData data = ChartOf({{500, 1, "A"}, {1000, 50000, "B"}}, 50000);
  ASSERT_NO_THROW(Draw(data));
  EXPECT_EQ(window.Prints()[4].text, " 50000");
  EXPECT_EQ(window.Prints()[0].text, " 10000");

  // For this maximum the test asks just that the draw does not fail; the label texts are left
  // open.
  ChartData huge = ChartOf({{500, 1, "A"}, {1000, 1e30f, "B"}}, 1e30f);
  EXPECT_NO_THROW(Draw(huge));
}

TEST_P(BarAndLineCharts, DoNotFailWhenTextsAreWiderThanSixteenBits) {
  window.widthPerPoint = 1e5;  // a window a few pixels wide
  ChartData data = ChartOf({{500, 1, "A"}, {1000, 2, "B"}});
  data.chartTitle = "Title";
  data.verticalLabel = "Vertical";
  ASSERT_NO_THROW(Draw(data));
  // The x worked out from so wide a text lies far below -32768 and is held at that lowest 16-bit
  // value.
  EXPECT_EQ(window.PrintOf(" 0").state.currentX, -32768);
  // The limit applies to the finished position. Cutting the width to 32767 before centring would
  // give about -15884 instead.
  EXPECT_EQ(window.PrintOf("Vertical").state.currentY, -32768);
}

TEST_P(BarAndLineCharts, CentreTheVerticalLabelByItsWidthHalfToEven) {
  // Measured at 11 points: (1000 - 11) / 2 = 494.5 goes to 494, (1000 - 33) / 2 = 483.5 to 484.
  for (const auto& [label, y] : {std::pair{"a", 494}, std::pair{"abc", 484}, std::pair{"Thousand", 456}}) {
    // One window serves all three labels, so the calls of the previous round must go before texts
    // and measurements are looked up again.
    window.Forget();
    ChartData data = ChartOf({{500, 1, "A"}, {1000, 2, "B"}});
    data.verticalLabel = label;
    Draw(data);
    const SurfaceCall print = window.PrintOf(label);
    EXPECT_EQ(print.state.currentX, -180) << label;
    EXPECT_EQ(print.state.currentY, y) << label;
    // The font must be set before the label is measured. At the 8.25 points in force earlier the
    // width would come out too small and the label would sit off centre.
    for (const SurfaceCall& measure : window.Only({"TextWidth"})) {
      if (measure.text == label) {
        EXPECT_EQ(measure.state.fontSize, 11) << label;
      }
    }
  }
}

TEST_P(BarAndLineCharts, PrintTheHorizontalLabelCentredOn500At11Points) {
  ChartData data = ChartOf({{500, 1, "A"}, {1000, 2, "B"}});
  data.horizontalLabel = "Years";
  Draw(data);
  const SurfaceCall print = window.PrintOf("Years");
  // Five characters at 11 points are 55 wide, and 500 - 27.5 stays unrounded, unlike the vertical
  // label's y.
  EXPECT_EQ(print.state.currentX, 472.5f);
  EXPECT_EQ(print.state.currentY, -120);
  EXPECT_EQ(print.state.fontSize, 11);
  EXPECT_FALSE(print.state.fontUnderline);
}

TEST_P(BarAndLineCharts, PrintEmptyAxisLabelsAndGoOn) {
  ChartData data = ChartOf({{500, 1, "A"}, {1000, 2, "B"}});
  Draw(data);
  int empty = 0;
  for (const SurfaceCall& print : window.Prints()) empty += print.text.isEmpty();
  // The horizontal and the vertical label; the empty title is not printed.
  EXPECT_EQ(empty, 2);
  // The zero label is printed after both axis labels, so finding it shows that the draw went on
  // past the empty ones.
  EXPECT_EQ(window.PrintOf(" 0").state.currentY, 25);
}

TEST_P(BarAndLineCharts, DrawTheFrameButNoItemsWithoutAnyItem) {
  ChartData data;
  data.maxAmount = 100;
  data.chartTitle = "Nothing yet";
  ASSERT_NO_THROW(Draw(data));
  for (const SurfaceCall& call : window.Drawn()) {
    EXPECT_NE(call.name, "LineBox");
    EXPECT_NE(call.name, "Circle");
    if (call.name == "Line") {
      EXPECT_NE(call.args[1], -5) << "a tick";
    }
  }
  // Two axes and five grid lines; a tick or a joining line would raise the count.
  EXPECT_EQ(window.Only({"Line"}).size(), 7u);
  EXPECT_EQ(window.PrintOf(" 0").state.currentY, 25);
  EXPECT_EQ(window.PrintOf("Nothing yet").state.fontSize, 14);
}

TEST_P(BarAndLineCharts, FailWithSubscriptOutOfRangeBeyondTwelveItems) {
  ExpectSubscriptOutOfRangeBeyondTwelveItems([this](ChartData& data) { Draw(data); });
}

TEST_P(BarAndLineCharts, LeaveLinesSolidFillsSolidAndOnePixelWide) {
  // Starts from a style and width other than the expected ones, so the checks below cannot pass
  // merely because nothing was changed.
  window.state.drawStyle = 2;
  window.state.drawWidth = 3;
  ChartData data = ChartOf({{500, 1, "A"}, {1000, 2, "B"}});
  Draw(data);
  EXPECT_EQ(window.state.drawStyle, 0);
  EXPECT_EQ(window.state.fillStyle, 0);
  EXPECT_EQ(window.state.drawWidth, 1);
  EXPECT_TRUE(window.state.autoRedraw);
}

INSTANTIATE_TEST_SUITE_P(Charts, BarAndLineCharts,
                         ::testing::Values(Renderer{"Bar", DrawBarChart}, Renderer{"Line", DrawLineChart}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelmora::test
