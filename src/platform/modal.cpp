#include "platform/modal.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>

namespace pelmora {

namespace {

ModalHandler& Handler() {
  static ModalHandler handler;
  return handler;
}

// Ends the nested loop when the window goes away.
class HideWatcher : public QObject {
 public:
  explicit HideWatcher(QEventLoop& loop) : loop_(loop) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide || event->type() == QEvent::Close) loop_.quit();
    return false;
  }

 private:
  QEventLoop& loop_;
};

}  // namespace

void SetModalHandler(ModalHandler handler) { Handler() = std::move(handler); }

void ShowModal(QWidget& window) {
  QPointer<QWidget> guard(&window);
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  if (Handler()) {
    Handler()(window);
    return;
  }
  QEventLoop loop;
  HideWatcher watcher(loop);
  window.installEventFilter(&watcher);
  QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
  if (window.isVisible()) loop.exec();
  if (guard) guard->removeEventFilter(&watcher);
}

}  // namespace pelmora
