// PrintRotatedText's calls of the font functions, as the stand-in font
// functions report them.
#include "charts/chartrenderers.h"
#include "charts/renderers/fontcallobserver.h"
#include "charts/renderers/recordingsurface.h"
#include "charts/rotatedtext.h"

#include <gtest/gtest.h>

#include <cstring>

namespace pelmora::test {
namespace {

class FontCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    // The observer is shared by the whole program and holds this fixture's address, so TearDown
    // has to clear it before the fixture is destroyed.
    SetFontCallObserver([this](const char* call, std::uintptr_t first, std::uintptr_t second,
                               std::uintptr_t result, const LOGFONTA* record) {
      if (record) records.push_back(*record);
      // Notes the font calls in the same log as the surface's own, which lets a test check their
      // order against the Print. The arguments are stored as first handle, second handle, result.
      window.Note(call, {double(first), double(second), double(result)});
    });
  }
  void TearDown() override { SetFontCallObserver(nullptr); }
  RecordingSurface window;
  std::vector<LOGFONTA> records;
};

TEST_F(FontCalls, SelectTheTurnedFontForThePrintThenRestoreAndDeleteIt) {
  PrintRotatedText(window, "Dollars", -180, 456);
  const std::vector<SurfaceCall> calls = window.Only({"CreateFontIndirectA", "SelectObject", "DeleteObject", "Print"});
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].name, "CreateFontIndirectA");
  const double turned = calls[0].args[2];
  EXPECT_NE(turned, 0);
  EXPECT_EQ(calls[1].name, "SelectObject");
  EXPECT_EQ(calls[1].args[0], RecordingSurface::kContext);
  EXPECT_EQ(calls[1].args[1], turned);
  // SelectObject returns the object it replaces; this is the font that must be selected again
  // after the print.
  const double previous = calls[1].args[2];
  EXPECT_EQ(calls[2].name, "Print");
  EXPECT_EQ(calls[3].name, "SelectObject");
  EXPECT_EQ(calls[3].args[0], RecordingSurface::kContext);
  EXPECT_EQ(calls[3].args[1], previous);
  // Deleting comes after the old font is back, since a font still selected into a context must not
  // be deleted.
  EXPECT_EQ(calls[4].name, "DeleteObject");
  EXPECT_EQ(calls[4].args[0], turned);
  EXPECT_EQ(calls[4].args[2], 1) << "the turned font was no longer selected";
}

TEST_F(FontCalls, CreateTheTurnedFontFromTheRecordForTheScreen) {
  PrintRotatedText(window, "Dollars", -180, 456);
  ASSERT_EQ(records.size(), 1u);
  const LOGFONTA expected = RotatedFontRecord();
  // Compares all bytes of the record, those after the end of the face name included, so the unused
  // part of the name must match as well.
  EXPECT_EQ(std::memcmp(&records[0], &expected, sizeof expected), 0);
}

}  // namespace
}  // namespace pelmora::test
