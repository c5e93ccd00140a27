// PrintRotatedText: the LOGFONT record of the turned font, and the print it
// makes on the surface between selecting that font and the window's own.
#include "charts/renderers/chartrenderers.h"
#include "charts/renderers/recordingsurface.h"
#include "charts/renderers/rotatedtext.h"
#include "platform/twips.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace pelmora::test {
namespace {

struct HeightCase {
  const char* name;
  double twipsPerPixelY;
  std::int32_t height;
};

class RotatedFontHeights : public ::testing::TestWithParam<HeightCase> {};

// The expected height is 220 twips divided by the twips per pixel, rounded and negated: 220 / 15 =
// 14.67 gives -15. In a LOGFONT a negative height asks for the character height, a positive one
// for the cell height.
TEST_P(RotatedFontHeights, AskFor220TwipsInPixelsRoundedHalfToEven) {
  EXPECT_EQ(RotatedFontRecord(GetParam().twipsPerPixelY).lfHeight, GetParam().height);
}

// Three cases are ties: 220 / 8 = 27.5 goes to 28, 220 / 40 = 5.5 to 6, and 220 / 88 = 2.5 to 2.
// The last one would fail if halves were rounded away from zero.
INSTANTIATE_TEST_SUITE_P(Screens, RotatedFontHeights,
                         ::testing::Values(HeightCase{"At96Dpi", 15, -15}, HeightCase{"At120Dpi", 12, -18},
                                           HeightCase{"At144Dpi", 10, -22}, HeightCase{"At180Dpi", 8, -28},
                                           HeightCase{"HalfGoesUpToEven", 40, -6},
                                           HeightCase{"HalfGoesDownToEven", 88, -2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RotatedFontRecord, RunsUpwardInLightArialOfTheDefaultCharacterSet) {
  const LOGFONTA record = RotatedFontRecord(15);
  EXPECT_EQ(record.lfWidth, 0);
  // Escapement counts tenths of a degree anticlockwise, so 900 is a quarter turn and the text
  // reads from bottom to top.
  EXPECT_EQ(record.lfEscapement, 900);
  EXPECT_EQ(record.lfOrientation, 0);
  EXPECT_EQ(record.lfWeight, 50);
  for (std::uint8_t byte : {record.lfItalic, record.lfUnderline, record.lfStrikeOut, record.lfCharSet,
                            record.lfOutPrecision, record.lfClipPrecision, record.lfQuality, record.lfPitchAndFamily})
    EXPECT_EQ(byte, 0);
}

TEST(RotatedFontRecord, NamesArialThenAZeroByteThenBlanks) {
  const LOGFONTA record = RotatedFontRecord(15);
  // Building the string with an explicit length keeps the zero byte and what follows it: 5
  // letters, 1 zero and 26 blanks fill the 32 bytes.
  const std::string face(record.lfFaceName, sizeof record.lfFaceName);
  EXPECT_EQ(face, std::string("Arial") + '\0' + std::string(26, ' '));
  // The face name lies at byte 28 of the 60-byte record.
  unsigned char bytes[sizeof(LOGFONTA)];
  // Five 32-bit fields and eight single bytes come before the name, hence offset 28. Comparing six
  // bytes takes in the closing zero.
  std::memcpy(bytes, &record, sizeof bytes);
  EXPECT_EQ(std::memcmp(bytes + 28, "Arial", 6), 0);
  EXPECT_EQ(bytes[59], ' ');
}

// The real screen's resolution differs between machines, so the two calls are compared with each
// other and not with a fixed height.
TEST(RotatedFontRecord, TakesTheScreensTwipsPerPixelAtTheTimeOfTheCall) {
  EXPECT_EQ(RotatedFontRecord().lfHeight, RotatedFontRecord(TwipsPerPixelY()).lfHeight);
}

// 220 / 1e-12 is 2.2e14, far beyond a 32-bit height, and a division by 0 has no finite result.
// Only the absence of an exception is required; the height itself is left open.
TEST(RotatedFontRecord, StaysWithinThirtyTwoBitsOnAnImpossibleScreen) {
  EXPECT_NO_THROW(RotatedFontRecord(0));
  EXPECT_NO_THROW(RotatedFontRecord(1e-12));
}

TEST(PrintRotatedText, PrintsAtThePositionBetweenTheTwoFontSelections) {
  RecordingSurface window;
  // Written straight into the state, so that no setForeColor appears in the trace compared below.
  window.state.foreColor = PaletteColor(9);
  PrintRotatedText(window, "Dollars", -180, 456);
  // Selecting a font does not pass through the surface; the two hDC entries mark where the context
  // is fetched before and after the print. Comparing the whole trace also rules out any extra
  // setter or measurement.
  EXPECT_EQ(RecordingSurface::Trace(window.calls),
            (std::vector<std::string>{"hDC", "setCurrentX -180", "setCurrentY 456", "Print \"Dollars\"", "hDC"}));
  const SurfaceCall print = window.PrintOf("Dollars");
  EXPECT_EQ(print.state.foreColor, PaletteColor(9));
}

TEST(PrintRotatedText, LeavesTheWindowsOwnFontAsItWas) {
  RecordingSurface window;
  // A size other than the default 8.25, so that a reset to the default would be noticed.
  window.state.fontSize = 11;
  PrintRotatedText(window, "Dollars", -180, 456);
  EXPECT_EQ(window.state.fontSize, 11);
  EXPECT_FALSE(window.state.fontUnderline);
}

}  // namespace
}  // namespace pelmora::test
