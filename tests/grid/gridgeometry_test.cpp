/*
 * Checks the grid's layout arithmetic through tables of worked cases, with no widget involved. A
 * case gives a Shape, Make turns it into a GridGeometry at a scroll position, and a parameterised
 * test asks it one thing: where to scroll, which cell lies under a point, where a cell is drawn,
 * where a drag or key leads, or which scroll bars show. Each test builds its own geometry, so the
 * cases share no state. Expected numbers follow from the default Shape except where a case
 * overrides a field.
 */
#include "grid/gridgeometry.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace pelmora {

// Googletest finds PrintTo through the argument's namespace, so the overloads stay outside the
// unnamed namespace below, where that lookup would miss them.
void PrintTo(const GridCell& cell, std::ostream* out) { *out << "(" << cell.row << ", " << cell.col << ")"; }
void PrintTo(const ScrollPosition& at, std::ostream* out) { *out << "top " << at.topRow << ", left " << at.leftCol; }
void PrintTo(const ScrollBarsShown& bars, std::ostream* out) {
  *out << (bars.vertical ? "vertical " : "") << (bars.horizontal ? "horizontal" : "") << (bars.vertical || bars.horizontal ? "" : "none");
}

namespace {

// A grid of 20-pixel rows and 100-pixel columns in a view of 500 x 200:
// one fixed row and column, nine whole scrolling rows and four columns in view.
struct Shape {
  // Cases override these defaults with designated initialisers, which must follow the order of
  // declaration, so reordering fields can break a case that names two.
  std::int32_t rows = 100;
  std::int32_t cols = 10;
  std::int32_t fixedRows = 1;
  std::int32_t fixedCols = 1;
  int viewWidth = 500;
  int viewHeight = 200;
  // {1, 1} means unscrolled, because row 0 and column 0 are fixed.
  ScrollPosition at{1, 1};
  bool rightToLeft = false;
  std::vector<std::int32_t> hiddenCols = {};  // zero width
  int rowHeight = 20;
};

// The order matters: SetCols gives every column 100 pixels before the hidden ones drop to 0, and
// ScrollTo comes last because the position is held within the row, column and fixed counts.
GridGeometry Make(const Shape& shape) {
  GridGeometry g;
  g.SetRows(shape.rows);
  g.SetCols(shape.cols, 100);
  for (const std::int32_t c : shape.hiddenCols) g.SetColWidth(c, 0);
  g.SetFixedRows(shape.fixedRows);
  g.SetFixedCols(shape.fixedCols);
  g.SetRowHeight(shape.rowHeight);
  g.SetRightToLeft(shape.rightToLeft);
  g.SetViewSize(shape.viewWidth, shape.viewHeight);
  g.ScrollTo(shape.at);
  return g;
}

// Googletest appends this to the test's name, so names must be unique within a table and hold only
// letters, digits and underscores.
template <typename Case>
std::string NameOf(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// A named row: a grid of some shape, what is asked of it, and the answer.
template <typename Input, typename Output>
struct Case {
  const char* name;
  Shape shape;
  Input input;
  Output expected;
};

using RevealCase = Case<GridCell, ScrollPosition>;

class GridGeometryReveal : public testing::TestWithParam<RevealCase> {};

TEST_P(GridGeometryReveal, ScrollsAsLittleAsItTakesToShowTheCell) {
  const RevealCase& c = GetParam();
  EXPECT_EQ(Make(c.shape).Revealing(c.input), c.expected);
}

// Below the fixed row 180 pixels hold nine whole rows, so showing row 20 at the bottom puts row 12
// on top. Going right, 400 pixels hold four columns: column 7 comes last after 4, 5 and 6. At
// height 210 row 10 is cut off at half its height, which counts as out of view, so the top moves
// to 2. With columns 2 to 5 hidden, columns 1, 6, 7 and 8 fill the 400 pixels and nothing moves.
// Where no whole row fits, the wanted row itself becomes the top one.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridGeometryReveal,
    testing::Values(
        RevealCase{"AlreadyInView", {}, {9, 4}, {1, 1}},
        RevealCase{"BelowTheView", {}, {20, 1}, {12, 1}},
        RevealCase{"TheLastRowPartlyShownIsNotInView", {.viewHeight = 210}, {10, 1}, {2, 1}},
        RevealCase{"AboveTheView", {.at = {30, 1}}, {10, 1}, {10, 1}},
        RevealCase{"AFixedCellMovesNothing", {.at = {30, 6}}, {0, 0}, {30, 6}},
        RevealCase{"RightOfTheView", {}, {7, 7}, {1, 4}},
        RevealCase{"LeftOfTheView", {.at = {1, 6}}, {1, 3}, {1, 3}},
        RevealCase{"HiddenColumnsTakeNoRoom", {.hiddenCols = {2, 3, 4, 5}}, {1, 8}, {1, 1}},
        RevealCase{"AZeroSizeViewShowsTheCellFirst", {.viewWidth = 0, .viewHeight = 0}, {20, 5}, {20, 5}},
        RevealCase{"FixedRowsTallerThanTheViewLeaveOneRow", {.fixedRows = 15}, {40, 1}, {40, 1}}),
    NameOf<RevealCase>);

using ClampCase = Case<ScrollPosition, ScrollPosition>;

class GridGeometryClamp : public testing::TestWithParam<ClampCase> {};

TEST_P(GridGeometryClamp, KeepsTheScrollPositionInsideTheScrollingCells) {
  const ClampCase& c = GetParam();
  GridGeometry g = Make(c.shape);
  g.ScrollTo(c.input);
  EXPECT_EQ(g.Position(), c.expected);
}

// The range runs from the first cell that is not fixed to the last cell, here 1 to 99 and 1 to 9.
// With one row that is also fixed the range is empty, and the last row, 0, wins over the first
// scrolling index, 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridGeometryClamp,
    testing::Values(ClampCase{"IntoTheFixedCells", {}, {0, 0}, {1, 1}},
                    ClampCase{"PastTheLastCell", {}, {500, 50}, {99, 9}},
                    ClampCase{"AllButOneRowFixed", {.rows = 3, .fixedRows = 2}, {0, 1}, {2, 1}},
                    ClampCase{"NoScrollingRowYet", {.rows = 1, .fixedRows = 1}, {5, 1}, {0, 1}}),
    NameOf<ClampCase>);

TEST(GridGeometry, KeepsTheScrollPositionInsideCellsThatShrank) {
  GridGeometry g = Make({.at = {90, 8}});
  g.SetRows(40);
  g.SetCols(5, 100);
  // The position was valid for 100 x 10 cells; against 40 x 5 the last row is 39 and the last
  // column 4.
  g.Clamp();
  EXPECT_EQ(g.Position(), (ScrollPosition{39, 4}));
}

using HitCase = Case<QPoint, GridCell>;

class GridGeometryHit : public testing::TestWithParam<HitCase> {};

TEST_P(GridGeometryHit, FindsTheCellUnderAPoint) {
  const HitCase& c = GetParam();
  const GridGeometry g = Make(c.shape);
  // The two axes are looked up separately, y for the row and x for the column, and each gives -1
  // on its own when nothing is there.
  EXPECT_EQ((GridCell{g.RowAt(c.input.y()), g.ColAt(c.input.x())}), c.expected);
}

// A cell owns its first pixel but not the one after its last: five rows end at y 100 and three
// columns at x 300, so (300, 100) hits neither. Right to left, column 0 covers x 400 to 499 and
// column 1 starts at 399 going left. A hidden column has no pixels, so x 200 belongs to column 3,
// right after column 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridGeometryHit,
    testing::Values(HitCase{"TheFixedCorner", {}, {5, 5}, {0, 0}},
                    HitCase{"AfterScrolling", {.at = {10, 3}}, {105, 25}, {10, 3}},
                    HitCase{"FixedCellsStayWhenScrolled", {.at = {10, 3}}, {99, 19}, {0, 0}},
                    HitCase{"BelowTheLastRowAndRightOfTheLastColumn", {.rows = 5, .cols = 3}, {300, 100}, {-1, -1}},
                    HitCase{"BeforeTheGrid", {}, {-1, -1}, {-1, -1}},
                    HitCase{"RightToLeftTheFixedColumnsFirstPixel", {.rightToLeft = true}, {400, 20}, {1, 0}},
                    HitCase{"RightToLeftSecondColumn", {.rightToLeft = true}, {399, 20}, {1, 1}},
                    HitCase{"AHiddenColumnIsNeverHit", {.hiddenCols = {2}}, {200, 20}, {1, 3}},
                    HitCase{"ZeroRowHeight", {.rowHeight = 0}, {150, 0}, {-1, 1}}),
    NameOf<HitCase>);

struct PlaceCase {
  const char* name;
  Shape shape;
  GridCell cell;
  QRect expected;
  // Concerns the row alone; the column may be scrolled away.
  bool rowVisible;
};

class GridGeometryPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(GridGeometryPlace, PlacesACellAsPaintedAndTellsWhetherItsRowShows) {
  const PlaceCase& c = GetParam();
  const GridGeometry g = Make(c.shape);
  EXPECT_EQ(g.CellRect(c.cell.row, c.cell.col), c.expected);
  EXPECT_EQ(g.RowIsVisible(c.cell.row), c.rowVisible);
}

// Scrolled to {10, 3}, cell {11, 4} lies one row and one column past the first scrolling cell: x
// 100 + 100, y 20 + 20. Cell {9, 2} gets a rectangle under the fixed cells and its row counts as
// hidden, although that rectangle is inside the view. Unlike in Revealing, a partly shown row is
// visible here: row 10 starts at y 200, inside a height of 210 but not of 200. Mirroring gives x =
// 500 - 100 - 100 = 300.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridGeometryPlace,
    testing::Values(PlaceCase{"FirstScrollingCell", {}, {1, 1}, QRect(100, 20, 100, 20), true},
                    PlaceCase{"ScrolledTo", {.at = {10, 3}}, {11, 4}, QRect(200, 40, 100, 20), true},
                    PlaceCase{"AboveTheTopRow", {.at = {10, 3}}, {9, 2}, QRect(0, 0, 100, 20), false},
                    PlaceCase{"AFixedRowShowsWhenScrolled", {.at = {10, 3}}, {0, 0}, QRect(0, 0, 100, 20), true},
                    PlaceCase{"TheLastRowPartlyShown", {.viewHeight = 210}, {10, 1}, QRect(100, 200, 100, 20), true},
                    PlaceCase{"JustBelowTheView", {}, {10, 1}, QRect(100, 200, 100, 20), false},
                    PlaceCase{"MirroredRightToLeft", {.rightToLeft = true}, {1, 1}, QRect(300, 20, 100, 20), true},
                    PlaceCase{"AfterAHiddenColumn", {.hiddenCols = {1}}, {1, 2}, QRect(100, 20, 100, 20), true}),
    NameOf<PlaceCase>);

using DragCase = Case<QPoint, GridCell>;

class GridGeometryDrag : public testing::TestWithParam<DragCase> {};

TEST_P(GridGeometryDrag, RunsPastAnEdgeToTheNextCellOutOfView) {
  const DragCase& c = GetParam();
  EXPECT_EQ(Make(c.shape).DragCellAt(c.input), c.expected);
}

// Over the fixed cells a drag means one step before the first scrolling cell shown, so with row 10
// on top it gives row 9, but never a fixed cell: at the top it stays at row 1. Past the last row
// or column it gives the last one.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridGeometryDrag,
    testing::Values(DragCase{"InsideACell", {}, {250, 50}, {2, 2}},
                    DragCase{"UpIntoTheFixedRow", {.at = {10, 1}}, {250, 5}, {9, 2}},
                    DragCase{"UpAtTheTop", {}, {250, 5}, {1, 2}},
                    DragCase{"BelowTheLastRow", {.rows = 5}, {250, 150}, {4, 2}},
                    DragCase{"LeftIntoTheFixedColumn", {.at = {1, 4}}, {50, 50}, {2, 3}},
                    DragCase{"PastTheLastColumn", {.cols = 3}, {450, 50}, {2, 2}},
                    DragCase{"RightToLeftIntoTheFixedColumn", {.at = {1, 4}, .rightToLeft = true}, {450, 50}, {2, 3}}),
    NameOf<DragCase>);

struct KeyCase {
  const char* name;
  Shape shape;
  int key;
  bool ctrl;
  GridCell from;
  // nullopt tells that the key is no movement key; a move stopped at an edge gives the starting
  // cell instead.
  std::optional<GridCell> expected;
};

class GridGeometryKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(GridGeometryKeys, MovesByKeyInsideTheScrollingCells) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(Make(c.shape).KeyMove(c.key, c.from, c.ctrl), c.expected);
}

// A page is the nine whole scrolling rows: 1 + 9 = 10, while 95 + 9 = 104 is held to 99. A view
// without a whole row still pages by one, so the key never stalls there.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridGeometryKeys,
    testing::Values(
        KeyCase{"Down", {}, Qt::Key_Down, false, {1, 1}, GridCell{2, 1}},
        KeyCase{"UpStopsAtTheFixedRow", {}, Qt::Key_Up, false, {1, 1}, GridCell{1, 1}},
        KeyCase{"LeftGoesRightInRightToLeft", {.rightToLeft = true}, Qt::Key_Left, false, {1, 1}, GridCell{1, 2}},
        KeyCase{"PageDownByTheWholeRowsInView", {}, Qt::Key_PageDown, false, {1, 1}, GridCell{10, 1}},
        KeyCase{"PageDownStopsAtTheLastRow", {}, Qt::Key_PageDown, false, {95, 1}, GridCell{99, 1}},
        KeyCase{"PageUpInAZeroSizeViewByOne", {.viewHeight = 0}, Qt::Key_PageUp, false, {5, 1}, GridCell{4, 1}},
        KeyCase{"HomeKeepsTheRow", {}, Qt::Key_Home, false, {7, 6}, GridCell{7, 1}},
        KeyCase{"CtrlHome", {}, Qt::Key_Home, true, {7, 6}, GridCell{1, 1}},
        KeyCase{"CtrlEnd", {}, Qt::Key_End, true, {7, 6}, GridCell{99, 9}},
        KeyCase{"AKeyThatDoesNotMove", {}, Qt::Key_A, false, {7, 6}, std::nullopt}),
    NameOf<KeyCase>);

struct LayoutCase {
  const char* name;
  Shape shape;
  int width, height;
  bool allowBars;
  ScrollBarsShown expectedBars;
  QRect expectedView;
};

class GridGeometryLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(GridGeometryLayout, ShowsTheBarsTheContentNeedsAndLeavesTheRestToTheView) {
  const LayoutCase& c = GetParam();
  GridGeometry g = Make(c.shape);
  EXPECT_EQ(g.Layout(c.width, c.height, 16, 16, c.allowBars, c.allowBars), c.expectedBars);
  EXPECT_EQ(g.ViewRect(), c.expectedView);
}

// Bars are 16 pixels thick, and one can force the other: five columns need 500 of 510 pixels, but
// the vertical bar leaves 494, so a horizontal bar follows and the height falls to 184. Five rows
// would fit, yet a grid scrolled to row 3 keeps its vertical bar. A grid of no size gets a view of
// 0, not -16.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridGeometryLayout,
    testing::Values(
        LayoutCase{"ContentFits", {.rows = 5, .cols = 3}, 500, 200, true, {false, false}, QRect(0, 0, 500, 200)},
        LayoutCase{"TallContent", {.cols = 3}, 500, 200, true, {true, false}, QRect(0, 0, 484, 200)},
        LayoutCase{"TheVerticalBarMakesTheContentTooWide", {.cols = 5}, 510, 200, true, {true, true},
                   QRect(0, 0, 494, 184)},
        LayoutCase{"AScrolledGridKeepsItsBar", {.rows = 5, .cols = 3, .at = {3, 1}}, 500, 200, true, {true, false},
                   QRect(0, 0, 484, 200)},
        LayoutCase{"BarsNotAllowed", {}, 500, 200, false, {false, false}, QRect(0, 0, 500, 200)},
        LayoutCase{"AZeroSizeGrid", {}, 0, 0, true, {true, true}, QRect(0, 0, 0, 0)}),
    NameOf<LayoutCase>);

}  // namespace
}  // namespace pelmora
