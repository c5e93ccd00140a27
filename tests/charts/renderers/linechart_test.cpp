// The line chart: points in the middle of their intervals joined by red
// lines, item numbers, its order of texts, its legend of texts, and the
// state it leaves for the next draw.
#include "charts/renderers/chartrenderers.h"
#include "charts/renderers/charttesting.h"
#include "charts/renderers/recordingsurface.h"

#include <gtest/gtest.h>

namespace pelmora::test {
namespace {

class LineChart : public ::testing::Test {
 protected:
  void Draw(ChartData& data) { DrawLineChart(window, data); }
  // A marker's first argument is its centre x, so this gives the points' positions in item order.
  std::vector<float> MarkerXs() const {
    std::vector<float> xs;
    for (const SurfaceCall& circle : window.Only({"Circle"})) xs.push_back(float(circle.args[0]));
    return xs;
  }
  RecordingSurface window;
};

TEST_F(LineChart, JoinsEachPointToTheNextAfterItsMarkerAndNumber) {
  ChartData data = ChartOf({{1000, 10, "A"}, {500, 5, "B"}, {-400, -4, "C"}, {0, 0, "D"}}, 10);
  Draw(data);
  const std::vector<std::string> trace = RecordingSurface::Trace(window.Drawn());
  auto first = std::find(trace.begin(), trace.end(), "Line 100 -5 100 15 0");
  // Must stop the test here, because the range of 16 calls taken next would otherwise run past the
  // end.
  ASSERT_GE(std::distance(first, trace.end()), 16);
  // After the first tick each item adds its right-hand tick, marker, number and the line to the
  // next point, and the last item has no such line: 1 + 4 + 4 + 4 + 3 = 16. Points lie halfway
  // between ticks, so the first is at (100 + 300) / 2 = 200.
  EXPECT_EQ(std::vector<std::string>(first, first + 16),
            (std::vector<std::string>{
                "Line 100 -5 100 15 0", "Line 300 -5 300 15 0", "Circle 200 1000 15 16711680", "Print \" 1\"",
                "Line 200 1000 400 500 255", "Line 500 -5 500 15 0", "Circle 400 500 15 16711680", "Print \" 2\"",
                "Line 400 500 600 -400 255", "Line 700 -5 700 15 0", "Circle 600 -400 15 16711680", "Print \" 3\"",
                "Line 600 -400 800 0 255", "Line 900 -5 900 15 0", "Circle 800 0 15 16711680", "Print \" 4\""}));
}

TEST_F(LineChart, EndsItemNumbersAtTheirPointsUnrounded) {
  ChartData data = ChartOf({{1000, 10, "A"}, {500, 5, "B"}}, 10);
  Draw(data);
  // At the 8.25 points in force " 1" is 16.5 wide.
  const SurfaceCall one = window.PrintOf(" 1");
  // Two items make intervals of 400, which puts the first point at 300. The number ends there and
  // keeps its half unit, while value labels round their width.
  EXPECT_EQ(one.state.currentX, 300 - 16.5f);
  EXPECT_EQ(one.state.currentY, -25);
  EXPECT_EQ(one.state.foreColor, Palette(0));
}

TEST_F(LineChart, LetsPointsDriftAsEachXIsRoundedFromTheLast) {
  ChartData data = TwelveItems();
  Draw(data);
  // An interval is 66.67 wide, so the first point, 133.33, becomes 133. Each next x is the rounded
  // one plus 66.67, rounded again: 199.67 to 200, then 266.67 to 267. The steps are thus 67 and
  // the last point lands on 870, where unrounded sums would give 866.67.
  EXPECT_EQ(MarkerXs(), (std::vector<float>{133, 200, 267, 334, 401, 468, 535, 602, 669, 736, 803, 870}));
}

TEST_F(LineChart, DrawsOneItemAsAPointWithoutALine) {
  ChartData data = ChartOf({{700, 7, "A"}}, 7);
  Draw(data);
  // The single interval spans 100 to 900, so its middle is 500.
  EXPECT_EQ(MarkerXs(), std::vector<float>{500});
  // The fifth argument of a line is its colour, and palette colour 12 is the one used for joining
  // points; axes, grid and ticks have 0.
  for (const SurfaceCall& line : window.Only({"Line"})) EXPECT_NE(line.args[4], Palette(12));
}

TEST_F(LineChart, FillsMarkersWithTheFillColourInForce) {
  window.state.fillColor = Palette(6);
  ChartData data = ChartOf({{1000, 10, "A"}, {500, 5, "B"}}, 10);
  Draw(data);
  for (const SurfaceCall& circle : window.Only({"Circle"})) {
    EXPECT_EQ(circle.state.fillColor, Palette(6));
    EXPECT_EQ(circle.state.fillStyle, 0);
  }
  // The line chart sets no fill colour, so the caller's is still there after the draw; the bar
  // chart leaves that of its last box.
  EXPECT_EQ(window.state.fillColor, Palette(6));
}

TEST_F(LineChart, PrintsValueLabelsInBlackWithoutUnderlineAtTheSizeInForce) {
  window.state.foreColor = Palette(12);
  window.state.fontSize = 10;
  window.state.fontUnderline = true;
  ChartData data = ChartOf({{1000, 10, "A"}, {500, 5, "B"}}, 10);
  Draw(data);
  const SurfaceCall label = window.Prints().front();
  // The lowest label is a fifth of the maximum of 10.
  EXPECT_EQ(label.text, " 2");
  // Black and no underline are set by the draw, but the size is not, so the caller's 10 points
  // remain.
  ExpectFont(label.state, Palette(0), 10, false);
}

TEST_F(LineChart, PrintsAxisLabelsZeroLabelTitleThenLegend) {
  ChartData data = ChartOf({{1000, 10, "North"}, {500, 5, "South"}}, 10);
  data.chartTitle = "Sales";
  data.horizontalLabel = "Years";
  data.verticalLabel = "Dollars";
  Draw(data);
  std::vector<SurfaceCall> prints = window.Prints();
  // Five value labels and two item numbers make seven.
  prints.erase(prints.begin(), prints.begin() + 7);  // value labels and item numbers
  EXPECT_EQ(RecordingSurface::Trace(prints),
            (std::vector<std::string>{"Print \"Years\"", "Print \"Dollars\"", "Print \" 0\"", "Print \"Sales\"",
                                      "Print \" 1> North (10)\"", "Print \" 2> South (5)\""}));
  EXPECT_EQ(prints[0].state.foreColor, Palette(9));
  EXPECT_EQ(prints[1].state.foreColor, Palette(9));
  // The zero label keeps the axis labels' 11 points.
  EXPECT_EQ(prints[2].state.foreColor, Palette(0));
  EXPECT_EQ(prints[2].state.fontSize, 11);
  // Two characters at 11 points are 22 wide: -25 - 22. In the bar chart the same label is set to 8
  // points and starts at -41.
  EXPECT_EQ(prints[2].state.currentX, -47);
  EXPECT_EQ(prints[3].state.currentX, 565);
  EXPECT_EQ(prints[3].state.currentY, 1339.5f);
}

TEST_F(LineChart, PrintsLegendTextsWithoutBoxesFromX1050) {
  ChartData data = ChartOf({{1000, 10, "North"}, {500, 5, ""}, {200, 2, "East"}}, 10);
  Draw(data);
  EXPECT_TRUE(window.Only({"LineBox"}).empty());
  ExpectLegendRow(window, " 1> North (10)", 1050, 1060);
  // An empty label after the first keeps its row and number, leaving two spaces before the amount.
  ExpectLegendRow(window, " 2>  (5)", 1050, 980);
  ExpectLegendRow(window, " 3> East (2)", 1050, 900);
}

TEST_F(LineChart, LeavesOutTheLegendWhenTheFirstLabelIsEmpty) {
  ChartData data = ChartOf({{1000, 10, ""}, {500, 5, "South"}}, 10);
  Draw(data);
  // The sign appears in legend rows and in no other text of the chart.
  for (const SurfaceCall& print : window.Prints()) EXPECT_FALSE(print.text.contains('>'));
}

// The font state a draw ends with, which depends on which text came last.
struct LineChartEnding {
  const char* name;
  bool title;
  bool legend;
  ColorCode foreColor;
  float fontSize;
  bool underline;
};

class LineChartEndings : public LineChart, public ::testing::WithParamInterface<LineChartEnding> {
 protected:
  ChartData Data() const {
    ChartData data = ChartOf({{1000, 10, GetParam().legend ? "A" : ""}, {500, 5, "B"}}, 10);
    if (GetParam().title) data.chartTitle = "Title";
    return data;
  }
};

TEST_P(LineChartEndings, LeaveTheFontOfTheLastText) {
  ChartData data = Data();
  Draw(data);
  ExpectFont(window.state, GetParam().foreColor, GetParam().fontSize, GetParam().underline);
}

TEST_P(LineChartEndings, GiveTheResizeDrawsValueLabelsThatFont) {
  ChartData data = Data();
  Draw(data);
  window.Forget();
  Draw(data);
  const SurfaceCall label = window.Prints().front();
  // Of the font left behind, just the size reaches the next draw: after a title the value labels
  // are 14 points, but black and without the underline.
  ExpectFont(label.state, Palette(0), GetParam().fontSize, false);
  // The draw leaves the fill colour alone, so the markers of the second draw still have the
  // surface's initial one.
  EXPECT_EQ(window.Only({"Circle"}).front().state.fillColor, Palette(0));
}

// The legend is printed last, so with one present its 9 points win over the title. Without it the
// title's underlined 14 points remain, and with neither the zero label's black at 11 points.
INSTANTIATE_TEST_SUITE_P(
    Charts, LineChartEndings,
    ::testing::Values(LineChartEnding{"AfterALegend", true, true, PaletteColor(4), 9, false},
                      LineChartEnding{"AfterATitleWithoutLegend", true, false, PaletteColor(9), 14, true},
                      LineChartEnding{"WithNeither", false, false, PaletteColor(0), 11, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelmora::test
