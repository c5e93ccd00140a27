// The chart on a high-density screen (run with QT_SCALE_FACTOR=2): drawn at
// the screen's density, copied and saved at the window's size in its own units.
#include "charts/frmgraph.h"
#include "charts/graph/chartwindowfixture.h"
#include "platform/picturebox.h"
#include "platform/surfacewidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

// Whether some 2 x 2 block of device pixels holds more than one colour: a
// picture drawn at half the density and doubled never does.
bool HasDetailFinerThanTwoPixels(const QImage& image) {
  for (int y = 0; y + 1 < image.height(); y += 2)
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb c = image.pixel(x, y);
      if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c || image.pixel(x + 1, y + 1) != c) return true;
    }
  return false;
}

TEST(HighDensityScreen, TheSurfaceIsDrawnAtTheScreensDensity) {
  SurfaceWidget window;
  window.resize(200, 100);
  window.setBackColor(0xFFFFFF);
  window.show();
  ASSERT_EQ(window.devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
  window.setAutoRedraw(true);
  window.setForeColor(0);
  window.setCurrentX(100);
  window.setCurrentY(100);
  window.Print(QStringLiteral("Sharp text"));
  window.Line(0, 1400, 2900, 200, 0);
  const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(400, 200));
  EXPECT_TRUE(HasDetailFinerThanTwoPixels(shown));
  const QImage picture = window.Image();
  EXPECT_EQ(picture.size(), QSize(200, 100));
  EXPECT_EQ(picture.devicePixelRatio(), 1.0);
}

class HighDensityChart : public ::testing::Test, protected test::ChartWindowFixture {};

TEST_F(HighDensityChart, TheClipboardGetsTheClientAreaInTheWindowsOwnUnits) {
  frmGraph& window = Open();
  QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), window.Surface().size());
  EXPECT_EQ(copied.pixelColor(window.Surface().ToPixels(500, 500).toPoint()), kBarColor);
}

}  // namespace
}  // namespace pelmora
