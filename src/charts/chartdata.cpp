#include "charts/chartdata.h"

#include "platform/conversions.h"
#include "platform/failure.h"
#include "platform/twips.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <optional>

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

namespace {

QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                  frame.bottom() - client.bottom());
}

bool IsFixedSize(const QWidget& window) { return window.minimumSize() == window.maximumSize(); }

// The frames the window manager last gave a fixed and a sizable window.
std::optional<QMargins>& KnownFrame(bool fixedSize) {
  static std::optional<QMargins> fixed, sizable;
  return fixedSize ? fixed : sizable;
}

// The frame a window will get, before it has one: what the window manager
// gave the last window of its kind, else the active window's title bar and
// sides (a fixed window has no grip at the bottom).
QMargins ExpectedFrame(const QWidget& window) {
  if (window.isVisible()) return FrameMargins(window);
  if (const auto& known = KnownFrame(IsFixedSize(window))) return *known;
  const QWidget* active = QApplication::activeWindow();
  if (!active || active == &window) return {};
  QMargins frame = FrameMargins(*active);
  if (IsFixedSize(window)) frame.setBottom(frame.right());
  return frame;
}

QPoint CentredFramePosition(const QSize& outer) {
  const std::int32_t left = CenteredEdge(ScreenWidthTwips(), PixelsToTwipsX(outer.width()));
  const std::int32_t top = CenteredEdge(ScreenHeightTwips(), PixelsToTwipsY(outer.height()));
  return QPoint(TwipsToPixelsX(left), TwipsToPixelsY(top));
}

// Once the window manager has framed the window, puts it where its real frame
// centres it, if the expected one was wrong, and remembers that frame.
class FrameCorrector : public QObject {
 public:
  FrameCorrector(QWidget& window, const QMargins& expected) : QObject(&window), window_(window), expected_(expected) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Move && event->type() != QEvent::Show) return false;
    const QMargins frame = FrameMargins(window_);
    if (!window_.isVisible() || frame.isNull()) return false;
    KnownFrame(IsFixedSize(window_)) = frame;
    if (frame != expected_) window_.move(CentredFramePosition(window_.frameGeometry().size()));
    deleteLater();
    window_.removeEventFilter(this);
    return false;
  }

 private:
  QWidget& window_;
  QMargins expected_;
};

}  // namespace

void CenterForm(QWidget& window) {
  // The outer frame is centred; a window not yet shown has none, so the frame
  // it will get counts.
  const QMargins frame = ExpectedFrame(window);
  window.move(CentredFramePosition(window.size().grownBy(frame)));
  if (!window.isVisible()) new FrameCorrector(window, frame);
}

}  // namespace pelmora
