// ChartData as the titles-and-labels dialog leaves it, for the renderers' tests.
#pragma once

#include "charts/chartdata.h"
#include "charts/renderers/recordingsurface.h"
#include "platform/colors.h"
#include "platform/failure.h"
#include "support/failureof.h"
#include "support/qtprinters.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace pelmora::test {

struct ChartItem {
  float scaled;  // height on 0..1000, or slice angle
  float amount;
  QString label;
};

inline ChartData ChartOf(const std::vector<ChartItem>& items, float maxAmount = 100) {
  ChartData data;
  data.drawCount = static_cast<std::int16_t>(items.size());
  data.maxAmount = maxAmount;
  for (int i = 1; i <= int(items.size()); ++i) {
    const ChartItem& item = items[std::size_t(i - 1)];
    data.scaledValues(i) = item.scaled;
    data.amounts(i) = item.amount;
    data.totalAmount += item.amount;
    data.legendLabels(i) = item.label;
    data.amountTexts(i) = QString::number(item.amount);
  }
  return data;
}

// Twelve items labelled L1 to L12 with amounts 1 to 12 and heights 80 to 960.
inline ChartData TwelveItems() {
  std::vector<ChartItem> items;
  for (int i = 1; i <= 12; ++i) items.push_back({80.0f * i, float(i), QStringLiteral("L%1").arg(i)});
  return ChartOf(items, 12);
}

inline ColorCode Palette(int index) { return PaletteColor(index); }

// The colour and font a text was printed in, or that a draw left.
inline void ExpectFont(const SurfaceState& state, ColorCode colour, float size, bool underline,
                       const std::string& what = {}) {
  EXPECT_EQ(state.foreColor, colour) << what;
  EXPECT_EQ(state.fontSize, size) << what;
  EXPECT_EQ(state.fontUnderline, underline) << what;
}

// A legend row: its text's top-left corner, dark red at 9 points.
inline void ExpectLegendRow(const RecordingSurface& window, const QString& text, float x, float y) {
  const SurfaceCall print = window.PrintOf(text);
  EXPECT_EQ(print.state.currentX, x) << text.toStdString();
  EXPECT_EQ(print.state.currentY, y) << text.toStdString();
  ExpectFont(print.state, PaletteColor(4), 9, false, text.toStdString());
}

// A draw of thirteen items fails on the thirteenth slot.
template <typename Draw>
void ExpectSubscriptOutOfRangeBeyondTwelveItems(Draw draw) {
  ChartData data = TwelveItems();
  data.drawCount = 13;
  EXPECT_EQ(test::FailureOf([&] { draw(data); }), kSubscriptOutOfRange) << "no failure";
}

}  // namespace pelmora::test
