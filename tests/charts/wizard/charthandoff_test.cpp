// The hand-off of one grid row's selected numbers to ChartData, and the
// selection check in front of it.
#include "charts/wizard/charthandoff.h"

#include "data/datacontrol.h"
#include "grid/flexgrid.h"
#include "platform/failure.h"
#include "support/failureof.h"
#include "wizardtesting.h"

#include <limits>

namespace pelmora {
namespace {

// Each test works on a filled grid and a bound data control. Bounds() gives DataToGraph access to
// the six graph members themselves, which is why tests can read the stored selection from the
// fixture afterwards.
class HandOff : public test::WizardTest {
 public:
  // Cell (r, c) holds r * 100 + c, so an amount tells which cell it came from: 203 is row 2,
  // column 3. Row 0 carries the labels F1 to F14, and column 0 gets no text.
  HandOff() {
    data.setDatabaseName(QStringLiteral("chart.db"));
    data.setRecordSource(QStringLiteral("t"));
    grid.setRows(4);
    grid.setCols(15);
    for (int c = 1; c < 15; ++c) {
      grid.setTextMatrix(0, c, QStringLiteral("F%1").arg(c));
      for (int r = 1; r < 4; ++r) grid.setTextMatrix(r, c, QString::number(r * 100 + c));
    }
  }

  // Selects from the current cell (row, col) to (rowSel, colSel).
  void Select(int row, int col, int rowSel, int colSel) {
    grid.setRow(row);
    grid.setCol(col);
    grid.setRowSel(rowSel);
    grid.setColSel(colSel);
  }

  void CallDataToGraph() { DataToGraph(grid, data, Bounds()); }
  GraphSelection Bounds() { return {graphCol, graphColSel, graphColSpan, graphRow, graphRowSel, graphRowSpan}; }

  FlexGrid grid;
  DataControl data;
  // Sixteen bits wide, which limits the rows that can be stored to 32767.
  std::int16_t graphCol = 0, graphColSel = 0, graphColSpan = 0, graphRow = 0, graphRowSel = 0, graphRowSpan = 0;
};

// The drag runs from column 5 back to column 2, yet amounts(1) is 202 and amounts(4) is 205.
// Labels count from 0 and amounts from 1, so gridLabels(0) belongs to amounts(1), and amounts(0)
// stays unused.
TEST_F(HandOff, TakesASelectionDraggedFromRightToLeftInLeftToRightOrder) {
  Select(2, 5, 2, 2);
  CallDataToGraph();
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
  EXPECT_FALSE(Chart().handOffRejected);
  EXPECT_EQ(Chart().itemCount, 4);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Chart().amounts(k), 200 + k + 1) << k;
  EXPECT_EQ(Chart().gridLabels(0), "F2");
  EXPECT_EQ(Chart().gridLabels(3), "F5");
  EXPECT_EQ(Chart().amounts(0), 0);
}

// Spans are distances without a sign: rows 3 to 1 give 2, columns 6 to 2 give 4. A span is
// therefore one less than the number of rows or columns selected.
TEST_F(HandOff, StoresTheBoundsOfTheSelectionTested) {
  Select(3, 6, 1, 2);
  CallDataToGraph();
  EXPECT_EQ(graphRow, 3);
  EXPECT_EQ(graphRowSel, 1);
  EXPECT_EQ(graphRowSpan, 2);
  EXPECT_EQ(graphCol, 6);
  EXPECT_EQ(graphColSel, 2);
  EXPECT_EQ(graphColSpan, 4);
}

TEST_F(HandOff, AcceptsTwelveColumns) {
  Select(1, 1, 1, 12);
  CallDataToGraph();
  EXPECT_FALSE(Chart().handOffRejected);
  EXPECT_EQ(Chart().itemCount, 12);
  EXPECT_EQ(Chart().amounts(12), 112);
  EXPECT_EQ(Chart().gridLabels(11), "F12");
}

// The second hand-off writes 201 to 203 and leaves 104 and 105 from the first. Code that reads the
// amounts has to stop at itemCount.
TEST_F(HandOff, AShorterHandOffLeavesTheSlotsBeyondIt) {
  Select(1, 1, 1, 5);
  CallDataToGraph();
  Select(2, 1, 2, 3);
  CallDataToGraph();
  EXPECT_EQ(Chart().itemCount, 3);
  EXPECT_EQ(Chart().amounts(3), 203);
  EXPECT_EQ(Chart().amounts(4), 104);
  EXPECT_EQ(Chart().amounts(5), 105);
  EXPECT_EQ(Chart().gridLabels(4), "F5");
}

// The flag and count are preset to values a hand-off would change, so a write to either would
// show. The selection covers two rows, and a graphRowSpan still at 0 proves that the return comes
// before the bounds are stored.
TEST_F(HandOff, DoesNothingWithoutADatabaseOrARecordSource) {
  for (int missing = 0; missing < 2; ++missing) {
    Chart().handOffRejected = true;
    Chart().itemCount = 7;
    DataControl unbound;
    unbound.setDatabaseName(missing == 0 ? QString() : QStringLiteral("chart.db"));
    unbound.setRecordSource(missing == 1 ? QString() : QStringLiteral("t"));
    Select(1, 1, 2, 1);
    DataToGraph(grid, unbound, Bounds());
    EXPECT_TRUE(Chart().handOffRejected);
    EXPECT_EQ(Chart().itemCount, 7);
    EXPECT_EQ(graphRowSpan, 0);
  }
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
}

struct Refusal {
  const char* name;
  int row, col, rowSel, colSel;
  QString cell22, cell23, cell24;  // texts of row 2, columns 2 to 4
  QString message;
  // The number of columns selected, which is stored even when the selection is refused.
  std::int16_t itemCount;
};

class RefusedSelection : public HandOff, public ::testing::WithParamInterface<Refusal> {};

// The accepted hand-off of row 1 puts 101 and F1 in the first slots. After the refusal these must
// still be there although itemCount has changed, so the count says nothing about the amounts while
// handOffRejected is set.
TEST_P(RefusedSelection, TellsTheFirstBrokenRuleAndKeepsTheItems) {
  Select(1, 1, 1, 3);
  CallDataToGraph();
  const Refusal& refusal = GetParam();
  grid.setTextMatrix(2, 2, refusal.cell22);
  grid.setTextMatrix(2, 3, refusal.cell23);
  grid.setTextMatrix(2, 4, refusal.cell24);
  Select(refusal.row, refusal.col, refusal.rowSel, refusal.colSel);
  CallDataToGraph();
  EXPECT_EQ(boxes_.Texts(), QStringList{refusal.message});
  ASSERT_EQ(boxes_.Boxes().size(), 1);
  EXPECT_EQ(boxes_.Boxes()[0].style, kMsgOkOnly);
  EXPECT_EQ(boxes_.Boxes()[0].title, "Strelland");
  EXPECT_TRUE(Chart().handOffRejected);
  EXPECT_EQ(Chart().itemCount, refusal.itemCount);
  EXPECT_EQ(Chart().amounts(1), 101);
  EXPECT_EQ(Chart().gridLabels(0), "F1");
}

const QString kFive = QStringLiteral("5");
const QString kWord = QStringLiteral("many");

// The first case also has too few columns, which shows that the row rule is tested before the
// minimum. Cells are checked from the current cell towards the far end: from column 2 the empty
// cell in column 3 is met first, from column 4 the word is.
const Refusal kRefusals[] = {
    {"TwoRowsOfOneColumn", 1, 2, 2, 2, kFive, kFive, kFive, "You must select only one row.", 1},
    {"SelectionIntoTheFixedColumn", 2, 3, 2, 0, kFive, kFive, kFive, "Select leastways two numeric columns.", 4},
    {"OneColumn", 2, 3, 2, 3, kFive, kFive, kFive, "Minimum of columns must be 2", 1},
    {"ThirteenColumns", 2, 1, 2, 13, kFive, kFive, kFive, "Maximum of columns must be 12", 13},
    {"EmptyCellMetFirstFromTheLeft", 2, 2, 2, 4, kFive, QString(), kWord, "You must fill empty cell with Zero.", 3},
    {"WordMetFirstFromTheRight", 2, 4, 2, 2, kFive, QString(), kWord, "You must select Numeric data.", 3},
    {"BlanksAreNotEmpty", 2, 2, 2, 4, kFive, QStringLiteral("   "), kFive, "You must select Numeric data.", 3},
};

INSTANTIATE_TEST_SUITE_P(Rules, RefusedSelection, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// A selection over two rows sets the flag, and the valid one after it has to reset it.
TEST_F(HandOff, ClearsAnEarlierRefusal) {
  Select(1, 1, 2, 1);
  CallDataToGraph();
  ASSERT_TRUE(Chart().handOffRejected);
  Select(1, 1, 1, 2);
  CallDataToGraph();
  EXPECT_FALSE(Chart().handOffRejected);
}

// Only the far end of the selection is put in column 0, and that is enough for a refusal.
TEST_F(HandOff, RightAfterARecordMoveTheSelectionReachesColumnZero) {
  grid.setRow(2);
  grid.setColSel(0);
  CallDataToGraph();
  EXPECT_EQ(boxes_.Texts(), QStringList{"Select leastways two numeric columns."});
}

// The column rule looks at the far end of the selection, not at its anchor, so starting in column
// 0 passes. That column then counts as an item: its text "2" becomes amounts(1), and the first
// data column moves to amounts(2). It needs a number here, as an empty cell would be refused.
TEST_F(HandOff, ASelectionAnchoredInColumnZeroHandsOverTheRowNumber) {
  grid.setTextMatrix(2, 0, QStringLiteral("2"));
  Select(2, 0, 2, 2);
  CallDataToGraph();
  EXPECT_FALSE(Chart().handOffRejected);
  EXPECT_EQ(Chart().itemCount, 3);
  EXPECT_EQ(Chart().amounts(1), 2);
  EXPECT_EQ(Chart().amounts(2), 201);
}

struct CellValue {
  const char* name;
  const char* locale;
  QString text;
  float amount;
};

class HandedOverValue : public HandOff, public ::testing::WithParamInterface<CellValue> {};

// The numeric check follows the locale, but the conversion knows only the point. In German "2,5"
// passes as a number, and reading then stops at the comma and yields 2.
TEST_P(HandedOverValue, IsTheLeadingNumberReadWithAPoint) {
  test::ScopedLocale locale{QLocale(QString::fromLatin1(GetParam().locale))};
  grid.setTextMatrix(1, 2, GetParam().text);
  Select(1, 1, 1, 2);
  CallDataToGraph();
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(',').toStdString();
  EXPECT_EQ(Chart().amounts(2), GetParam().amount);
}

// 16777217 is 2^24 + 1, which a float cannot hold, so it becomes 16777216. 1e39 lies above the
// largest float, about 3.4e38, and is held at that maximum instead of turning into infinity.
const CellValue kValues[] = {
    {"DecimalCommaPassesAndGivesTheWholePart", "de_DE", QStringLiteral("2,5"), 2},
    {"ThousandsCommaPassesAndGivesTheFirstGroup", "en_US", QStringLiteral("1,000"), 1},
    {"DecimalPoint", "en_US", QStringLiteral("12.5"), 12.5f},
    {"NegativeWithBlanks", "en_US", QStringLiteral(" -3 "), -3},
    {"MoreDigitsThanAFloatHolds", "en_US", QStringLiteral("16777217"), 16777216.0f},
    {"BeyondTheFloatRange", "en_US", QStringLiteral("1e39"), std::numeric_limits<float>::max()},
};

INSTANTIATE_TEST_SUITE_P(Locales, HandedOverValue, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(info.param.name); });

// Row 33000 does not fit the 16-bit bounds. The refused thirteen columns leave the flag set and
// the count at 13; afterwards the flag is down and the count unchanged, so the flag is cleared
// before the bounds are stored, and the items are counted after that.
TEST_F(HandOff, ARowBeyondSixteenBitsFailsWithOverflowBeforeAnyRule) {
  Select(1, 1, 1, 13);
  CallDataToGraph();
  ASSERT_EQ(Chart().itemCount, 13);
  // Drops the message of the first refusal, so that the check below sees only boxes from the
  // second call.
  boxes_.Clear();
  grid.setRows(40000);
  Select(33000, 1, 33000, 2);
  EXPECT_EQ(test::FailureOf([&] { CallDataToGraph(); }), kOverflow) << "no failure";
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
  EXPECT_FALSE(Chart().handOffRejected);
  EXPECT_EQ(Chart().itemCount, 13);
}

}  // namespace
}  // namespace pelmora
