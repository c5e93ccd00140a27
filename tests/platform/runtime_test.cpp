// Colours, twips, message boxes and the drawing surface of the runtime.
#include "platform/colors.h"
#include "platform/designfont.h"
#include "platform/failure.h"
#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "platform/twips.h"
#include "support/failureof.h"
#include "support/msgboxrecorder.h"
#include "support/qtprinters.h"

#include <QApplication>
#include <QFontInfo>
#include <QPalette>
#include <QScreen>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

// Checks both ends of the range, 0 and 15, and the indexes just outside it.
TEST(PaletteColor, GivesTheSixteenColoursAndRefusesOtherIndexes) {
  EXPECT_EQ(ColorFromCode(PaletteColor(8)), QColor(128, 128, 128));
  EXPECT_EQ(ColorFromCode(PaletteColor(9)), QColor(0, 0, 255));
  EXPECT_EQ(ColorFromCode(PaletteColor(14)), QColor(255, 255, 0));
  EXPECT_EQ(PaletteColor(0), 0u);
  EXPECT_EQ(PaletteColor(15), 0xFFFFFFu);
  EXPECT_THROW(PaletteColor(16), Failure);
  EXPECT_THROW(PaletteColor(-1), Failure);
}

// Red sits in the lowest byte, so 0x0000FF is pure red and QColor(1, 2, 3) becomes 0x030201.
// System colours are compared with the live palette because they vary by desktop. An unknown
// system colour index fails instead of giving a default.
TEST(ColorCodes, ReadRgbAsBlueGreenRedAndSystemColoursFromThePalette) {
  EXPECT_EQ(ColorFromCode(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(ColorFromCode(0xC0C0C0), QColor(192, 192, 192));
  EXPECT_EQ(ColorFromCode(kSysWindowBackground), QApplication::palette().color(QPalette::Base));
  EXPECT_EQ(ColorFromCode(kSysHighlight), QApplication::palette().color(QPalette::Highlight));
  EXPECT_EQ(CodeFromColor(QColor(1, 2, 3)), 0x030201u);
  EXPECT_EQ(test::FailureOf([&] { ColorFromCode(0x80000099); }), kInvalidPropertyValue);
}

// A round trip must return the same pixel count. At 96 dots per inch a pixel is 15 twips, so 300
// pixels become 4500 twips and 300 again.
TEST(Twips, ConvertBothWaysAtTheScreensResolution) {
  EXPECT_GT(TwipsPerPixelX(), 0);
  EXPECT_EQ(TwipsToPixelsX(PixelsToTwipsX(300)), 300);
  EXPECT_EQ(TwipsToPixelsY(PixelsToTwipsY(17)), 17);
  EXPECT_NEAR(ScreenWidthTwips() / TwipsPerPixelX(), QGuiApplication::primaryScreen()->geometry().width(), 0.5);
}

TEST(MessageBoxes, ShowTheComponentsTitleUnlessTheyHaveTheirOwn) {
  test::MessageBoxRecorder boxes;
  // One scripted answer serves the first box; the second finds the script empty and gets OK.
  boxes.Answer({kMsgYes});
  EXPECT_EQ(MsgBox(QStringLiteral("Sure?"), kMsgYesNo | kMsgStop | kMsgDefaultButton2, QStringLiteral("Hollisade")),
            kMsgYes);
  EXPECT_EQ(MsgBox(QStringLiteral("Done.")), kMsgOk);
  ASSERT_EQ(boxes.Boxes().size(), 2);
  // The three style flags combined: 4 + 16 + 256.
  EXPECT_EQ(boxes.Boxes()[0].style, 276);
  EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("Hollisade"));
  EXPECT_EQ(boxes.Boxes()[1].title, QStringLiteral("Strelland"));
}

TEST(MessageBoxes, AGuardedHandlerShowsItsFailureInsteadOfThrowing) {
  test::MessageBoxRecorder boxes;
  RunGuarded([] { throw Failure::Overflow(); });
  EXPECT_EQ(boxes.Texts(), QStringList{"Overflow"});
}

TEST(DesignFont, FallsBackToAMetricCompatibleFace) {
  // QFontInfo tells the face actually matched, where QFont would only repeat the one asked for, so
  // this depends on Liberation Sans being installed.
  EXPECT_EQ(QFontInfo(DesignFont()).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(QFontInfo(DesignFont(QStringLiteral("Arial"), 8.25)).family(), QStringLiteral("Liberation Sans"));
  EXPECT_DOUBLE_EQ(DesignFont(9.75).pointSizeF(), 9.75);
}

TEST(PictureBox, KeepsWhatIsPrintedThroughAResize) {
  PictureBox box;
  box.resize(200, 40);
  box.setAutoRedraw(true);
  box.setForeColor(PaletteColor(12));
  box.Print(QStringLiteral("Credit"));
  // Print ends the line, so the position moves down by one line's height.
  EXPECT_NEAR(box.CurrentY(), box.TextHeight(QStringLiteral("x")), 0.01);
  box.resize(400, 80);
  // Looks for one pixel of the pure text colour after the resize, stopping at the first; smoothed
  // glyph edges are blends and don't match.
  bool red = false;
  for (int y = 0; y < box.Image().height() && !red; ++y)
    for (int x = 0; x < box.Image().width() && !red; ++x) red = box.Image().pixelColor(x, y) == QColor(255, 0, 0);
  EXPECT_TRUE(red);
  EXPECT_GT(box.TextWidth(QStringLiteral("Credit line")), box.TextWidth(QStringLiteral("Credit")));
}

}  // namespace
}  // namespace pelmora
