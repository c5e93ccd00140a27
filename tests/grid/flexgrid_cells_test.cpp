/*
 * Exercises a grid's texts, failure numbers, refills from records and sorting through its public
 * calls. The grids come from MakeGrid with each cell holding its own "row,col" as text, so a cell
 * that moved can be told by what it says. Row 0 is fixed in them and stays out of sorting and
 * removal. The failure and sort suites run one body over a table of cases, and an EventLog catches
 * what is raised after it is attached.
 */
#include "grid/gridtesting.h"

#include <gtest/gtest.h>
#include <string_view>

namespace pelmora {
namespace {

using test::EventLog;
using test::FailureOf;
using test::MakeGrid;

TEST(FlexGridCells, GrowingAndShrinkingKeepsTheOtherTexts) {
  auto grid = MakeGrid(3, 3);
  grid->setRows(5);
  grid->setCols(4);
  EXPECT_EQ(grid->TextMatrix(2, 2), "2,2");
  EXPECT_EQ(grid->TextMatrix(4, 3), "");
  grid->setRows(2);
  grid->setCols(2);
  EXPECT_EQ(grid->Rows(), 2);
  EXPECT_EQ(grid->Cols(), 2);
  EXPECT_EQ(grid->TextMatrix(1, 1), "1,1");
  // Row 2 held "2,1" before it was dropped, so the old text would show here if shrinking merely
  // hid the row.
  grid->setRows(3);
  EXPECT_EQ(grid->TextMatrix(2, 1), "") << "a dropped row comes back empty";
}

TEST(FlexGridCells, TextIsTheCurrentCell) {
  auto grid = MakeGrid(3, 3);
  grid->setRow(2);
  grid->setCol(0);
  EXPECT_EQ(grid->Text(), "2,0");
  grid->setText(QStringLiteral("Zoë"));
  EXPECT_EQ(grid->TextMatrix(2, 0), QStringLiteral("Zoë"));
}

TEST(FlexGridCells, RemoveItemMovesTheRowsBelowUp) {
  auto grid = MakeGrid(5, 2);
  grid->RemoveItem(2);
  EXPECT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->TextMatrix(2, 1), "3,1");
  EXPECT_EQ(grid->TextMatrix(3, 1), "4,1");
}

// Builds the text in the caller's buffer and returns a view of it, so the result lasts only until
// the buffer is reused. There is no terminating zero; the length of 2 ends the text. A single
// digit is written, which limits it to rows 0 to 9: row 2 gives "r2".
std::string_view RowMark(std::int32_t row, char* buffer) {
  buffer[0] = 'r';
  buffer[1] = static_cast<char>('0' + row);
  return {buffer, 2};
}

TEST(FlexGridCells, ColumnTextsWriteTheRowsGivenAndNoOthers) {
  auto grid = MakeGrid(5, 3);
  // The arguments are the column, then the first and last row, both included: rows 2 and 3 of
  // column 1 are written.
  grid->setColumnTexts(1, 2, 3, &RowMark);
  EXPECT_EQ(grid->TextMatrix(1, 1), "1,1");
  EXPECT_EQ(grid->TextMatrix(2, 1), "r2");
  EXPECT_EQ(grid->TextMatrix(3, 1), "r3");
  EXPECT_EQ(grid->TextMatrix(4, 1), "4,1");
  EXPECT_EQ(grid->TextMatrix(2, 2), "2,2");
  grid->setColumnTexts(1, 3, 2, &RowMark);  // an empty range writes nothing
  EXPECT_EQ(grid->TextMatrix(3, 1), "r3");
}

// One call that must fail, with the failure number it must give. The name becomes part of the
// test's name, so it may hold only letters and digits and must be unique in the suite.
struct FailureCase {
  const char* name;
  int number;
  std::function<void(FlexGrid&)> call;
};

class FlexGridFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(FlexGridFailure, FailsWithItsNumberAndChangesNothing) {
  auto grid = MakeGrid(3, 3);
  // Moves the current cell off its starting row, so that a failing call which put it back to the
  // start would show in the snapshot.
  grid->setRow(2);
  // Flattens ten properties and the nine cell texts into one list of strings. A call that fails
  // halfway, after changing some of them, then makes the two lists differ.
  const auto snapshot = [&] {
    QStringList state{QString::number(grid->Rows()), QString::number(grid->Cols()),
                      QString::number(grid->FixedRows()), QString::number(grid->Row()),
                      QString::number(grid->Col()), QString::number(grid->TopRow()),
                      QString::number(grid->ColWidth(1)), QString::number(grid->BackColor()),
                      QString::number(grid->GridLines()), QString::number(grid->ColAlignment(1))};
    for (int r = 0; r < grid->Rows(); ++r)
      for (int c = 0; c < grid->Cols(); ++c) state << grid->TextMatrix(r, c);
    return state;
  };
  const QStringList before = snapshot();
  // Attached after setRow, because the events of the setup would otherwise be in the log and the
  // check for an empty one would fail.
  EventLog log(*grid);
  EXPECT_EQ(FailureOf([&] { GetParam().call(*grid); }), GetParam().number);
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(log.entries.isEmpty());
}

// The cases run on a 3 by 3 grid with one fixed row. An index outside the grid gives 9 and a
// refused property value gives 380. RemoveItem can fail in two ways: row 0 exists but is fixed,
// which gives 30015, while row 7 does not exist, which gives 9. setRows(1) is refused because it
// would leave nothing below the fixed row.
INSTANTIATE_TEST_SUITE_P(
    BadIndexOrValue, FlexGridFailure,
    testing::Values(
        FailureCase{"TextMatrixRowOutOfRange", 9, [](FlexGrid& g) { g.TextMatrix(3, 0); }},
        FailureCase{"TextMatrixNegativeCol", 9, [](FlexGrid& g) { g.setTextMatrix(0, -1, "x"); }},
        FailureCase{"ColumnTextsPastTheLastRow", 9, [](FlexGrid& g) { g.setColumnTexts(0, 1, 3, &RowMark); }},
        FailureCase{"ColumnTextsOutsideTheColumns", 9, [](FlexGrid& g) { g.setColumnTexts(3, 1, 2, &RowMark); }},
        FailureCase{"RowPastTheEnd", 9, [](FlexGrid& g) { g.setRow(3); }},
        FailureCase{"ColSelNegative", 9, [](FlexGrid& g) { g.setColSel(-1); }},
        FailureCase{"TopRowOnAFixedRow", 9, [](FlexGrid& g) { g.setTopRow(0); }},
        FailureCase{"RowsNotAboveFixedRows", 380, [](FlexGrid& g) { g.setRows(1); }},
        FailureCase{"ColsNegative", 380, [](FlexGrid& g) { g.setCols(-4); }},
        FailureCase{"FixedRowsAllRows", 380, [](FlexGrid& g) { g.setFixedRows(3); }},
        FailureCase{"NegativeColWidth", 380, [](FlexGrid& g) { g.setColWidth(1, -5); }},
        FailureCase{"ColourNamingNoColour", 380, [](FlexGrid& g) { g.setBackColor(0x01000000); }},
        FailureCase{"UnknownSystemColour", 380, [](FlexGrid& g) { g.setGridColor(0x80000040); }},
        FailureCase{"FocusRectStyle", 380, [](FlexGrid& g) { g.setFocusRect(3); }},
        FailureCase{"GridLinesStyle", 380, [](FlexGrid& g) { g.setGridLines(4); }},
        FailureCase{"ScrollBarsStyle", 380, [](FlexGrid& g) { g.setScrollBars(-1); }},
        FailureCase{"Alignment", 380, [](FlexGrid& g) { g.setColAlignment(1, 10); }},
        FailureCase{"SortOrder", 380, [](FlexGrid& g) { g.setSort(10); }},
        FailureCase{"NegativeHeight", 380, [](FlexGrid& g) { g.setHeight(-1); }},
        FailureCase{"RemoveAFixedRow", 30015, [](FlexGrid& g) { g.RemoveItem(0); }},
        FailureCase{"RemoveItemOutOfRange", 9, [](FlexGrid& g) { g.RemoveItem(7); }}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(FlexGridCells, RemovingTheLastNonFixedRowFails) {
  auto grid = MakeGrid(2, 2);
  try {
    grid->RemoveItem(1);
    // FAIL returns from the test at once, so a call that wrongly succeeds is reported here and the
    // checks below are not reached.
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Number(), 30015);
    EXPECT_EQ(failure.Description(), "Cannot remove last non-fixed row");
  }
  EXPECT_EQ(grid->Rows(), 2);
  EXPECT_EQ(grid->TextMatrix(1, 1), "1,1");
}

// Runs a whole refill in the order the grid needs: the field names and the record count first,
// then one AppendRecord for each record, then EndRefill. The record passes as a pointer and a
// count of views, so the characters must stay alive during the call; the tests use literals. With
// no records, EndRefill directly follows BeginRefill.
void Refill(FlexGrid& grid, const QStringList& names, const std::vector<std::vector<std::string_view>>& records) {
  grid.BeginRefill(names, static_cast<std::int64_t>(records.size()));
  for (const auto& record : records) grid.AppendRecord(record.data(), static_cast<int>(record.size()));
  grid.EndRefill();
}

TEST(FlexGridBinding, RefillPutsNamesInRowZeroAndLeavesColumnZeroEmpty) {
  auto grid = MakeGrid(6, 5);
  // Cell (4, 3) will lie outside the refilled grid of 4 rows and 3 columns, so the current cell
  // has to move back to (1, 1).
  grid->setRow(4);
  grid->setCol(3);
  EventLog log(*grid);
  Refill(*grid, {"Name", "Città"}, {{"Ann", "Köln"}, {"Bo", ""}, {"Cy", "Oslo"}});
  // Three records and the row of names make 4 rows; two fields and the empty column 0 make 3
  // columns.
  EXPECT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->Cols(), 3);
  EXPECT_EQ(grid->TextMatrix(0, 1), "Name");
  EXPECT_EQ(grid->TextMatrix(0, 2), QStringLiteral("Città"));
  EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("Köln"));
  EXPECT_EQ(grid->TextMatrix(3, 1), "Cy");
  for (int r = 0; r < 4; ++r) EXPECT_EQ(grid->TextMatrix(r, 0), "");
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->TopRow(), 1);
  EXPECT_EQ(log.Names(), (QStringList{"RowColChange", "EnterCell", "SelChange"}));
}

TEST(FlexGridBinding, AnEmptySetKeepsOneBlankDataRow) {
  auto grid = MakeGrid(6, 5);
  Refill(*grid, {"A", "B"}, {});
  EXPECT_EQ(grid->Rows(), 2);
  EXPECT_EQ(grid->TextMatrix(1, 1), "");
  EXPECT_EQ(grid->TextMatrix(0, 2), "B");
}

// Lists the record position behind each row, from row 0 on. A row that shows no record, such as
// the row of names, gives -1.
std::vector<std::int32_t> BoundRecords(const FlexGrid& grid) {
  std::vector<std::int32_t> links;
  for (int r = 0; r < grid.Rows(); ++r) links.push_back(grid.BoundRecord(r));
  return links;
}

TEST(FlexGridBinding, EachRowKeepsTheRecordItWasFilledWithWhereverItMoves) {
  auto grid = MakeGrid(3, 3);
  Refill(*grid, {"Name"}, {{"c"}, {"a"}, {"d"}, {"b"}});
  EXPECT_EQ(BoundRecords(*grid), (std::vector<std::int32_t>{-1, 0, 1, 2, 3}));
  grid->setRows(6);  // a row added since shows no record
  // Row 3 holds "d", record 2. Its link goes with it, and the row of record 3 moves up into its
  // place.
  grid->RemoveItem(3);
  EXPECT_EQ(BoundRecords(*grid), (std::vector<std::int32_t>{-1, 0, 1, 3, -1}));
  // Rows 1 to 3 now hold "c", "a" and "b" from records 0, 1 and 3. Sorted they read "a", "b", "c",
  // so the links become 1, 3, 0. The blank row 4 is outside the selection and stays last.
  grid->setRow(1);
  grid->setCol(1);
  grid->setRowSel(3);
  grid->setSort(FlexGrid::flexSortStringAscending);
  EXPECT_EQ(grid->TextMatrix(1, 1), "a");
  EXPECT_EQ(BoundRecords(*grid), (std::vector<std::int32_t>{-1, 1, 3, 0, -1}));
  EXPECT_EQ(grid->RowOfBoundRecord(0), 3);
  EXPECT_EQ(grid->RowOfBoundRecord(2), -1);
  // Row 1 showed record 1 and stays in the grid with -1. Record 3 becomes 2, and record 0, which
  // lies before the deleted one, keeps its position.
  grid->BoundRecordDeleted(1);  // the records after it move up one position
  EXPECT_EQ(BoundRecords(*grid), (std::vector<std::int32_t>{-1, -1, 2, 0, -1}));
  Refill(*grid, {"Name"}, {});
  EXPECT_EQ(BoundRecords(*grid), (std::vector<std::int32_t>{-1, -1}));
}

// With no fields only column 0 is left, so the current column must be 0 instead of the usual 1.
TEST(FlexGridBinding, NoFieldLeavesColumnZeroCurrent) {
  auto grid = MakeGrid(3, 3);
  Refill(*grid, {}, {});
  EXPECT_EQ(grid->Cols(), 1);
  EXPECT_EQ(grid->Rows(), 2);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 0);
}

struct SortCase {
  const char* name;
  int order;
  QStringList expected;
};

class FlexGridSort : public testing::TestWithParam<SortCase> {};

TEST_P(FlexGridSort, SortsTheSelectedRowsByTheSelectedColumn) {
  auto grid = MakeGrid(6, 2);
  const QStringList values{"head", "10", "9", "b", "B", "100"};
  for (int r = 1; r < 6; ++r) grid->setTextMatrix(r, 1, values[r]);
  // Row goes before RowSel because putting Row collapses the selection to the current cell. The
  // other way round, one row would be sorted.
  grid->setRow(1);
  grid->setCol(1);
  grid->setRowSel(5);
  grid->setSort(GetParam().order);
  QStringList column;
  for (int r = 1; r < 6; ++r) column << grid->TextMatrix(r, 1);
  EXPECT_EQ(column, GetParam().expected);
  EXPECT_EQ(grid->TextMatrix(0, 1), "0,1");
}

// In the numeric orders "b" and "B" rank below 9 and tie, and they keep their first order, "b"
// before "B", both ascending and descending. The string orders compare character by character, so
// "100" comes before "9" and "B" before "b".
INSTANTIATE_TEST_SUITE_P(
    Orders, FlexGridSort,
    testing::Values(SortCase{"NumericAscending", 3, {"b", "B", "9", "10", "100"}},
                    SortCase{"NumericDescending", 4, {"100", "10", "9", "b", "B"}},
                    SortCase{"StringAscending", 7, {"10", "100", "9", "B", "b"}},
                    SortCase{"StringDescending", 8, {"b", "B", "9", "100", "10"}}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST(FlexGridSortCustom, AsksCompareForEachPairOfRows) {
  auto grid = MakeGrid(5, 2);
  grid->setRow(1);
  grid->setRowSel(4);
  int asked = 0;
  // Reverse the rows by their original number.
  QObject::connect(grid.get(), &FlexGrid::Compare, [&](int row1, int row2, int& cmp) {
    ++asked;
    // The answer goes back through the reference, and a negative one places row1 before row2.
    // Answering -1 for the higher row turns rows 1 to 4 into 4 to 1.
    cmp = row1 > row2 ? -1 : (row1 < row2 ? 1 : 0);
  });
  grid->setSort(FlexGrid::flexSortCustom);
  EXPECT_GT(asked, 0);
  EXPECT_EQ(grid->TextMatrix(1, 1), "4,1");
  EXPECT_EQ(grid->TextMatrix(4, 1), "1,1");
}

TEST(FlexGridSortCustom, SurvivesAnInconsistentCompare) {
  auto grid = MakeGrid(200, 2);
  grid->setRow(1);
  grid->setRowSel(199);
  // This handler claims that each row comes before the other, whichever way round it is asked. No
  // order satisfies that, and std::sort has undefined behaviour with such a comparison, so the
  // test asks only that no row is lost or doubled.
  QObject::connect(grid.get(), &FlexGrid::Compare, [](int, int, int& cmp) { cmp = -1; });
  grid->setSort(FlexGrid::flexSortCustom);
  QStringList texts;
  for (int r = 1; r < 200; ++r) texts << grid->TextMatrix(r, 0);
  texts.sort();
  texts.removeDuplicates();
  // Rows 1 to 199 start with different texts in column 0. A row copied over another would leave
  // fewer than 199 after the duplicates are dropped.
  EXPECT_EQ(texts.size(), 199) << "every row is still there once";
}

}  // namespace
}  // namespace pelmora
