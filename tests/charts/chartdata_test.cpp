// The shared chart record and the centring of the wizard's windows.
#include "charts/chartdata.h"
#include "platform/failure.h"
#include "platform/twips.h"
#include "support/failureof.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(ChartData, HasThirteenCheckedSlots) {
  ChartData data;
  data.amounts(12) = 4.5f;
  EXPECT_EQ(data.amounts(12), 4.5f);
  EXPECT_EQ(data.amounts(0), 0.0f);
  // The indexes just outside 0 to 12, one on each side.
  for (int bad : {-1, 13}) {
    EXPECT_EQ(test::FailureOf([&] { data.gridLabels(bad) = QStringLiteral("x"); }), kSubscriptOutOfRange) << bad;
  }
}

TEST(ChartData, IsOneRecordForTheWholeProcess) {
  SharedChartData().itemCount = 7;
  EXPECT_EQ(SharedChartData().itemCount, 7);
  // Equal addresses show that both calls return the same object, not equal copies.
  EXPECT_EQ(&SharedChartData(), &SharedChartData());
}

// Rounding comes before halving: 301 / 2 is cut to 150 and -301 / 2 to -150. For 1.5 the order
// shows: rounded to 2 it halves to 1, while 0.75 cut toward zero would be 0.
TEST(CenterForm, HalvesTheRoundedDifferenceTowardZero) {
  EXPECT_EQ(CenteredEdge(1301, 1000), 150);
  EXPECT_EQ(CenteredEdge(1000, 1301), -150);
  EXPECT_EQ(CenteredEdge(1000.5, 1000), 0);  // 0.5 rounds to 0, half to even
  EXPECT_EQ(CenteredEdge(1001.5, 1000), 1);  // 1.5 rounds to 2
}

// A window sits on whole pixels, so the edges may miss the exact twips by up to one pixel.
TEST(CenterForm, PutsAWindowInTheMiddleOfTheScreen) {
  QWidget window;
  window.resize(300, 200);
  window.show();
  CenterForm(window);
  const QRect frame = window.frameGeometry();
  EXPECT_NEAR(PixelsToTwipsX(frame.left()), CenteredEdge(ScreenWidthTwips(), PixelsToTwipsX(frame.width())),
              TwipsPerPixelX());
  EXPECT_NEAR(PixelsToTwipsY(frame.top()), CenteredEdge(ScreenHeightTwips(), PixelsToTwipsY(frame.height())),
              TwipsPerPixelY());
}

}  // namespace
}  // namespace pelmora
