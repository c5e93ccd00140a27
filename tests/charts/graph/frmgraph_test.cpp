// The chart window: its stored settings, Load and Resize, and its lifecycle.
#include "charts/chartdata.h"
#include "charts/chartwindowlauncher.h"
#include "charts/frmgraph.h"
#include "charts/graph/chartwindowfixture.h"
#include "charts/graph/graphtesting.h"
#include "platform/picturebox.h"
#include "platform/twips.h"
#include "support/qtprinters.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::ChartWindowFixture;

class ChartWindowTest : public ::testing::Test, protected ChartWindowFixture {};

TEST_F(ChartWindowTest, IsStoredWithoutAMaximizeButtonOnWhiteInArial) {
  frmGraph& window = Open();
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_EQ(window.Surface().BackColor(), 0xFFFFFFu);
  EXPECT_EQ(window.Surface().font().family(), QStringLiteral("Arial"));
  EXPECT_DOUBLE_EQ(window.Surface().font().pointSizeF(), 8.25);
  EXPECT_FALSE(window.Picture1->isHidden());
  // Stored in twips: at 96 dpi, with 15 twips to the pixel, this is 49 x 33 pixels at (8, 8).
  EXPECT_EQ(window.Picture1->geometry(), QRect(TwipsToPixelsX(120), TwipsToPixelsY(120), TwipsToPixelsX(735),
                                               TwipsToPixelsY(495)));
}

TEST_F(ChartWindowTest, HasTheFileAndEditMenusWithTheirShortcuts) {
  frmGraph& window = Open();
  EXPECT_EQ(window.menuFile->title(), QStringLiteral("&File"));
  EXPECT_EQ(window.mnuEdit->title(), QStringLiteral("&Edit"));
  const QList<QAction*> file = window.menuFile->actions();
  ASSERT_EQ(file.size(), 3);
  EXPECT_EQ(file[0], window.menuSave);
  EXPECT_TRUE(file[1]->isSeparator());
  EXPECT_EQ(file[2], window.mnuClose);
  struct Item {
    QAction* action;
    const char* caption;
    QKeySequence keys;
  };
  // Ctrl+C belongs to Close in this window, so copying sits on Ctrl+P.
  for (const Item& item : {Item{window.menuSave, "Save As...", QKeySequence(Qt::CTRL | Qt::Key_S)},
                           Item{window.mnuClose, "Close", QKeySequence(Qt::CTRL | Qt::Key_C)},
                           Item{window.mnuCopy, "Copy", QKeySequence(Qt::CTRL | Qt::Key_P)}}) {
    EXPECT_EQ(item.action->text(), QString::fromLatin1(item.caption));
    EXPECT_EQ(item.action->shortcut(), item.keys);
  }
}

struct LoadCase {
  const char* name;
  std::int16_t chartType;
  const char* caption;
  char kind;  // 0: nothing drawn
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

// Doesn't have ChartWindowFixture as a base: the chart type is known only from the parameter, so
// each test builds the fixture in its body before it loads the window.
class LoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadTest, SetsTheCaptionByChartTypeAndDrawsWhileHiddenThenAgainWhenShown) {
  const LoadCase& c = GetParam();
  ChartWindowFixture fixture(c.chartType);
  // Default() loads the window without showing it, so the caption and the first draw can be
  // checked before Open().
  frmGraph& window = frmGraph::Default();
  EXPECT_EQ(window.windowTitle(), QString::fromLatin1(c.caption));
  // For -1 and 7 there is no renderer to run, so even showing the window leaves the list empty and
  // the picture white.
  if (!c.kind) {
    fixture.Open();
    EXPECT_TRUE(fixture.calls.empty());
    EXPECT_EQ(test::PaintedArea(window.Surface().Image()), QRect());
    return;
  }
  ASSERT_EQ(fixture.calls.size(), 1u);  // Load draws while the window is hidden
  EXPECT_FALSE(window.isVisible());
  // The surface still has its stored size: 7845 x 4830 twips is 523 x 322 pixels at 96 dpi.
  EXPECT_EQ(fixture.calls.front().size, QSize(TwipsToPixelsX(7845), TwipsToPixelsY(4830)));
  fixture.Open();
  // A lower bound, since the number of resizes on showing may differ by platform.
  EXPECT_GE(fixture.calls.size(), 2u);  // and the first resize of the shown window draws again
  for (const test::DrawCall& call : fixture.calls) EXPECT_EQ(call.kind, c.kind);
}

INSTANTIATE_TEST_SUITE_P(ChartTypes, LoadTest,
                         ::testing::Values(LoadCase{"Bar", 0, "A Bar Chart", 'b'}, LoadCase{"Line", 1, "A Line Chart", 'l'},
                                           LoadCase{"Pie", 2, "A Pie Chart", 'p'}, LoadCase{"NoneChosen", -1, "", 0},
                                           LoadCase{"Unknown", 7, "", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartWindowTest, ARedrawInTheNormalStateTakesTheNewSize) {
  frmGraph& window = Open();
  // Drops the draws made by Open(), so what follows counts only the resize.
  calls.clear();
  window.resize(700, 500);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().size, window.Surface().size());
  EXPECT_EQ(window.Surface().width(), 700);
  EXPECT_EQ(test::ColorAt(window.Surface(), 500, 500), kBarColor);
}

TEST_F(ChartWindowTest, MinimizedOrMaximizedItDrawsNothingAndRestoredItDrawsAgain) {
  frmGraph& window = Open();
  for (Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
    QCoreApplication::processEvents();  // what the platform says of the last change
    calls.clear();
    window.setWindowState(state);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.WindowState(), state == Qt::WindowMinimized ? 1 : 2);
    EXPECT_TRUE(calls.empty()) << state;
    // Checked without processing events in between: the restore must draw before setWindowState()
    // returns.
    window.setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(calls.empty()) << state;
  }
}

TEST_F(ChartWindowTest, ShownAgainWhileOpenItKeepsItsCaptionAndPictureUntilTheNextResize) {
  frmGraph& window = Open();
  // Only the shared type changes: the caption was set at load and stays, while a resize picks the
  // renderer by the current type, so 'l' appears under the bar caption.
  SharedChartData().chartType = 1;
  calls.clear();
  ShowChartWindow();
  EXPECT_EQ(frmGraph::Loaded(), &window);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("A Bar Chart"));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(test::ColorAt(window.Surface(), 500, 500), kBarColor);
  // 20 pixels wider, so that Qt sends a resize event; setting the same size would send none.
  window.resize(window.width() + 20, window.height());
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().kind, 'l');
  EXPECT_EQ(window.windowTitle(), QStringLiteral("A Bar Chart"));
}

TEST_F(ChartWindowTest, AfterACancelledWizardAResizeDrawsNothingAndThePictureStays) {
  frmGraph& window = Open();
  // -1 means no chart type: the resize finds no renderer to run, and since it is the renderer that
  // clears the surface, the old picture is kept.
  SharedChartData().chartType = -1;
  calls.clear();
  window.resize(window.width() + 20, window.height());
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(test::ColorAt(window.Surface(), 500, 500), kBarColor);
}

TEST_F(ChartWindowTest, CloseOnCtrlCUnloadsItAndTheNextShowingLoadsItAfresh) {
  frmGraph& window = Open();
  // A mark on this instance: if the next showing reused it, the picture box would still be hidden.
  window.Picture1->hide();
  // Turns null when the window is destroyed; `window` itself must not be used after
  // FlushDeletes().
  QPointer<frmGraph> old(&window);
  QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
  // Loaded() is already null after the close, before the deferred deletion has run.
  EXPECT_EQ(frmGraph::Loaded(), nullptr);
  FlushDeletes();
  EXPECT_TRUE(old.isNull());
  calls.clear();
  frmGraph& fresh = Open();
  EXPECT_FALSE(fresh.Picture1->isHidden());
  EXPECT_EQ(fresh.windowTitle(), QStringLiteral("A Bar Chart"));
  ASSERT_FALSE(calls.empty());
}

TEST_F(ChartWindowTest, TheCloseBoxUnloadsItToo) {
  Open().close();
  EXPECT_EQ(frmGraph::Loaded(), nullptr);
}

TEST_F(ChartWindowTest, GivenAnOwnerItStaysAWindowOfItsOwnAndGoesWithIt) {
  auto* owner = new QWidget;
  frmGraph::SetOwner(owner);
  frmGraph& window = Open();
  // Reset at once, as the owner is set for the class and would otherwise reach the windows opened
  // later.
  frmGraph::SetOwner(nullptr);
  EXPECT_EQ(window.parentWidget(), owner);
  EXPECT_TRUE(window.isWindow());
  // Qt deletes children with their parent, so the window gets no close event here; Loaded() must
  // turn null from the destruction alone.
  delete owner;
  EXPECT_EQ(frmGraph::Loaded(), nullptr);
  EXPECT_EQ(Open().parentWidget(), nullptr);
}

}  // namespace
}  // namespace pelmora
