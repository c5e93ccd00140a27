#include "grid/gridtesting.h"

#include <QImage>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::EventLog;
using test::MakeGrid;

TEST(FlexGridCurrentCell, ARowPutRaisesLeaveCellWhileTheOldCellIsCurrent) {
  auto grid = MakeGrid(6, 4);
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
  EXPECT_DOUBLE_EQ(grid->CellTop(), 3 * rowHeight);
  EXPECT_DOUBLE_EQ(grid->CellLeft(), 2 * 960.0);
  EXPECT_DOUBLE_EQ(grid->CellWidth(), 960);
  EXPECT_DOUBLE_EQ(grid->CellHeight(), rowHeight);
  grid->setLeftCol(2);
  grid->setCol(3);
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
  grid->setBackColorFixed(0x0000FF);
  grid->setRedraw(true);
  EXPECT_EQ(Render(*grid).pixelColor(5, 5), QColor(Qt::red)) << "painting resumes with the new look";
}

TEST(FlexGridPainting, TheSelectionIsDrawnInTheSelectionColours) {
  auto grid = MakeGrid(5, 3);
  grid->setBackColorSel(0x00FF00);
  grid->setRowSel(3);
  const int h = TwipsToPixelsY(grid->RowHeight(0));
  const int x = TwipsToPixelsX(960) + 4;
  const QImage image = Render(*grid);
  EXPECT_EQ(image.pixelColor(x, 2 * h + 1), QColor(Qt::green)) << "selected row 2";
  EXPECT_NE(image.pixelColor(x, 1 * h + 1), QColor(Qt::green)) << "the current cell keeps its colours";
  EXPECT_NE(image.pixelColor(x, 4 * h + 1), QColor(Qt::green)) << "row 4 is not selected";
}

}  // namespace
}  // namespace pelmora
