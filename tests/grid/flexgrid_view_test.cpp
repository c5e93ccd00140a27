/*
 * Checks where a grid places its cells, what it paints and which events a change of the current
 * cell or of the scroll position raises. Geometry is read in twips through the properties;
 * painting is checked by rendering the widget into an image and sampling pixels at places computed
 * from row heights and column widths. The focus tests share a fixture with a text box and a grid
 * in one active window, since the frame around the current cell depends on which widget has the
 * focus.
 */
#include "grid/gridtesting.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::EventLog;
using test::MakeGrid;

TEST(FlexGridCurrentCell, ARowPutRaisesLeaveCellWhileTheOldCellIsCurrent) {
  auto grid = MakeGrid(6, 4);
  // Selects rows 1 to 4 first, so that the later check of RowSel shows the selection collapsing to
  // row 3.
  grid->setRowSel(4);
  EventLog log(*grid);
  grid->setRow(3);
  EXPECT_EQ(log.entries, (QStringList{"LeaveCell@1,1", "RowColChange@3,1", "EnterCell@3,1", "SelChange@3,1"}));
  EXPECT_EQ(grid->RowSel(), 3) << "the selection becomes the cell";
  EXPECT_EQ(grid->TopRow(), 1) << "a Row put does not scroll";
}

TEST(FlexGridCurrentCell, ARowPutToTheSameCellOnlyCollapsesTheSelection) {
  auto grid = MakeGrid(6, 4);
  grid->setColSel(3);
  EventLog log(*grid);
  grid->setRow(1);
  // The current cell does not change, so the cell events stay out; ColSel falling from 3 back to 1
  // is all there is to report.
  EXPECT_EQ(log.Names(), QStringList{"SelChange"});
  EXPECT_EQ(grid->ColSel(), 1);
}

TEST(FlexGridGeometry, CellPlaceFollowsTheScrolling) {
  auto grid = MakeGrid(100, 6);
  const double rowHeight = grid->RowHeight(1);
  EXPECT_EQ(grid->ColWidth(2), 960);
  EXPECT_GT(rowHeight, 0);
  grid->setTopRow(10);
  grid->setRow(12);
  grid->setCol(2);
  // The fixed row 0 is followed directly by top row 10, so rows 0, 10 and 11 lie above row 12,
  // which makes three heights.
  EXPECT_DOUBLE_EQ(grid->CellTop(), 3 * rowHeight);
  EXPECT_DOUBLE_EQ(grid->CellLeft(), 2 * 960.0);
  EXPECT_DOUBLE_EQ(grid->CellWidth(), 960);
  EXPECT_DOUBLE_EQ(grid->CellHeight(), rowHeight);
  grid->setLeftCol(2);
  grid->setCol(3);
  // With column 2 leftmost, column 3 has the fixed column 0 and column 2 before it. Narrowing
  // column 0 to 600 then moves it to 600 + 960.
  EXPECT_DOUBLE_EQ(grid->CellLeft(), 2 * 960.0);
  grid->setColWidth(0, 600);
  EXPECT_DOUBLE_EQ(grid->CellLeft(), 600 + 960.0);
  EXPECT_TRUE(grid->RowIsVisible(12));
  EXPECT_FALSE(grid->RowIsVisible(9));
  EXPECT_TRUE(grid->RowIsVisible(0)) << "the fixed row stays in view";
}

TEST(FlexGridGeometry, ATopRowPutScrollsOnceAndRaisesScroll) {
  auto grid = MakeGrid(100, 3);
  EventLog log(*grid);
  grid->setTopRow(40);
  grid->setTopRow(40);
  EXPECT_EQ(grid->TopRow(), 40);
  EXPECT_EQ(log.Names(), QStringList{"Scroll"});
}

TEST(FlexGridContainer, PositionAndSizeInTwips) {
  QWidget parent;
  FlexGrid* grid = new FlexGrid(&parent);
  // The values are multiples of 15 because a pixel is 15 twips at 96 dots per inch: 150 is then 10
  // pixels and survives the way to pixels and back without rounding.
  grid->setLeft(150);
  grid->setTop(300);
  grid->setWidth(4500);
  grid->setHeight(1500);
  EXPECT_DOUBLE_EQ(grid->Left(), 150);
  EXPECT_DOUBLE_EQ(grid->Top(), 300);
  EXPECT_DOUBLE_EQ(grid->Width(), 4500);
  EXPECT_DOUBLE_EQ(grid->Height(), 1500);
  EXPECT_EQ(grid->pos(), QPoint(TwipsToPixelsX(150), TwipsToPixelsY(300)));
}

// Paints the grid over magenta, so that a pixel the grid did not paint can be told from a painted
// one. The empty flags matter: by default render also draws the window background, which would
// cover the magenta even when the grid paints nothing.
QImage Render(FlexGrid& grid) {
  QImage image(grid.size(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  grid.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

TEST(FlexGridPainting, RedrawOffSuspendsPainting) {
  auto grid = MakeGrid(5, 3);
  const QImage shown = Render(*grid);
  EXPECT_NE(shown.pixelColor(5, 5), QColor(Qt::magenta));
  grid->setRedraw(false);
  EXPECT_EQ(Render(*grid).pixelColor(5, 5), QColor(Qt::magenta)) << "nothing painted";
  // Colours keep red in the low byte, so 0x0000FF is red. The sampled pixel (5, 5) lies in the
  // fixed corner cell.
  grid->setBackColorFixed(0x0000FF);
  grid->setRedraw(true);
  EXPECT_EQ(Render(*grid).pixelColor(5, 5), QColor(Qt::red)) << "painting resumes with the new look";
}

TEST(FlexGridPainting, TheSelectionIsDrawnInTheSelectionColoursCurrentCellIncluded) {
  auto grid = MakeGrid(5, 3);
  grid->setBackColorSel(0x00FF00);
  grid->setRowSel(3);
  const int h = TwipsToPixelsY(grid->RowHeight(0));
  // Four pixels into column 1, past the fixed column of 960 twips. The rows share one height h, so
  // r * h + 1 is just below the top edge of row r.
  const int x = TwipsToPixelsX(960) + 4;
  const QImage image = Render(*grid);
  EXPECT_EQ(image.pixelColor(x, 2 * h + 1), QColor(Qt::green)) << "selected row 2";
  EXPECT_EQ(image.pixelColor(x, 1 * h + 1), QColor(Qt::green)) << "the current cell is one of the selection";
  EXPECT_NE(image.pixelColor(x, 4 * h + 1), QColor(Qt::green)) << "row 4 is not selected";
}

// A grid beside a text box in an active window, so that the focus can move
// between them as a user moves it. Cell (2, 1) is empty and current.
class FlexGridFocusFrame : public testing::Test {
 protected:
  FlexGridFocusFrame() {
    auto* layout = new QVBoxLayout(&window_);
    other_ = new QLineEdit;
    // The text box is added before the grid, so Tab moves the focus from it to the grid.
    layout->addWidget(other_);
    layout->addWidget(grid_ = new FlexGrid);
    grid_->setRows(5);
    grid_->setCols(3);
    grid_->setBackColor(0xFFFFFF);
    // The cells are empty and the text colours differ from the backgrounds, so a red or blue pixel
    // inside a cell can come only from the frame.
    grid_->setForeColor(0x0000FF);  // red
    grid_->setBackColorSel(0x00FF00);
    grid_->setForeColorSel(0xFF0000);  // blue
    grid_->setRow(2);
    window_.resize(600, 300);
    window_.show();
    QApplication::setActiveWindow(&window_);
    // The window must be active before the focus is set; in an inactive window hasFocus would stay
    // false.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    other_->setFocus();
  }
  // Pixels of colour along the top edge inside cell (r, c).
  int FramePixels(int r, int c, const QColor& colour) {
    const QImage image = Render(*grid_);
    const int h = TwipsToPixelsY(grid_->RowHeight(0));
    const int w = TwipsToPixelsX(grid_->ColWidth(c));
    // Holds only while the columns are equally wide and the grid is not scrolled.
    const int left = c * w;
    int count = 0;
    // Leaves out 3 pixels at the left and 6 at the right, which keeps the grid lines and the
    // frame's own sides out of the count.
    for (int x = left + 3; x < left + w - 6; ++x) count += image.pixelColor(x, r * h + 1) == colour;
    return count;
  }
  // The colour at the middle of cell (r, c), which is its background as long as the cell is empty.
  QColor Inside(int r, int c) {
    const int h = TwipsToPixelsY(grid_->RowHeight(0));
    const int w = TwipsToPixelsX(grid_->ColWidth(c));
    return Render(*grid_).pixelColor(c * w + w / 2, r * h + h / 2);
  }

  QWidget window_;
  QLineEdit* other_ = nullptr;
  FlexGrid* grid_ = nullptr;
};

// A way to give the grid the focus. It gets both widgets because Tab has to be pressed in the text
// box, while the other ways act on the grid.
struct FocusCase {
  const char* name;
  std::function<void(FlexGrid&, QLineEdit&)> focus;
};

class FlexGridFocusWays : public FlexGridFocusFrame, public testing::WithParamInterface<FocusCase> {};

TEST_P(FlexGridFocusWays, FramesTheCurrentCellHoweverTheGridGotTheFocus) {
  EXPECT_EQ(FramePixels(2, 1, Qt::red), 0) << "no frame without the focus";
  GetParam().focus(*grid_, *other_);
  ASSERT_TRUE(grid_->hasFocus());
  EXPECT_EQ(grid_->Row(), 2);
  EXPECT_GT(FramePixels(2, 1, Qt::red), 10) << "a dotted frame in the cell's text colour";
  EXPECT_EQ(FramePixels(3, 1, Qt::red), 0) << "only the current cell is framed";
  EXPECT_EQ(Inside(2, 1), QColor(Qt::white)) << "a lone current cell is not highlighted";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FlexGridFocusWays,
    testing::Values(
        FocusCase{"AClickOnTheCurrentCell",
                  [](FlexGrid& g, QLineEdit&) { QTest::mouseClick(&g, Qt::LeftButton, {}, test::CellCenter(g, 2, 1)); }},
        FocusCase{"Tab", [](FlexGrid&, QLineEdit& other) { QTest::keyClick(&other, Qt::Key_Tab); }},
        FocusCase{"Code", [](FlexGrid& g, QLineEdit&) { g.SetFocus(); }}),
    [](const testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

TEST_F(FlexGridFocusFrame, ADraggedRangeIsHighlightedWholeAndItsAnchorFramed) {
  QTest::mousePress(grid_, Qt::LeftButton, {}, test::CellCenter(*grid_, 2, 1));
  QTest::mouseMove(grid_, test::CellCenter(*grid_, 3, 2));
  QTest::mouseRelease(grid_, Qt::LeftButton, {}, test::CellCenter(*grid_, 3, 2));
  ASSERT_EQ(grid_->RowSel(), 3);
  ASSERT_EQ(grid_->ColSel(), 2);
  EXPECT_EQ(Inside(2, 1), QColor(Qt::green)) << "the anchor";
  EXPECT_EQ(Inside(3, 2), QColor(Qt::green));
  // The anchor now has the selection's background, so its frame is looked for in blue, the
  // selection's text colour, instead of red.
  EXPECT_GT(FramePixels(2, 1, Qt::blue), 10) << "framed in the selection's text colour";
  EXPECT_EQ(Inside(4, 1), QColor(Qt::white));
}

// The bounds on the number of frame pixels include both ends, so 0 and 0 means no frame at all.
struct FrameStyleCase {
  const char* name;
  std::int32_t style;
  int framePixelsAtLeast;
  int framePixelsAtMost;
  QColor inside;
};

class FlexGridFrameStyles : public FlexGridFocusFrame, public testing::WithParamInterface<FrameStyleCase> {};

TEST_P(FlexGridFrameStyles, DrawsTheCurrentCellAsTheFocusRectSettingSays) {
  grid_->setFocusRect(GetParam().style);
  grid_->SetFocus();
  const int pixels = FramePixels(2, 1, Qt::red);
  EXPECT_GE(pixels, GetParam().framePixelsAtLeast);
  EXPECT_LE(pixels, GetParam().framePixelsAtMost);
  EXPECT_EQ(Inside(2, 1), GetParam().inside);
}

// At 96 dots per inch a column of 960 twips is 64 pixels wide, and FramePixels looks at 55 of
// them. A dotted line fills about half, within 10 to 40, and a solid one nearly all, above 45.
// With no frame to mark it, the current cell is filled with the selection colour instead.
INSTANTIATE_TEST_SUITE_P(
    Styles, FlexGridFrameStyles,
    testing::Values(FrameStyleCase{"None", FlexGrid::flexFocusNone, 0, 0, Qt::green},
                    FrameStyleCase{"Light", FlexGrid::flexFocusLight, 10, 40, Qt::white},
                    FrameStyleCase{"Heavy", FlexGrid::flexFocusHeavy, 45, 100, Qt::white}),
    [](const testing::TestParamInfo<FrameStyleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelmora
