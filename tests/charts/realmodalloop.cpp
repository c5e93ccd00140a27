/*
 * Watches the application's events for modal windows being shown and gives each one the next
 * waiting step. The step is not run inside the show event but posted as a queued call, so it runs
 * when the window's loop handles events. The count of posted steps rises on posting and falls when
 * a step runs; at destruction it must be 0 and no step may be left waiting.
 */
#include "charts/realmodalloop.h"

#include <QApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace pelmora::test {

RealModalLoop::RealModalLoop() { qApp->installEventFilter(this); }

RealModalLoop::~RealModalLoop() {
  qApp->removeEventFilter(this);
  EXPECT_TRUE(steps_.empty()) << steps_.size() << " modal windows expected were not shown";
  // Qt drops a queued call whose window is destroyed first, and the count then stays above 0.
  EXPECT_EQ(posted_, 0) << "steps never ran: their window's loop had already ended";
}

void RealModalLoop::Expect(std::initializer_list<Step> steps) { steps_.insert(steps_.end(), steps); }

void RealModalLoop::Later(QWidget& window, Step step) { Post(window, std::move(step)); }

void RealModalLoop::Post(QWidget& window, Step step) {
  ++posted_;
  QPointer<QWidget> target(&window);
  // Counts this step too. Posted alone it is 1; the run lowers the count to 0, and a Later call
  // from the step lifts it back to 1, which is not below it.
  const int before = posted_;
  QMetaObject::invokeMethod(
      &window,
      [this, target, step, before] {
        --posted_;
        if (!target) return;
        step(*target);
        // A step that leaves its window open and asks for no later one would
        // leave the loop running for ever.
        if (target && !target->isHidden() && posted_ < before) {
          ADD_FAILURE() << target->objectName().toStdString() << " was left open";
          target->deleteLater();
        }
      },
      Qt::QueuedConnection);
}

bool RealModalLoop::eventFilter(QObject* watched, QEvent* event) {
  auto* window = qobject_cast<QWidget*>(watched);
  // A spontaneous show comes from the window system, as when a minimized window is restored, and
  // must not use up a step.
  if (event->type() != QEvent::Show || event->spontaneous() || !window || !window->isWindow() ||
      window->windowModality() == Qt::NonModal) {
    return false;
  }
  shown_ << window->objectName();
  if (steps_.empty()) {
    ADD_FAILURE() << "unexpected modal window " << window->objectName().toStdString();
    Post(*window, [](QWidget& w) { w.close(); });
    return false;
  }
  Step step = steps_.front();
  steps_.pop_front();
  Post(*window, std::move(step));
  return false;
}

}  // namespace pelmora::test
