// The drawing surface: user scale, persistent image, lines, boxes, circles,
// slices, text and fonts selected through its context.
#include "charts/graph/graphtesting.h"
#include "platform/failure.h"
#include "platform/fontfunctions.h"
#include "platform/surfacewidget.h"
#include "platform/twips.h"
#include "support/failureof.h"

#include <QFontMetricsF>
#include <cstring>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::ColorAt;
using test::ColorNear;
using test::CountOf;
using test::PaintedArea;

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);
// Colour codes hold red in the lowest byte and blue in the third, the reverse of the usual
// #RRGGBB.
constexpr ColorCode kRedCode = 0x0000FF;
constexpr ColorCode kBlueCode = 0xFF0000;

// 360 x 340 pixels under the charts' scale: x = 5 px - 200, y = 1400 - 5 px.
class SurfaceTest : public ::testing::Test {
 protected:
  SurfaceTest() {
    surface_.resize(360, 340);
    surface_.setBackColor(0xFFFFFF);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    surface_.setFont(arial);
    surface_.setScaleLeft(-200);
    surface_.setScaleTop(1400);
    surface_.setScaleWidth(1800);
    // The negative height makes y grow upward: 1400 at the top, 1400 - 1700 = -300 at the bottom.
    surface_.setScaleHeight(-1700);
    surface_.setAutoRedraw(true);
  }

  // toPoint() rounds to the nearest pixel, whereas ColorAt() rounds down; the two agree where a
  // point falls on a whole pixel.
  QPoint Pixel(float x, float y) const { return surface_.ToPixels(x, y).toPoint(); }

  SurfaceWidget surface_;
};

TEST_F(SurfaceTest, MapsTheChartScaleOntoTheClientArea) {
  EXPECT_EQ(Pixel(-200, 1400), QPoint(0, 0));
  EXPECT_EQ(Pixel(1600, -300), QPoint(360, 340));
  EXPECT_EQ(Pixel(0, 0), QPoint(40, 280));
  surface_.setFillStyle(0);
  surface_.setFillColor(kRedCode);
  surface_.LineBox(0, 0, 100, 100);
  EXPECT_EQ(ColorAt(surface_, 50, 50), kRed);
  EXPECT_EQ(ColorAt(surface_, 150, 50), Qt::white);
  EXPECT_EQ(ColorAt(surface_, 50, 150), Qt::white);
  // The box is 100 / 5 = 20 pixels a side, but its outline covers both end pixels, so 21 columns
  // and rows are painted: 40 to 60 and 260 to 280.
  EXPECT_EQ(PaintedArea(surface_.Image()), QRect(QPoint(40, 260), QPoint(60, 280)));
}

TEST_F(SurfaceTest, TheScaleFollowsTheClientAreasSize) {
  surface_.resize(720, 680);
  // Twice the pixels under the same scale: 2.5 units each, so 200 / 2.5 = 80 and 1400 / 2.5 = 560.
  EXPECT_EQ(Pixel(0, 0), QPoint(80, 560));
  // Mode 1 measures in twips from a zero origin, so from here the scale itself changes with the
  // size instead of staying at 1800 x -1700.
  surface_.setScaleMode(1);
  EXPECT_EQ(surface_.ScaleLeft(), 0);
  EXPECT_FLOAT_EQ(surface_.ScaleWidth(), float(PixelsToTwipsX(720)));
  surface_.resize(400, 300);
  EXPECT_FLOAT_EQ(surface_.ScaleHeight(), float(PixelsToTwipsY(300)));
}

TEST_F(SurfaceTest, KeepsWhatIsDrawnUnderAutoRedrawThroughAResize) {
  surface_.Line(0, 0, 1000, 0, kRedCode);
  // From here on lines reach the widget but not the persistent image; after the resize only that
  // image is painted, so the blue line is lost and the red one stays.
  surface_.setAutoRedraw(false);
  surface_.Line(0, 500, 1000, 500, kBlueCode);
  EXPECT_GE(CountOf(surface_.grab().toImage(), kBlue), 200);
  EXPECT_EQ(CountOf(surface_.Image(), kBlue), 0);
  surface_.resize(400, 400);
  EXPECT_EQ(CountOf(surface_.grab().toImage(), kBlue), 0);
  EXPECT_GE(CountOf(surface_.grab().toImage(), kRed), 200);
  EXPECT_EQ(surface_.Image().size(), QSize(400, 400));
}

TEST_F(SurfaceTest, ClsClearsThePictureToTheBackground) {
  surface_.Line(0, 0, 1000, 0, kRedCode);
  surface_.Cls();
  EXPECT_EQ(PaintedArea(surface_.Image()), QRect());
}

TEST_F(SurfaceTest, DotsALineUnderDrawStyleTwoAndWidensItByDrawWidth) {
  const auto redInRow = [this](int row) {
    int n = 0;
    for (int x = 0; x < 360; ++x) n += surface_.Image().pixelColor(x, row) == kRed;
    return n;
  };
  surface_.setDrawStyle(2);
  surface_.Line(0, 0, 1000, 0, kRedCode);
  // A solid line would colour about 200 pixels of row 280, where y = 0 lies; the dots must leave
  // clear gaps without vanishing.
  EXPECT_GT(redInRow(280), 50);
  EXPECT_LT(redInRow(280), 160);
  surface_.Cls();
  surface_.setDrawStyle(0);
  surface_.setDrawWidth(5);
  surface_.Line(0, 500, 1000, 500, kRedCode);
  EXPECT_EQ(PaintedArea(surface_.Image()).height(), 5);
}

TEST_F(SurfaceTest, FillsABoxOnlyUnderFillStyleZero) {
  surface_.setForeColor(kBlueCode);
  surface_.setFillColor(kRedCode);
  // The corners come in reverse order, and the box must still be drawn. FillColor alone does
  // nothing: the inside stays white until FillStyle is 0.
  surface_.LineBox(100, 100, 0, 0);
  EXPECT_EQ(ColorAt(surface_, 50, 50), Qt::white);
  EXPECT_TRUE(ColorNear(surface_, 0, 50, kBlue));
  surface_.setFillStyle(0);
  surface_.LineBox(100, 100, 0, 0);
  EXPECT_EQ(ColorAt(surface_, 50, 50), kRed);
}

TEST_F(SurfaceTest, ACircleStaysRoundWhateverTheYScaleWithItsRadiusInXUnits) {
  surface_.resize(360, 680);  // y now twice as fine as x
  surface_.Circle(500, 500, 200, kRedCode);
  const QRect area = PaintedArea(surface_.Image());
  // The radius counts in x units: 200 / 5 = 40 pixels, so 40 + 40 and the centre pixel make 81. In
  // y units it would be 80 pixels, at 2.5 units each.
  EXPECT_NEAR(area.width(), 81, 2);
  EXPECT_NEAR(area.height(), area.width(), 1);
  EXPECT_EQ(ColorAt(surface_, 500, 500), Qt::white);
  surface_.setFillStyle(0);
  surface_.setFillColor(kBlueCode);
  surface_.Circle(500, 500, 200, kRedCode);
  EXPECT_EQ(ColorAt(surface_, 500, 500), kBlue);
}

// A slice by its angles in radians, and the colours expected 200 units above and below its centre.
struct SliceCase {
  const char* name;
  float start, end;
  QColor above, below;
};

void PrintTo(const SliceCase& c, std::ostream* os) { *os << c.name; }

class SliceTest : public SurfaceTest, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(SliceTest, RunsCounterClockwiseFromStartToEndWithItsRadiusLines) {
  const SliceCase& c = GetParam();
  surface_.setForeColor(kBlueCode);
  surface_.setFillStyle(0);
  surface_.setFillColor(kRedCode);
  // Leaving the minus signs aside, angles count counter-clockwise from three o'clock: 0.001 to
  // 3.141 sweeps over the top, 3.141 to 6.281 under the centre. A radius of 300 keeps both sampled
  // points, 200 units away, within the circle.
  surface_.CircleSlice(500, 500, 300, c.start, c.end);
  EXPECT_EQ(ColorAt(surface_, 500, 700), c.above);
  EXPECT_EQ(ColorAt(surface_, 500, 300), c.below);
  // The radius lines run along the horizontal through the centre.
  EXPECT_TRUE(ColorNear(surface_, 400, 500, kBlue));
  EXPECT_TRUE(ColorNear(surface_, 600, 500, kBlue));
}

INSTANTIATE_TEST_SUITE_P(Slices, SliceTest,
                         ::testing::Values(SliceCase{"UpperHalf", -0.001f, -3.141f, kRed, Qt::white},
                                           SliceCase{"LowerHalfWrappingPastThreeOClock", -3.141f, -6.282f + 0.001f,
                                                     Qt::white, kRed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurfaceTest, PrintPutsTheTopLeftOfTheTextAtTheCurrentPositionThenGoesToTheNextLine) {
  surface_.setForeColor(kRedCode);
  surface_.setCurrentX(0);
  surface_.setCurrentY(1000);
  surface_.Print(QStringLiteral("Hxy"));
  const QRect area = PaintedArea(surface_.Image());
  const QPoint origin = Pixel(0, 1000);
  EXPECT_GE(area.left(), origin.x());
  EXPECT_LE(area.left(), origin.x() + 2);
  EXPECT_GE(area.top(), origin.y());
  EXPECT_LE(area.top(), origin.y() + 5);
  // x returns to the left edge of the scale, not to the 0 where the text began.
  EXPECT_FLOAT_EQ(surface_.CurrentX(), -200);
  // TextHeight() is negative under this scale, so adding it moves down the surface.
  EXPECT_FLOAT_EQ(surface_.CurrentY(), 1000 + surface_.TextHeight(QStringLiteral("Hxy")));
  EXPECT_LT(surface_.CurrentY(), 1000);
}

TEST_F(SurfaceTest, PaintsOnlyTheGlyphs) {
  surface_.setFillStyle(0);
  surface_.setFillColor(kRedCode);
  surface_.LineBox(-100, 1300, 1500, 900);
  surface_.setForeColor(0);
  surface_.setCurrentX(0);
  surface_.setCurrentY(1200);
  surface_.Print(QStringLiteral("W i d e"));
  const QRect text = PaintedArea(surface_.Image(), kRed);
  EXPECT_GT(CountOf(surface_.Image().copy(text), kRed), text.width());
}

TEST_F(SurfaceTest, MeasuresTextInUserUnitsWithTheSignOfTheScale) {
  const QString text = QStringLiteral("Measure");
  const QFontMetricsF metrics(surface_.font(), &surface_);
  // Five units a pixel turn the font's pixel metrics into user units; the height takes the sign of
  // the scale.
  EXPECT_NEAR(surface_.TextWidth(text), metrics.horizontalAdvance(text) * 5, 0.01);
  EXPECT_NEAR(surface_.TextHeight(text), -metrics.height() * 5, 0.01);
  const float small = surface_.TextHeight(text);
  surface_.setFontSize(14);
  surface_.setFontUnderline(true);
  // Larger text has a more negative height, hence less-than.
  EXPECT_LT(surface_.TextHeight(text), small);
  EXPECT_TRUE(surface_.FontUnderline());
  surface_.setScaleMode(1);
  // In twips y grows downward, so the height turns positive.
  EXPECT_GT(surface_.TextHeight(text), 0);
}

TEST_F(SurfaceTest, RefusesAZeroScale) {
  for (auto set : {&SurfaceWidget::setScaleWidth, &SurfaceWidget::setScaleHeight}) {
    // Calls each setter through a member pointer; the refusal arrives as a failure code, and the
    // old width is kept.
    EXPECT_EQ(test::FailureOf([&] { (surface_.*set)(0); }), kInvalidPropertyValue);
  }
  EXPECT_FLOAT_EQ(surface_.ScaleWidth(), 1800);
}

// A font record by height and turn, the turn in tenths of a degree: 900 is a quarter turn
// counter-clockwise.
LOGFONTA ArialRecord(std::int32_t height, std::int32_t escapement) {
  LOGFONTA record;
  record.lfHeight = height;
  record.lfEscapement = escapement;
  record.lfWeight = 50;
  std::memset(record.lfFaceName, ' ', sizeof record.lfFaceName);
  // Six bytes, so the terminating zero is copied too and ends the name before the spaces.
  std::memcpy(record.lfFaceName, "Arial", 6);
  return record;
}

TEST_F(SurfaceTest, AFontTurnedByNinetyDegreesRunsUpwardUntilTheOwnFontIsSelectedBack) {
  const LOGFONTA record = ArialRecord(-15, 900);
  const HFONT turned = CreateFontIndirectA(&record);
  ASSERT_NE(turned, 0u);
  // SelectObject() returns the font it replaces, which has to be kept to select it back.
  const HGDIOBJ own = SelectObject(surface_.hDC(), turned);
  EXPECT_NE(own, 0u);
  surface_.setForeColor(kRedCode);
  surface_.setCurrentX(0);
  surface_.setCurrentY(500);
  surface_.Print(QStringLiteral("WWWWWWWW"));
  QRect area = PaintedArea(surface_.Image());
  EXPECT_GT(area.height(), 2 * area.width());
  EXPECT_LE(area.bottom(), Pixel(0, 500).y());  // runs up from the position
  EXPECT_GE(area.left(), Pixel(0, 500).x());    // its body on the side of growing x
  EXPECT_FALSE(DeleteObject(turned));           // still selected
  EXPECT_EQ(SelectObject(surface_.hDC(), own), turned);
  // Deletion succeeds now that the surface no longer uses the font.
  EXPECT_TRUE(DeleteObject(turned));
  surface_.Cls();
  surface_.setCurrentX(0);
  surface_.setCurrentY(500);
  surface_.Print(QStringLiteral("WWWWWWWW"));
  area = PaintedArea(surface_.Image());
  EXPECT_GT(area.width(), 2 * area.height());
}

TEST_F(SurfaceTest, ANegativeHeightAsksForTheCharacterHeightInPixels) {
  const auto glyphHeight = [this](std::int32_t height) {
    const LOGFONTA record = ArialRecord(height, 0);
    const HFONT font = CreateFontIndirectA(&record);
    const HGDIOBJ own = SelectObject(surface_.hDC(), font);
    surface_.Cls();
    surface_.Print(QStringLiteral("H"));
    // The own font goes back first, since a selected font can't be deleted.
    SelectObject(surface_.hDC(), own);
    DeleteObject(font);
    return PaintedArea(surface_.Image()).height();
  };
  const int small = glyphHeight(-20);
  const int large = glyphHeight(-60);
  EXPECT_NEAR(double(large) / small, 3.0, 0.3);
  EXPECT_NEAR(large, 60 * 0.716, 4);  // Arial's capital height
}

TEST(FontFunctions, RefuseWhatTheyDontKnow) {
  EXPECT_EQ(CreateFontIndirectA(nullptr), 0u);
  EXPECT_EQ(SelectObject(0, 1), 0u);
  EXPECT_FALSE(DeleteObject(0));
  SurfaceWidget surface;
  // 0x7 is not a handle that a create call returned here, so even a valid context refuses it.
  EXPECT_EQ(SelectObject(surface.hDC(), 0x7), 0u);
}

}  // namespace
}  // namespace pelmora
