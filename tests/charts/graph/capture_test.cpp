// The capture: copying the chart window's picture and saving it to a file.
#include "charts/frmgraph.h"
#include "charts/frmsave.h"
#include "charts/graph/chartwindowfixture.h"
#include "charts/graph/graphtesting.h"
#include "platform/failure.h"
#include "platform/picturebox.h"
#include "support/qtprinters.h"
#include "support/tempdir.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::ChartWindowFixture;

class CaptureTest : public ::testing::Test, protected ChartWindowFixture {
 protected:
  QImage Clipboard() const { return QGuiApplication::clipboard()->image(); }
  void Copy(frmGraph& window) { QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier); }
};

TEST_F(CaptureTest, CopyOnCtrlPPutsTheClientAreasPictureOnTheClipboardAndHidesTheBuffer) {
  frmGraph& window = Open();
  const QPoint place = window.Picture1->pos();
  Copy(window);
  const QImage copied = Clipboard();
  EXPECT_EQ(copied.size(), window.Surface().size());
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
  Copy(window);
  EXPECT_TRUE(window.Picture1->isHidden());
}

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
  SharedChartData().chartType = 2;
  window.resize(window.width() + 10, window.height());
  Copy(window);
  EXPECT_EQ(test::CountOf(Clipboard(), kBarColor), 0);
  EXPECT_GT(test::CountOf(Clipboard(), kPieColor), 0);
}

TEST_F(CaptureTest, LeavesTheWindowsAutoRedrawAsItFoundIt) {
  frmGraph& window = Open();
  for (bool on : {false, true}) {
    window.Surface().setAutoRedraw(on);
    window.CopyFormImage(window.Surface(), *window.Picture1);
    EXPECT_EQ(window.Surface().AutoRedraw(), on);
  }
}

class SaveTest : public CaptureTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SaveTest, WritesAWindowsBitmapWhateverTheExtensionReplacingAnExistingFile) {
  frmGraph& window = Open();
  test::TempDir dir;
  const QString name = dir.Path(QStringLiteral("Graph1.") + QString::fromLatin1(GetParam()));
  {
    QFile old(name);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a picture");
  }
  frmSave dialog;
  dialog.SaveFormImageToFile(window.Surface(), *window.Picture1, name);
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.read(2), QByteArray("BM"));
  const QImage saved(name, "BMP");
  EXPECT_EQ(saved.size(), window.Surface().size());
  EXPECT_EQ(saved.pixelColor(window.Surface().ToPixels(500, 500).toPoint()), kBarColor);
}

INSTANTIATE_TEST_SUITE_P(Extensions, SaveTest, ::testing::Values("BMP", "JPG", "PNG", "GIF", "jpe"));

TEST_F(CaptureTest, AFileThatCantBeWrittenFailsAndTheWindowKeepsItsAutoRedraw) {
  frmGraph& window = Open();
  frmSave dialog;
  try {
    dialog.SaveFormImageToFile(window.Surface(), *window.Picture1, QStringLiteral("/proc/no-such/Graph1.BMP"));
    ADD_FAILURE();
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Number(), 75);
  }
  EXPECT_TRUE(window.Surface().AutoRedraw());
}

}  // namespace
}  // namespace pelmora
