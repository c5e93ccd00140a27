// The capture: copying the chart window's picture and saving it to a file.
#include "charts/graph/frmgraph.h"
#include "charts/wizard/chartscaling.h"
#include "charts/graph/frmsave.h"
#include "charts/graph/chartwindowfixture.h"
#include "charts/graph/graphtesting.h"
#include "platform/colors.h"
#include "platform/failure.h"
#include "platform/picturebox.h"
#include "support/failureof.h"
#include "support/qtprinters.h"
#include "support/tempdir.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::ChartWindowFixture;

// Copy sends the real key press, so these tests cover the window's key handling as well as the
// capture. The clipboard belongs to the application and keeps its content from one copy to the
// next.
class CaptureTest : public ::testing::Test, protected ChartWindowFixture {
 protected:
  QImage Clipboard() const { return QGuiApplication::clipboard()->image(); }
  void Copy(frmGraph& window) { QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier); }
};

TEST_F(CaptureTest, CopyOnCtrlPPutsTheClientAreasPictureOnTheClipboardAndHidesTheBuffer) {
  frmGraph& window = Open();
  // Noted before the copy, so that the later checks compare with where the buffer stood at first.
  const QPoint place = window.Picture1->pos();
  Copy(window);
  const QImage copied = Clipboard();
  EXPECT_EQ(copied.size(), window.Surface().size());
  // The user point (500, 500) has to lie inside a bar of the fixture's chart for this check to
  // mean anything.
  const QPointF inside = window.Surface().ToPixels(500, 500);
  EXPECT_EQ(copied.pixelColor(inside.toPoint()), kBarColor);
  EXPECT_EQ(copied.pixelColor(place + QPoint(2, 2)), Qt::white);  // the buffer is no part of it
  EXPECT_TRUE(window.Picture1->isHidden());
  EXPECT_EQ(window.Picture1->size(), window.Surface().size());
  EXPECT_NEAR(window.Picture1->x(), place.x(), 1);
  EXPECT_NEAR(window.Picture1->y(), place.y(), 1);
  EXPECT_EQ(window.Picture1->Align(), 0);
  EXPECT_EQ(window.Picture1->BorderStyle(), 0);
  EXPECT_EQ(window.Picture1->Appearance(), 0);
  EXPECT_FALSE(window.Picture1->AutoSize());
  EXPECT_TRUE(window.Picture1->AutoRedraw());
  // The second copy starts from a buffer that is already hidden and set up, a different state from
  // the first.
  Copy(window);
  EXPECT_TRUE(window.Picture1->isHidden());
}

// The first copy gives the buffer a size, so the second shows that it is sized anew each time. The
// growth must be exactly 100 by 60 pixels.
TEST_F(CaptureTest, CopyingAfterEnlargingTheWindowGivesALargerBitmap) {
  frmGraph& window = Open();
  Copy(window);
  const QSize before = Clipboard().size();
  window.resize(window.width() + 100, window.height() + 60);
  Copy(window);
  EXPECT_EQ(Clipboard().size(), before + QSize(100, 60));
  EXPECT_EQ(Clipboard().size(), window.Surface().size());
}

TEST_F(CaptureTest, TheClipboardHoldsTheLastCopy) {
  frmGraph& window = Open();
  Copy(window);
  SharedChartData().chartType = ChartType::Pie;
  window.resize(window.width() + 10, window.height());
  Copy(window);
  // A count of zero proves that the second copy replaced the first and did not paint over it.
  EXPECT_EQ(test::CountOf(Clipboard(), kBarColor), 0);
  EXPECT_GT(test::CountOf(Clipboard(), kPieColor), 0);
}

TEST_F(CaptureTest, LeavesTheWindowsAutoRedrawAsItFoundIt) {
  frmGraph& window = Open();
  // Both values are tried, because a copy that always left AutoRedraw on, or always off, would
  // pass with one of them.
  for (bool on : {false, true}) {
    window.Surface().setAutoRedraw(on);
    window.CopyFormImage(window.Surface(), *window.Picture1);
    EXPECT_EQ(window.Surface().AutoRedraw(), on);
  }
}

struct FileFormatCase {
  const char* name;
  const char* extension;
  // Kept apart from the extension because the two can differ: JPG and jpe are both read back as
  // jpeg, and TXT as bmp.
  const char* format;  // as QImageReader tells it from the content
  bool lossless;
};

class SaveTest : public CaptureTest, public ::testing::WithParamInterface<FileFormatCase> {
 protected:
  // The file read back by its content, with its format.
  static QImage ReadBack(const QString& name, QByteArray& format) {
    QImageReader reader(name);
    // The extension must not sway the reader, since the test asks what was really written.
    reader.setDecideFormatFromContent(true);
    format = reader.format();
    // Brings each format to one pixel layout, so that the images can be compared directly with the
    // capture.
    return reader.read().convertToFormat(QImage::Format_RGB32);
  }
};

TEST_P(SaveTest, WritesTheFormatTheExtensionNamesReplacingAnExistingFile) {
  frmGraph& window = Open();
  test::TempDir dir;
  const QString name = dir.Path(QStringLiteral("Graph1.") + QString::fromLatin1(GetParam().extension));
  {
    // Leaves a file that is no image under the same name, so a save that failed to replace it
    // could not be read back. The block closes it before the save.
    QFile old(name);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a picture");
  }
  frmSave dialog;
  dialog.SaveFormImageToFile(window.Surface(), *window.Picture1, name);
  QByteArray format;
  const QImage saved = ReadBack(name, format);
  EXPECT_EQ(format, QByteArray(GetParam().format));
  const QImage capture = window.Surface().Image().convertToFormat(QImage::Format_RGB32);
  // Asserted, not expected, because the comparisons below make sense only for images of equal
  // size.
  ASSERT_EQ(saved.size(), capture.size());
  if (GetParam().lossless) {
    EXPECT_EQ(saved, capture);
  } else {
    // JPEG changes pixels slightly, so only the mean difference is limited.
    EXPECT_LT(test::MeanDifference(saved, capture), 2.0);
  }
  const QColor inside = saved.pixelColor(window.Surface().ToPixels(500, 500).toPoint());
  // Checks for red with a margin of 4 per channel, which leaves room for JPEG's losses.
  EXPECT_NEAR(inside.red(), 255, 4);
  EXPECT_NEAR(inside.green(), 0, 4);
  EXPECT_NEAR(inside.blue(), 0, 4);
}

// GIF holds at most 256 colours in a frame, so its lossless case relies on the fixture's chart
// staying within that. The last two cases cover an unknown extension and a name that ends in a
// dot.
INSTANTIATE_TEST_SUITE_P(Extensions, SaveTest,
                         ::testing::Values(FileFormatCase{"Bmp", "BMP", "bmp", true},
                                           FileFormatCase{"Jpg", "JPG", "jpeg", false},
                                           FileFormatCase{"Png", "PNG", "png", true},
                                           FileFormatCase{"Gif", "GIF", "gif", true},
                                           FileFormatCase{"TypedJpe", "jpe", "jpeg", false},
                                           FileFormatCase{"LowerCasePng", "png", "png", true},
                                           FileFormatCase{"AnyOtherIsABitmap", "TXT", "bmp", true},
                                           FileFormatCase{"NoExtensionIsABitmap", "", "bmp", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Smoothed text can bring in more shades than a GIF palette holds, so exact equality is not asked
// for here. The test limits how many pixels may change and by how much.
TEST_F(CaptureTest, AGifOfARealChartKeepsItsColoursAndTheShadesOfItsTexts) {
  frmGraph::SetRenderers({});  // the real pie, with its legend and title
  ChartData& data = SharedChartData();
  data = ChartData{};
  data.chartType = ChartType::Pie;
  data.drawCount = 3;
  for (int i = 1; i <= 3; ++i) {
    data.amounts(i) = float(i);
    data.legendLabels(i) = QStringLiteral("Item %1").arg(i);
  }
  data.chartTitle = QStringLiteral("Presentation");
  // The slice angles are derived from the amounts, so this has to follow the loop that fills them.
  ComputeSliceAngles(data);
  frmGraph& window = Open();
  test::TempDir dir;
  const QString name = dir.Path(QStringLiteral("Graph1.GIF"));
  frmSave dialog;
  dialog.SaveFormImageToFile(window.Surface(), *window.Picture1, name);
  QImageReader reader(name);
  const QImage saved = reader.read().convertToFormat(QImage::Format_RGB32);
  const QImage capture = window.Surface().Image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(saved.size(), capture.size());
  int changed = 0;
  for (int y = 0; y < capture.height(); ++y) {
    for (int x = 0; x < capture.width(); ++x) {
      const QRgb was = capture.pixel(x, y);
      const QRgb is = saved.pixel(x, y);
      // From here on only changed pixels count. A move from (200, 200, 200) to (180, 190, 200)
      // adds up to 30, well within 96.
      if (was == is) continue;
      ++changed;
      // Only a rare shade of a text edge may move, and then to a near colour.
      EXPECT_LE(std::abs(qRed(was) - qRed(is)) + std::abs(qGreen(was) - qGreen(is)) + std::abs(qBlue(was) - qBlue(is)),
                96)
          << x << "," << y;
      // A pixel that had one of the 16 palette colours must not change at all. The assertion ends
      // the test at the first one, which spares a message for each further pixel.
      for (int k = 0; k < 16; ++k) ASSERT_NE(was, ColorFromCode(PaletteColor(k)).rgb()) << x << "," << y;
    }
  }
  // Allows fewer than one pixel in 200 to change: for 400x300 that is under 600 of 120000.
  EXPECT_LT(changed, capture.width() * capture.height() / 200);
  // The colour must also be present in the file, so the palette check above can't pass merely
  // because the chart never used it.
  EXPECT_GT(test::CountOf(saved, ColorFromCode(PaletteColor(9))), 0);
}

TEST_F(CaptureTest, AFileThatCantBeWrittenFailsAndTheWindowKeepsItsAutoRedraw) {
  frmGraph& window = Open();
  frmSave dialog;
  EXPECT_EQ(test::FailureOf([&] {
              // The directory does not exist and /proc takes no new files, so opening fails even
              // for a user with full rights.
              dialog.SaveFormImageToFile(window.Surface(), *window.Picture1, QStringLiteral("/proc/no-such/Graph1.BMP"));
            }),
            75);
  // The failure leaves by an exception, so this shows that AutoRedraw is still on after that way
  // out too.
  EXPECT_TRUE(window.Surface().AutoRedraw());
}

}  // namespace
}  // namespace pelmora
