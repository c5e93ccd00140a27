// The bar chart: bars between ticks, its legend of boxes, title, axis-label
// colours, zero label, and the state it leaves for the next draw.
#include "charts/renderers/chartrenderers.h"
#include "charts/renderers/charttesting.h"
#include "charts/renderers/recordingsurface.h"

#include <gtest/gtest.h>

namespace pelmora::test {
namespace {

class BarChart : public ::testing::Test {
 protected:
  void Draw(ChartData& data) { DrawBarChart(window, data); }
  // Bars and legend boxes are both LineBox calls and come in that order, so with n items the
  // legend starts at index n.
  std::vector<SurfaceCall> Boxes() const { return window.Only({"LineBox"}); }
  RecordingSurface window;
};

// The calls from the first tick on, count of them.
std::vector<std::string> FromFirstTick(const RecordingSurface& window, std::size_t count) {
  const std::vector<std::string> trace = RecordingSurface::Trace(window.Drawn());
  auto first = std::find(trace.begin(), trace.end(), "Line 100 -5 100 15 0");
  // A short trace is returned as it is, and a missing first tick gives an empty list, so the
  // caller's comparison fails instead of reading past the end.
  if (std::distance(first, trace.end()) < std::ptrdiff_t(count)) return {first, trace.end()};
  return {first, first + std::ptrdiff_t(count)};
}

// Four items share the 800 units from x 100 to 900, so ticks stand 200 apart and the nine calls
// are five ticks with four bars between them. Bars start at y 5 rather than on the axis: a value
// of 0 still gives a box from 5 down to 0, and -400 reaches below the axis.
TEST_F(BarChart, StandsEachBarBetweenNeighbouringTicksFromY5ToItsValue) {
  ChartData data = ChartOf({{1000, 10, "A"}, {500, 5, "B"}, {0, 0, "C"}, {-400, -4, "D"}}, 10);
  Draw(data);
  EXPECT_EQ(FromFirstTick(window, 9),
            (std::vector<std::string>{"Line 100 -5 100 15 0", "LineBox 100 5 300 1000", "Line 300 -5 300 15 0",
                                      "LineBox 300 5 500 500", "Line 500 -5 500 15 0", "LineBox 500 5 700 0",
                                      "Line 700 -5 700 15 0", "LineBox 700 5 900 -400", "Line 900 -5 900 15 0"}));
}

TEST_F(BarChart, FillsBarsSolidAndOutlinesThemInTheForeColourInForce) {
  window.state.foreColor = Palette(13);
  // The empty first label suppresses the legend, so both boxes are bars. A second legend box would
  // be outlined in palette colour 4 and fail the check below.
  ChartData data = ChartOf({{1000, 10, ""}, {500, 5, ""}}, 10);
  Draw(data);
  for (const SurfaceCall& box : Boxes()) {
    EXPECT_EQ(box.state.fillStyle, 0);
    EXPECT_EQ(box.state.drawStyle, 0);
    EXPECT_EQ(box.state.foreColor, Palette(13));
  }
}

TEST_F(BarChart, AdvancesTicksByAThirdOfTheAxisInFloats) {
  ChartData data = ChartOf({{100, 1, ""}, {200, 2, ""}, {300, 3, ""}}, 3);
  Draw(data);
  // Ticks are told from the other lines by their start at y -5; the axes start at 0 and the grid
  // lines at 200 to 1000.
  std::vector<float> ticks;
  for (const SurfaceCall& line : window.Only({"Line"}))
    if (line.args[1] == -5) ticks.push_back(float(line.args[0]));
  ASSERT_EQ(ticks.size(), 4u);
  // The step is 800 / 3, about 266.67, which puts the inner ticks near 366.67 and 633.33.
  // EXPECT_FLOAT_EQ leaves room for the rounding of repeated additions.
  EXPECT_FLOAT_EQ(ticks[1], 100 + 800.0f / 3);
  EXPECT_FLOAT_EQ(ticks[2], 100 + 1600.0f / 3);
  EXPECT_FLOAT_EQ(ticks[3], 900);
}

TEST_F(BarChart, ColoursItemsFromBlueRoundThePalette) {
  // Item i, counted from 0, takes colour (9 + i) modulo 16: item 6 gets 15, item 7 wraps to 0 and
  // item 11 ends at 4.
  const int expected[12] = {9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4};
  ChartData data = TwelveItems();
  Draw(data);
  const std::vector<SurfaceCall> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 24u);  // twelve bars, then twelve legend boxes
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(boxes[std::size_t(i)].state.fillColor, Palette(expected[i])) << "bar " << i + 1;
    EXPECT_EQ(boxes[std::size_t(i + 12)].state.fillColor, Palette(expected[i])) << "legend box " << i + 1;
  }
}

TEST_F(BarChart, PrintsLegendRowsBesideTheirBoxesEightyApart) {
  window.state.foreColor = Palette(2);
  // The third label is empty but its row is still printed, with two spaces before the amount,
  // because the first label alone decides whether there is a legend.
  ChartData data = ChartOf({{1000, 5, "North"}, {500, 2.5, "South"}, {1000, 7, ""}}, 7);
  Draw(data);
  const std::vector<SurfaceCall> boxes = Boxes();
  EXPECT_EQ(RecordingSurface::Trace({boxes.begin() + 3, boxes.end()}),
            (std::vector<std::string>{"LineBox 1070 1000 1120 1050", "LineBox 1070 920 1120 970",
                                      "LineBox 1070 840 1120 890"}));
  // The first box keeps the bars' outline colour, the later ones the text colour.
  EXPECT_EQ(boxes[3].state.foreColor, Palette(2));
  EXPECT_EQ(boxes[4].state.foreColor, Palette(4));
  // A row's text starts at its box's right edge, x 1120, with its top 10 above the box's top: 1060
  // against 1050.
  ExpectLegendRow(window, " North (5)", 1120, 1060);
  ExpectLegendRow(window, " South (2.5)", 1120, 980);
  ExpectLegendRow(window, "  (7)", 1120, 900);
}

TEST_F(BarChart, PutsTheTwelfthLegendBoxFromY120To170) {
  ChartData data = TwelveItems();
  Draw(data);
  // Eleven steps of 80 down from the first box's 1000 give 1000 - 880 = 120, and each box is 50
  // high.
  EXPECT_EQ(RecordingSurface::Trace({Boxes().back()}), std::vector<std::string>{"LineBox 1070 120 1120 170"});
}

TEST_F(BarChart, LeavesOutTheWholeLegendWhenTheFirstLabelIsEmpty) {
  ChartData data = ChartOf({{1000, 5, ""}, {500, 2.5, "South"}}, 5);
  Draw(data);
  // Two boxes are the two bars alone; the second item's label does not bring the legend back.
  EXPECT_EQ(Boxes().size(), 2u);
  for (const SurfaceCall& print : window.Prints()) EXPECT_FALSE(print.text.contains('(')) << print.text.toStdString();
}

TEST_F(BarChart, CentresTheTitleOnX600HalfALineBelowY1350) {
  ChartData data = ChartOf({{1000, 5, "A"}, {500, 2.5, "B"}}, 5);
  data.chartTitle = "Sales";
  Draw(data);
  // 5 characters at 14 points: 70 wide, -21 high under this scale.
  const SurfaceCall title = window.PrintOf("Sales");
  // Half the width left of the centre: 600 - 70 / 2.
  EXPECT_EQ(title.state.currentX, 565);
  // 1350 + (-21) / 2, kept unrounded. The text height is negative because y grows upwards in this
  // scale.
  EXPECT_EQ(title.state.currentY, 1339.5f);
  ExpectFont(title.state, Palette(9), 14, true);
}

TEST_F(BarChart, DrawsNoEmptyTitle) {
  ChartData data = ChartOf({{1000, 5, "A"}, {500, 2.5, "B"}}, 5);
  Draw(data);
  // The size identifies the title here: value labels print at 8.25 points, axis labels at 11,
  // legend rows at 9 and the zero label at 8. Empty axis labels, by contrast, are printed.
  for (const SurfaceCall& print : window.Prints()) EXPECT_NE(print.state.fontSize, 14);
}

// One combination of title and legend, with the colour the axis labels inherit from it. The bar
// chart sets no colour of its own for them.
struct AxisLabelColour {
  // Becomes the suffix of the test's name, so googletest needs it unique and made of letters and
  // digits.
  const char* name;
  bool title;
  bool legend;
  ColorCode colour;
};

class BarChartAxisLabels : public BarChart, public ::testing::WithParamInterface<AxisLabelColour> {};

TEST_P(BarChartAxisLabels, TakeTheColourTheEarlierStepsLeft) {
  // Neither the title (9) nor the legend text (4) uses this colour, so finding it on the labels
  // proves that no earlier step changed it.
  window.state.foreColor = Palette(13);
  ChartData data = ChartOf({{1000, 5, GetParam().legend ? "A" : ""}, {500, 2.5, "B"}}, 5);
  if (GetParam().title) data.chartTitle = "Title";
  data.horizontalLabel = "Years";
  data.verticalLabel = "Dollars";
  Draw(data);
  EXPECT_EQ(window.PrintOf("Years").state.foreColor, GetParam().colour);
  EXPECT_EQ(window.PrintOf("Dollars").state.foreColor, GetParam().colour);
}

// With both present the result is the title's 9, not the legend's 4, which shows that the title is
// printed after the legend and before the axis labels. Swapping those steps would change the first
// case.
INSTANTIATE_TEST_SUITE_P(
    Charts, BarChartAxisLabels,
    ::testing::Values(AxisLabelColour{"AfterATitleAndALegend", true, true, PaletteColor(9)},
                      AxisLabelColour{"AfterATitle", true, false, PaletteColor(9)},
                      AxisLabelColour{"AfterALegend", false, true, PaletteColor(4)},
                      AxisLabelColour{"InForceWithNeither", false, false, PaletteColor(13)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarChart, PrintsTheZeroLabelInBlackAt8Points) {
  window.state.foreColor = Palette(13);
  ChartData data = ChartOf({{1000, 5, "A"}, {500, 2.5, "B"}}, 5);
  data.chartTitle = "Title";
  Draw(data);
  // " 0" at 8 points is 16 wide.
  const SurfaceCall zero = window.Prints().back();
  // Even with a title and a legend, the zero label is the last text the bar chart prints.
  EXPECT_EQ(zero.text, " 0");
  // The label ends at x -25, so it starts at -25 - 16.
  EXPECT_EQ(zero.state.currentX, -41);
  EXPECT_EQ(zero.state.currentY, 25);
  ExpectFont(zero.state, Palette(0), 8, false);
}

TEST_F(BarChart, TakesTheValueLabelsFontAndColourFromBefore) {
  window.state.foreColor = Palette(12);
  window.state.fontSize = 10;
  window.state.fontUnderline = true;
  ChartData data = ChartOf({{1000, 5, "A"}, {500, 2.5, "B"}}, 5);
  Draw(data);
  // The first text is the label of the lowest grid line, printed before the draw sets any font or
  // colour. The line chart differs: it takes over the size alone.
  const SurfaceCall label = window.Prints().front();
  ExpectFont(label.state, Palette(12), 10, true);
}

TEST_F(BarChart, LeavesBlack8PointsAndTheLastLegendBoxFill) {
  ChartData data = ChartOf({{1000, 5, "A"}, {500, 2.5, "B"}, {300, 1.5, "C"}}, 5);
  data.chartTitle = "Title";
  Draw(data);
  ExpectFont(window.state, Palette(0), 8, false);
  // The third item's colour, 9 + 2. The font checked above is the zero label's, as that is printed
  // last.
  EXPECT_EQ(window.state.fillColor, Palette(11));
}

TEST_F(BarChart, LeavesTheLastBarFillWithoutALegend) {
  ChartData data = ChartOf({{1000, 5, ""}, {500, 2.5, "B"}}, 5);
  Draw(data);
  // The second bar's colour, 9 + 1; no legend box follows to set another.
  EXPECT_EQ(window.state.fillColor, Palette(10));
}

TEST_F(BarChart, OpensWithBlack8PointValueLabelsAfterTheLoadDraw) {
  window.state.fontUnderline = true;
  ChartData data = ChartOf({{1000, 5, "A"}, {500, 2.5, "B"}}, 5);
  data.chartTitle = "Title";
  Draw(data);
  // Drops the recorded calls but keeps the state, so the second draw starts from what the first
  // one left and the first print found below belongs to it.
  window.Forget();
  Draw(data);
  const SurfaceCall label = window.Prints().front();
  ExpectFont(label.state, Palette(0), 8, false);
}

TEST_F(BarChart, KeepsItsMeasurementsInTheWorkingFields) {
  ChartData data = ChartOf({{1000, 5, "A"}, {500, 2.5, "B"}}, 5);
  data.chartTitle = "Sales";
  data.verticalLabel = "abc";
  Draw(data);
  // Half the title's height of -21.
  EXPECT_EQ(data.textOffsetY, -10.5);
  // Three characters at 11 points.
  EXPECT_EQ(data.textOffsetX, 33);  // the vertical label, measured last
}

}  // namespace
}  // namespace pelmora::test
