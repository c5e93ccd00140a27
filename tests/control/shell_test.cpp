// Creation, layout at paint and resize, and the relay of the grid's events.
#include "controlfixture.h"

#include "platform/picturebox.h"
#include "platform/twips.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

namespace pelmora::test {
namespace {

// Drives a live control with its embedded grid and checks the start state, how the size is shared
// between grid and strip, and which container events the grid's signals cause. Lengths are
// compared in twips with a tolerance of one pixel, since a twip length can fall between two
// pixels. A new width reaches the grid during the resize, a new height at the next paint, so the
// layout tests repaint before they expect a new height. The event tests attach an EventLog first,
// then emit a signal or send real input, and compare the logged names.
class ShellTest : public ControlTest {};

TEST_F(ShellTest, StartsWithTwoEmptyRowsAndTheCreditStrip) {
  FlexGrid& g = Grid();
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.Cols(), 2);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.ColSel(), 0);
  EXPECT_EQ(g.Left(), 0);
  EXPECT_EQ(g.Top(), 0);
  EXPECT_TRUE(g.Visible());
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) EXPECT_TRUE(g.TextMatrix(r, c).isEmpty()) << r << "," << c;
  EXPECT_FALSE(EditorOpen());
  EXPECT_FALSE(control_->FindError());

  auto& strip = static_cast<PictureBox&>(control_->CreditStrip());
  EXPECT_EQ(strip.ForeColor(), PaletteColor(8));
  EXPECT_TRUE(strip.AutoRedraw());
  EXPECT_NEAR(strip.HeightTwips(), strip.TextHeight(QStringLiteral("Pelmora")), TwipsPerPixelY());
  // The credit text is in the strip's persistent image, in dark grey.
  bool grey = false;
  const QImage& image = strip.Image();
  // The search stops at the first pixel of exactly this grey; pixels blended with the background
  // at the glyph edges do not count.
  for (int y = 0; y < image.height() && !grey; ++y)
    for (int x = 0; x < image.width() && !grey; ++x) grey = image.pixelColor(x, y) == QColor(128, 128, 128);
  EXPECT_TRUE(grey);
  // QRect::bottom() is the last pixel row inside the rectangle, hence the height less one.
  EXPECT_EQ(strip.geometry().bottom(), control_->height() - 1);
  EXPECT_EQ(strip.width(), control_->width());
}

TEST_F(ShellTest, PaintGivesTheGridTheHeightAboveTheStrip) {
  // At 15 twips to the pixel this is 400 by 107 pixels. The fixed size keeps a layout from
  // changing it before the paint.
  control_->setFixedSize(TwipsToPixelsX(6000), TwipsToPixelsY(1605));
  QApplication::processEvents();
  control_->repaint();
  const double strip = static_cast<PictureBox&>(control_->CreditStrip()).HeightTwips();
  EXPECT_NEAR(Grid().Height(), 1605 - strip, TwipsPerPixelY());
  EXPECT_NEAR(Grid().Width(), 6000, TwipsPerPixelX());
}

TEST_F(ShellTest, ResizeWidensANarrowControlAndTheGridFollowsAtOnce) {
  // QWidget::resize() clamps to the minimum size, so both minimums are lowered first; the widening
  // measured below then comes from the control and not from Qt.
  window_->setMinimumWidth(10);
  control_->setMinimumWidth(10);
  control_->resize(TwipsToPixelsX(3000), TwipsToPixelsY(2000));
  // At 15 twips to the pixel, 200 pixels were asked for and 300 result. No event loop runs in
  // between, so the grid must follow within the resize call.
  EXPECT_NEAR(control_->WidthTwips(), 4500, TwipsPerPixelX());
  EXPECT_NEAR(Grid().Width(), 4500, TwipsPerPixelX());

  control_->resize(TwipsToPixelsX(7000), TwipsToPixelsY(2000));
  EXPECT_NEAR(control_->WidthTwips(), 7000, TwipsPerPixelX());
  EXPECT_NEAR(Grid().Width(), 7000, TwipsPerPixelX());
}

TEST_F(ShellTest, HeightChangeReachesTheGridAtTheNextPaintOnly) {
  control_->resize(control_->width(), TwipsToPixelsY(3000));
  QApplication::processEvents();
  control_->repaint();
  const double before = Grid().Height();
  control_->resize(control_->width(), TwipsToPixelsY(4000));
  // Exact equality holds because nothing has painted since the resize; the repaint below is what
  // hands the new height on.
  EXPECT_EQ(Grid().Height(), before);
  control_->repaint();
  EXPECT_GT(Grid().Height(), before);
}

TEST_F(ShellTest, AControlLowerThanItsStripGivesTheGridNoHeight) {
  // Two pixels are less than the strip needs, so the height left for the grid would be negative;
  // it has to end at zero.
  control_->setFixedHeight(2);
  QApplication::processEvents();
  control_->repaint();
  EXPECT_EQ(Grid().Height(), 0);
}

// Each plain relay raises its event once, without looking at arguments.
struct RelayCase {
  const char* name;
  std::function<void(FlexGrid&)> raise;
  const char* event;
};

class RelayTest : public ControlTest, public ::testing::WithParamInterface<RelayCase> {};

// The whole log is compared with a list of one name, so a second event or a repeated one fails as
// well.
TEST_P(RelayTest, RaisesTheControlsEventOnce) {
  EventLog log(*control_);
  GetParam().raise(Grid());
  EXPECT_EQ(log.Events(), QStringList{QString::fromLatin1(GetParam().event)});
}

// At namespace scope these can be passed as named variables by the relay lambdas, which capture
// nothing.
int keyCode = 65;
bool cancel = true;
int cmp = 1;

INSTANTIATE_TEST_SUITE_P(
    Relays, RelayTest,
    ::testing::Values(
        RelayCase{"Compare", [](FlexGrid& g) { emit g.Compare(1, 2, cmp); }, "Compare"},
        RelayCase{"DblClick", [](FlexGrid& g) { emit g.DblClick(); }, "DblClick"},
        RelayCase{"EnterCell", [](FlexGrid& g) { emit g.EnterCell(); }, "EnterCell"},
        RelayCase{"KeyDown", [](FlexGrid& g) { emit g.KeyDown(keyCode, 1); }, "KeyDown"},
        RelayCase{"KeyUp", [](FlexGrid& g) { emit g.KeyUp(keyCode, 0); }, "KeyUp"},
        RelayCase{"MouseDown", [](FlexGrid& g) { emit g.MouseDown(1, 0, 10, 10); }, "MouseDown"},
        RelayCase{"MouseMove", [](FlexGrid& g) { emit g.MouseMove(0, 0, 10, 10); }, "MouseMove"},
        RelayCase{"MouseUp", [](FlexGrid& g) { emit g.MouseUp(1, 0, 10, 10); }, "MouseUp"},
        RelayCase{"RowColChange", [](FlexGrid& g) { emit g.RowColChange(); }, "RowColChange"},
        RelayCase{"SelChange", [](FlexGrid& g) { emit g.SelChange(); }, "SelChange"},
        RelayCase{"Validate", [](FlexGrid& g) { emit g.Validate(cancel); }, "Validate"}),
    [](const auto& info) { return std::string(info.param.name); });

// The emits run their handlers before they return, so a relay that wrote to an argument would show
// up in these locals.
TEST_F(ShellTest, RelaysLeaveTheirArgumentsAsTheyCame) {
  int code = 40;
  bool keepFocus = false;
  int result = -1;
  emit Grid().KeyDown(code, 0);
  emit Grid().Validate(keepFocus);
  emit Grid().Compare(1, 2, result);
  EXPECT_EQ(code, 40);
  EXPECT_FALSE(keepFocus);
  EXPECT_EQ(result, -1);
}

TEST_F(ShellTest, RealMouseAndKeysOnTheGridReachTheContainer) {
  EventLog log(*control_);
  QTest::mousePress(&Grid(), Qt::LeftButton, {}, CellCenter(1, 1));
  QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, CellCenter(1, 1));
  // Only() narrows the log to the named events but keeps their order, so other events of the click
  // do not matter while Click must follow MouseUp.
  EXPECT_EQ(log.Only({"MouseDown", "MouseUp", "Click"}), (QStringList{"MouseDown", "MouseUp", "Click"}));
  log.Clear();
  Grid().SetFocus();
  QTest::keyPress(&Grid(), Qt::Key_Shift);
  QTest::keyRelease(&Grid(), Qt::Key_Shift);
  EXPECT_EQ(log.Only({"KeyDown", "KeyUp"}), (QStringList{"KeyDown", "KeyUp"}));
}

TEST_F(ShellTest, TheGridGainingTheFocusRaisesNothing) {
  // The focus has to be elsewhere first, or the grid would gain nothing; the log starts afterwards
  // so that this first move is not counted.
  other_->setFocus();
  EventLog log(*control_);
  Grid().SetFocus();
  QApplication::processEvents();
  EXPECT_TRUE(log.Events().isEmpty()) << log.Events().join(QLatin1Char(' ')).toStdString();
}

TEST_F(ShellTest, FindErrorSetByTheContainerStaysUntilTheNextRecordOperation) {
  control_->setFindError(true);
  // Changing the row count is no record operation and must leave the flag alone; Refresh is one
  // and clears it.
  control_->setRows(5);
  EXPECT_TRUE(control_->FindError());
  control_->Refresh();
  EXPECT_FALSE(control_->FindError());
}

}  // namespace
}  // namespace pelmora::test
