/*
 * Turns amounts into drawing values in two passes: the first finds the maximum or the total, the
 * second divides by it. Both functions count with the shared itemIndex and write the same
 * scaledValues. The later call therefore decides whether those hold heights or angles.
 */
#include "charts/wizard/chartscaling.h"

#include <cmath>
#include <limits>

namespace pelmora {

float NearestFloat(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // Limited before the cast, because converting a double beyond float's range is undefined;
  // not-a-number fails both tests and passes through.
  if (value > kLargest) return std::numeric_limits<float>::max();
  if (value < -kLargest) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

void ScaleToMaximum(ChartData& data) {
  data.maxAmount = data.amounts(0);
  for (data.pen.itemIndex = 1; data.pen.itemIndex <= data.drawCount; ++data.pen.itemIndex) {
    if (data.amounts(data.pen.itemIndex) > data.maxAmount) data.maxAmount = data.amounts(data.pen.itemIndex);
  }
  const double maximum = data.maxAmount;
  for (data.pen.itemIndex = 1; data.pen.itemIndex <= data.drawCount; ++data.pen.itemIndex) {
    // With a maximum of 200, an amount of 50 becomes 250.
    const double amount = data.amounts(data.pen.itemIndex);
    // No amount above 0: the bars have no height rather than an infinite one.
    data.scaledValues(data.pen.itemIndex) = maximum == 0 ? 0.0f : NearestFloat(amount * 1000 / maximum);
  }
}

void ComputeSliceAngles(ChartData& data) {
  data.totalAmount = 0;
  for (data.pen.itemIndex = 1; data.pen.itemIndex <= data.drawCount; ++data.pen.itemIndex) {
    data.totalAmount = NearestFloat(double(data.totalAmount) + data.amounts(data.pen.itemIndex));
  }
  const double total = data.totalAmount;
  for (data.pen.itemIndex = 1; data.pen.itemIndex <= data.drawCount; ++data.pen.itemIndex) {
    // Amounts 1 and 3 give angles of 1.5705 and 4.7115, together one turn of 6.282.
    const double amount = data.amounts(data.pen.itemIndex);
    // Amounts that add up to 0 give empty slices rather than infinite ones.
    data.scaledValues(data.pen.itemIndex) = total == 0 ? 0.0f : NearestFloat((amount + amount) * kChartPi / total);
  }
}

}  // namespace pelmora
