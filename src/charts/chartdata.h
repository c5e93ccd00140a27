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

// The chart the wizard draws: none while no type is chosen and after a
// Cancel. Bar, line and pie are also the chart-type pictures' indexes.
enum class ChartType : std::int16_t { None = -1, Bar = 0, Line = 1, Pie = 2 };

// Pi to three places: the slice angles in scaledValues and the pie's turns
// are measured with it, so a whole pie is 6.282.
constexpr double kChartPi = 3.141;

// Where the renderers draw next, and the counter that the item loops of the
// titles dialog and the renderers share (each loop sets it afresh).
struct ChartPen {
  std::int16_t itemIndex = 0;
  float penX = 0;
  float penY = 0;
  float nextX = 0;
  float nextY = 0;
};

struct ChartData {
  ChartPen pen;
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
  QString chartTitle;
  QString verticalLabel;
  QString horizontalLabel;
  ChartType chartType = ChartType::Bar;
  bool handOffRejected = false;
};

// "Bar", "Line" or "Pie", as the windows' captions name the chart; empty
// for none.
QString ChartTypeName(ChartType type);

// The one ChartData of the process, shared by every instance of the control.
ChartData& SharedChartData();

// Moves a window to the middle of the screen: each edge is half the rounded
// difference of screen and window, the remainder dropped toward zero.
void CenterForm(QWidget& window);

// The edge CenterForm gives for a screen and a window extent, in twips.
std::int32_t CenteredEdge(double screenTwips, double windowTwips);

}  // namespace pelmora
