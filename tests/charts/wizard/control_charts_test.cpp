// The control's chart methods: the hand-off of its grid's selection and the
// wizard, shared by every instance through ChartData.
#include "control/pelmora.h"

#include "data/datacontrol.h"
#include "grid/flexgrid.h"
#include "platform/failure.h"
#include "support/decimalcommalocale.h"
#include "support/tempdir.h"
#include "wizardtesting.h"

namespace pelmora {
namespace {

using test::ClickButton;
using test::PickType;

// Two controls are bound to the same table, so a test can hand off from one and draw from the
// other.
class ControlCharts : public test::WizardTest {
 public:
  ControlCharts() {
    // In the grid, column 1 is id, so north to west are columns 2 to 5, and row 1 is the record
    // with id 1.
    database = dir.MakeSqlite(QStringLiteral("sales.db"),
                              QStringLiteral("CREATE TABLE sales(id INTEGER PRIMARY KEY, north REAL, south REAL, "
                                             "east REAL, west REAL);"
                                             "INSERT INTO sales VALUES (1, 5, 2.5, 7, 1), (2, 4, 8, 6, 3);"));
    for (Pelmora* control : {&first, &second}) Open(*control);
  }

  void Open(Pelmora& control) {
    control.setDatabaseName(database);
    control.setRecordSource(QStringLiteral("sales"));
    control.Refresh();
  }

  // Selects the cells from col to colSel within one row.
  static void Select(Pelmora& control, int row, int col, int colSel) {
    control.Grid().setRow(row);
    control.Grid().setCol(col);
    control.Grid().setColSel(colSel);
  }

  // Declared before the controls, so it is destroyed after them.
  test::TempDir dir;
  QString database;
  Pelmora first;
  Pelmora second;
};

// Amounts count from one but field names from zero: amounts(1) belongs to gridLabels(0).
TEST_F(ControlCharts, HandsTheSelectedCellsOfARowWithTheirFieldNames) {
  Select(first, 1, 2, 4);
  first.DataToGraph();
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
  EXPECT_EQ(Chart().itemCount, 3);
  EXPECT_EQ(Chart().amounts(1), 5);
  EXPECT_EQ(Chart().amounts(2), 2.5f);
  EXPECT_EQ(Chart().amounts(3), 7);
  EXPECT_EQ(Chart().gridLabels(0), "north");
  EXPECT_EQ(Chart().gridLabels(2), "east");
}

using ControlChartsUnderADecimalComma = test::DecimalCommaLocale<ControlCharts>;

TEST_F(ControlChartsUnderADecimalComma, ReadsEachCellWithAPointAsTheDecimalSeparator) {
  // The cell text has a point although the default locale writes a comma. 1505.25 is exact as a
  // float, so plain equality holds.
  first.Grid().setTextMatrix(1, 2, QStringLiteral("1505.25"));
  Select(first, 1, 2, 3);
  first.DataToGraph();
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
  EXPECT_EQ(Chart().amounts(1), 1505.25f);
  EXPECT_EQ(Chart().amounts(2), 2.5f);
}

// Row 2 holds 4 and 8 in these columns, so the maximum is 8 and 4 scales to 500.
TEST_F(ControlCharts, TheSecondInstanceChartsTheFirstOnesHandOff) {
  Select(first, 2, 2, 3);
  first.DataToGraph();
  Expect({PickType(0), ClickButton("cmdOK")});
  second.DrawGraph();
  EXPECT_EQ(ChartWindowLaunches(), 1);
  EXPECT_EQ(Chart().maxAmount, 8);
  EXPECT_FLOAT_EQ(Chart().scaledValues(1), 500);
}

// The second control selects a single column, which is refused, and that refusal overrides the
// first control's accepted hand-off.
TEST_F(ControlCharts, ARefusalOnEitherInstanceStopsTheWizardOnBoth) {
  Select(first, 1, 2, 3);
  first.DataToGraph();
  Select(second, 1, 2, 2);
  second.DataToGraph();
  EXPECT_EQ(boxes_.Texts(), QStringList{"Minimum of columns must be 2"});
  first.DrawGraph();
  second.DrawGraph();
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ControlCharts, RightAfterARecordMoveTheHandOffAsksForColumns) {
  first.MoveNext();
  first.DataToGraph();
  EXPECT_EQ(boxes_.Texts(), QStringList{"Select leastways two numeric columns."});
}

TEST_F(ControlCharts, AnUnboundControlDoesNothing) {
  Pelmora unbound;
  // The flag starts true to show that an unbound DataToGraph leaves it alone. It is then cleared,
  // so that it is not what keeps DrawGraph from showing a dialog.
  Chart().handOffRejected = true;
  unbound.DataToGraph();
  EXPECT_TRUE(Chart().handOffRejected);
  Chart().handOffRejected = false;
  unbound.DrawGraph();
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
}

// Columns 1 to 13 make 13 items, one more than a chart takes, and the refusal leaves that count
// behind. Row 33000 is above 32767, the largest signed 16-bit value, and the hand-off fails with
// an overflow that leaves handOffRejected false. Only the count of 13 is then left to stop the
// wizard.
TEST_F(ControlCharts, AnOverflowAfterARefusedCountShowsNoWizard) {
  first.Grid().setCols(14);
  Select(first, 1, 1, 13);
  first.DataToGraph();
  ASSERT_EQ(Chart().itemCount, 13);
  first.Grid().setRows(40000);
  Select(first, 33000, 1, 2);
  first.DataToGraph();
  EXPECT_EQ(first.LastErrorNumber(), kOverflow);
  EXPECT_FALSE(Chart().handOffRejected);
  first.DrawGraph();
  EXPECT_TRUE(Shown().isEmpty());
}

}  // namespace
}  // namespace pelmora
