// Acts on the windows shown modally from inside the real modal loop, as a
// user does: each step is an event of that loop, and the loop ends only as
// the window ends it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>

namespace pelmora::test {

class RealModalLoop : public QObject {
 public:
  using Step = std::function<void(QWidget&)>;

  RealModalLoop();
  ~RealModalLoop() override;

  // The next windows shown modally, in order, get these steps; a window
  // beyond them fails the test and is closed.
  void Expect(std::initializer_list<Step> steps);
  // Runs the step on the window as a later event of the loop, once what is
  // pending now (a minimize, a hide) has been handled.
  void Later(QWidget& window, Step step);
  // Names of the windows shown modally so far.
  const QStringList& Shown() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Post(QWidget& window, Step step);

  std::deque<Step> steps_;
  QStringList shown_;
  int posted_ = 0;  // steps posted and not yet run
};

}  // namespace pelmora::test
