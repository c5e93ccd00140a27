#include "charts/chartdata.h"

#include "platform/conversions.h"
#include "platform/failure.h"
#include "platform/twips.h"

#include <QWidget>

namespace pelmora {

template <typename T>
T& ChartSlots<T>::operator()(int index) {
  if (index < 0 || index >= kSize) throw Failure::SubscriptOutOfRange();
  return slots_[std::size_t(index)];
}

template <typename T>
const T& ChartSlots<T>::operator()(int index) const {
  if (index < 0 || index >= kSize) throw Failure::SubscriptOutOfRange();
  return slots_[std::size_t(index)];
}

template class ChartSlots<float>;
template class ChartSlots<QString>;

ChartData& SharedChartData() {
  static ChartData data;
  return data;
}

std::int32_t CenteredEdge(double screenTwips, double windowTwips) {
  // Integer division drops the remainder toward zero: -301 gives -150.
  return RoundToInt32(screenTwips - windowTwips) / 2;
}

void CenterForm(QWidget& window) {
  const QRect frame = window.frameGeometry();
  const std::int32_t left = CenteredEdge(ScreenWidthTwips(), PixelsToTwipsX(frame.width()));
  const std::int32_t top = CenteredEdge(ScreenHeightTwips(), PixelsToTwipsY(frame.height()));
  window.move(TwipsToPixelsX(left), TwipsToPixelsY(top));
}

}  // namespace pelmora
