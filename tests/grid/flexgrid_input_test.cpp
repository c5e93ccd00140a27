/*
 * Sends mouse, key, wheel and focus input to real widgets and checks the current cell, the
 * selection and the events that result. CellCenter turns a row and column into the point to click,
 * and EventLog records the events in order, each entry carrying the current cell at that moment.
 * Row and Col are the anchor of the selection, RowSel and ColSel its far end. The grids from
 * MakeGrid start at cell (1, 1), behind one fixed row and one fixed column.
 */
#include "grid/gridtesting.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::CellCenter;
using test::EventLog;
using test::MakeGrid;

TEST(FlexGridMouse, AClickMakesTheCellCurrentThenRaisesClick) {
  auto grid = MakeGrid(6, 4);
  EventLog log(*grid);
  QTest::mouseClick(grid.get(), Qt::LeftButton, {}, CellCenter(*grid, 3, 2));
  // MouseDown and LeaveCell still report the old cell (1, 1), because the current cell changes
  // after them. Click comes last, after MouseUp, so a handler for it sees the new cell.
  EXPECT_EQ(log.entries,
            (QStringList{"MouseDown@1,1", "LeaveCell@1,1", "RowColChange@3,2", "EnterCell@3,2",
                         "SelChange@3,2", "MouseUp@3,2", "Click@3,2"}));
  EXPECT_EQ(grid->RowSel(), 3);
  EXPECT_EQ(grid->ColSel(), 2);
  EXPECT_EQ(grid->MouseRow(), 3);
  EXPECT_EQ(grid->MouseCol(), 2);
}

TEST(FlexGridMouse, ADragAndAShiftClickExtendTheSelection) {
  auto grid = MakeGrid(8, 5);
  QTest::mousePress(grid.get(), Qt::LeftButton, {}, CellCenter(*grid, 1, 1));
  QTest::mouseMove(grid.get(), CellCenter(*grid, 4, 3));
  QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, CellCenter(*grid, 4, 3));
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->RowSel(), 4);
  EXPECT_EQ(grid->ColSel(), 3);
  // The shift click keeps the anchor at (1, 1) and replaces the far end: (4, 3) from the drag
  // becomes (2, 4), so the selection shrinks in rows and grows in columns.
  QTest::mouseClick(grid.get(), Qt::LeftButton, Qt::ShiftModifier, CellCenter(*grid, 2, 4));
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->RowSel(), 2);
  EXPECT_EQ(grid->ColSel(), 4);
}

// A click on a fixed cell with the setting on or off, then the four numbers expected afterwards:
// the anchor's row and column and those of the far end.
struct BigSelectionCase {
  const char* name;
  bool allow;
  int clickRow, clickCol;
  int row, col, rowSel, colSel;
};

class FlexGridBigSelection : public testing::TestWithParam<BigSelectionCase> {};

TEST_P(FlexGridBigSelection, AClickOnAFixedCellSelectsItsColumnOrRow) {
  const BigSelectionCase& c = GetParam();
  auto grid = MakeGrid(6, 4);
  grid->setAllowBigSelection(c.allow);
  QTest::mouseClick(grid.get(), Qt::LeftButton, {}, CellCenter(*grid, c.clickRow, c.clickCol));
  EXPECT_EQ((std::vector<int>{grid->Row(), grid->Col(), grid->RowSel(), grid->ColSel()}),
            (std::vector<int>{c.row, c.col, c.rowSel, c.colSel}));
}

// The 6 by 4 grid has data in rows 1 to 5 and columns 1 to 3. A click on (0, 2) selects column 2
// from row 1 to row 5, leaving the fixed row out, and the corner selects (1, 1) to (5, 3). With
// the setting off, the selection stays at (1, 1).
INSTANTIATE_TEST_SUITE_P(
    Clicks, FlexGridBigSelection,
    testing::Values(BigSelectionCase{"FixedRowSelectsTheColumn", true, 0, 2, 1, 2, 5, 2},
                    BigSelectionCase{"FixedColSelectsTheRow", true, 3, 0, 3, 1, 3, 3},
                    BigSelectionCase{"CornerSelectsAll", true, 0, 0, 1, 1, 5, 3},
                    BigSelectionCase{"OffLeavesTheSelection", false, 0, 2, 1, 1, 1, 1}),
    [](const testing::TestParamInfo<BigSelectionCase>& info) { return std::string(info.param.name); });

// A key with its modifiers, and the anchor and far end expected after pressing it from cell (3,
// 3).
struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int row, col, rowSel, colSel;
};

class FlexGridKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(FlexGridKeys, MoveOrExtendFromTheMiddle) {
  const KeyCase& c = GetParam();
  auto grid = MakeGrid(8, 6);
  grid->setRow(3);
  grid->setCol(3);
  QTest::keyClick(grid.get(), c.key, c.modifiers);
  EXPECT_EQ((std::vector<int>{grid->Row(), grid->Col(), grid->RowSel(), grid->ColSel()}),
            (std::vector<int>{c.row, c.col, c.rowSel, c.colSel}));
}

// The last cell of the 8 by 6 grid is (7, 5). A plain key moves anchor and far end together, while
// Shift moves the far end alone. Home stops at column 1 because column 0 is fixed, and PageDown
// stops at row 7 when less than a page is left.
INSTANTIATE_TEST_SUITE_P(
    Keys, FlexGridKeys,
    testing::Values(KeyCase{"Down", Qt::Key_Down, {}, 4, 3, 4, 3}, KeyCase{"Up", Qt::Key_Up, {}, 2, 3, 2, 3},
                    KeyCase{"Left", Qt::Key_Left, {}, 3, 2, 3, 2},
                    KeyCase{"Right", Qt::Key_Right, {}, 3, 4, 3, 4},
                    KeyCase{"ShiftDown", Qt::Key_Down, Qt::ShiftModifier, 3, 3, 4, 3},
                    KeyCase{"ShiftLeft", Qt::Key_Left, Qt::ShiftModifier, 3, 3, 3, 2},
                    KeyCase{"Home", Qt::Key_Home, {}, 3, 1, 3, 1}, KeyCase{"End", Qt::Key_End, {}, 3, 5, 3, 5},
                    KeyCase{"CtrlHome", Qt::Key_Home, Qt::ControlModifier, 1, 1, 1, 1},
                    KeyCase{"CtrlEnd", Qt::Key_End, Qt::ControlModifier, 7, 5, 7, 5},
                    KeyCase{"PageDownStopsAtTheLastRow", Qt::Key_PageDown, {}, 7, 3, 7, 3}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(FlexGridKeysAtTheEdge, UpOnTheFirstDataRowStaysAndRaisesNothing) {
  auto grid = MakeGrid(4, 3);
  EventLog log(*grid);
  QTest::keyClick(grid.get(), Qt::Key_Up);
  QTest::keyClick(grid.get(), Qt::Key_Left);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 1);
  // A key that cannot move the cell must not raise LeaveCell or EnterCell for the cell it stays
  // on.
  EXPECT_TRUE(log.entries.isEmpty());
}

TEST(FlexGridKeysScrolling, AKeyMoveScrollsTheCurrentCellIntoView) {
  auto grid = MakeGrid(1000, 3);
  EventLog log(*grid);
  QTest::keyClick(grid.get(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(grid->Row(), 999);
  EXPECT_GT(grid->TopRow(), 1);
  EXPECT_TRUE(grid->RowIsVisible(999));
  EXPECT_FALSE(grid->RowIsVisible(1));
  // Scroll comes between LeaveCell and RowColChange, so the view has already moved when the new
  // cell is announced.
  EXPECT_EQ(log.Names(), (QStringList{"LeaveCell", "Scroll", "RowColChange", "EnterCell", "SelChange"}));
  const int top = grid->TopRow();
  QTest::keyClick(grid.get(), Qt::Key_PageUp);
  EXPECT_LT(grid->Row(), 999);
  EXPECT_EQ(grid->TopRow(), grid->Row()) << "the new row comes into view at the top";
  EXPECT_LT(grid->TopRow(), top);
}

struct CharacterCase {
  const char* name;
  Qt::Key key;
  char text;
  int keyAscii;
};

class FlexGridCharacters : public testing::TestWithParam<CharacterCase> {};

TEST_P(FlexGridCharacters, RaiseKeyPressWithTheCharacterCode) {
  auto grid = MakeGrid(3, 3);
  QList<int> codes;
  // The handler receives the code by reference, and this one only reads it.
  QObject::connect(grid.get(), &FlexGrid::KeyPress, [&](int& keyAscii) { codes << keyAscii; });
  QTest::keyClick(grid.get(), GetParam().key, {}, -1);
  EXPECT_EQ(codes, QList<int>{GetParam().keyAscii});
}

INSTANTIATE_TEST_SUITE_P(Keys, FlexGridCharacters,
                         testing::Values(CharacterCase{"Letter", Qt::Key_A, 'a', 97},
                                         CharacterCase{"Enter", Qt::Key_Return, '\r', 13},
                                         CharacterCase{"Escape", Qt::Key_Escape, 27, 27},
                                         CharacterCase{"Backspace", Qt::Key_Backspace, 8, 8}),
                         [](const testing::TestParamInfo<CharacterCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(FlexGridKeyCodes, ArrowsRaiseKeyDownAndKeyUpButNoKeyPress) {
  auto grid = MakeGrid(3, 3);
  QList<int> down, up, presses;
  QObject::connect(grid.get(), &FlexGrid::KeyDown, [&](int& code, int) { down << code; });
  QObject::connect(grid.get(), &FlexGrid::KeyUp, [&](int& code, int) { up << code; });
  QObject::connect(grid.get(), &FlexGrid::KeyPress, [&](int& code) { presses << code; });
  QTest::keyClick(grid.get(), Qt::Key_Down);
  // KeyDown and KeyUp report 40 for the down arrow, not the value of Qt::Key_Down. An arrow
  // produces no character, so KeyPress stays silent.
  EXPECT_EQ(down, QList<int>{40});
  EXPECT_EQ(up, QList<int>{40});
  EXPECT_TRUE(presses.isEmpty());
}

TEST(FlexGridWheel, TheWheelScrollsTheRows) {
  auto grid = MakeGrid(100, 3);
  EventLog log(*grid);
  const QPointF at = CellCenter(*grid, 2, 1);
  // Qt counts wheel turns in eighths of a degree, so -120 is one notch of 15 degrees, here towards
  // later rows. It scrolls three rows, from top row 1 to 4.
  QWheelEvent wheel(at, grid->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(grid.get(), &wheel);
  EXPECT_EQ(grid->TopRow(), 4);
  EXPECT_EQ(grid->Row(), 1) << "scrolling leaves the current cell";
  EXPECT_EQ(log.Names(), QStringList{"Scroll"});
}

TEST(FlexGridFocus, RaisesGotFocusAndValidateWhenTheFocusMoves) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  // The layout makes the window the parent of both widgets, and the window deletes them. The log
  // is declared later than the window and so is destroyed before the grid.
  auto* grid = new FlexGrid;
  auto* other = new QLineEdit;
  layout->addWidget(grid);
  layout->addWidget(other);
  window.show();
  QApplication::setActiveWindow(&window);
  // The focus starts in the text box, so that SetFocus is a real change, and the log is attached
  // after this step to hold only the grid's own gain and loss.
  other->setFocus();
  EventLog log(*grid);
  grid->SetFocus();
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(log.Names(), (QStringList{"GotFocus", "Validate"}));
}

}  // namespace
}  // namespace pelmora
