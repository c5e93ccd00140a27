// ChartData: the one record the chart hand-off and the wizard windows share,
// and CenterForm, which places a wizard window in the middle of the screen.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

class QWidget;

namespace pelmora {

// Thirteen slots, 0 to 12; an index outside them fails with subscript out of
// range (9) and touches nothing.
template <typename T>
class ChartSlots {
 public:
  static constexpr int kSize = 13;
  T& operator()(int index);
  const T& operator()(int index) const;

 private:
  std::array<T, kSize> slots_{};
};

struct ChartData {
  std::int16_t itemIndex = 0;
  std::int16_t drawCount = 0;
  std::int16_t itemCount = 0;
  ChartSlots<float> amounts;
  ChartSlots<float> scaledValues;
  ChartSlots<QString> legendLabels;
  ChartSlots<QString> gridLabels;
  ChartSlots<QString> amountTexts;
  float sliceStart = 0;
  float sliceEnd = 0;
  double textOffsetX = 0;
  double textOffsetY = 0;
  float maxAmount = 0;
  float totalAmount = 0;
  float penX = 0;
  float penY = 0;
  float nextX = 0;
  float nextY = 0;
  QString chartTitle;
  QString verticalLabel;
  QString horizontalLabel;
  std::int16_t chartType = 0;  // -1 none chosen or cancelled, 0 bar, 1 line, 2 pie
  bool handOffRejected = false;
};

// The one ChartData of the process, shared by every instance of the control.
ChartData& SharedChartData();

// Moves a window to the middle of the screen: each edge is half the rounded
// difference of screen and window, the remainder dropped toward zero.
void CenterForm(QWidget& window);

// The edge CenterForm gives for a screen and a window extent, in twips.
std::int32_t CenteredEdge(double screenTwips, double windowTwips);

}  // namespace pelmora
