// The values the titles dialog prepares for the chart: heights on a scale of
// 0 to 1000 for bar and line charts, slice angles for a pie chart.
#pragma once

#include "charts/chartdata.h"

namespace pelmora {

// maxAmount = the largest of amounts(0 to drawCount), never below 0, and
// scaledValues(i) = amounts(i) * 1000 / maxAmount for i = 1 to drawCount.
// With maxAmount 0 every scaled value is 0: nothing is divided by it.
void ScaleToMaximum(ChartData& data);

// totalAmount = the sum of amounts(1 to drawCount), and scaledValues(i) =
// (amounts(i) + amounts(i)) * 3.141 / totalAmount, a circle being 6.282.
// With totalAmount 0 every angle is 0: nothing is divided by it.
void ComputeSliceAngles(ChartData& data);

// A value stored into a 32-bit float: the nearest one, a magnitude beyond
// the float range held as the largest finite float of its sign.
float NearestFloat(double value);

}  // namespace pelmora
