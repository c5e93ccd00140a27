#include "platform/modal.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWindow>

namespace pelmora {

namespace {

ModalHandler& Handler() {
  static ModalHandler handler;
  return handler;
}

// Ends the nested loop when the window is hidden by the program (its own
// buttons close it). A hide that the window system sends, because the window
// was minimized or its desktop left, is spontaneous and ends nothing.
class HideWatcher : public QObject {
 public:
  explicit HideWatcher(QEventLoop& loop) : loop_(loop) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide && !event->spontaneous()) loop_.quit();
    return false;
  }

 private:
  QEventLoop& loop_;
};

// Tells the window manager which window the modal one belongs to, so that it
// stays above it and is treated as its dialog: the active window, or, while
// none is (the dialog before it has just closed), the one the last modal
// window belonged to.
void KeepAboveOwner(QWidget& window) {
  static QPointer<QWidget> lastOwner;
  QWidget* active = QApplication::activeWindow();
  if (active && active != &window && !active->isHidden()) lastOwner = active;
  QWidget* owner = lastOwner.data();
  if (!owner || owner == &window || owner->isHidden() || window.parentWidget()) return;
  window.winId();
  if (QWindow* handle = window.windowHandle()) handle->setTransientParent(owner->windowHandle());
}

bool Ended(const QPointer<QWidget>& window) { return !window || window->isHidden(); }

}  // namespace

void SetModalHandler(ModalHandler handler) { Handler() = std::move(handler); }

void ShowModal(QWidget& window) {
  QPointer<QWidget> guard(&window);
  window.setWindowModality(Qt::ApplicationModal);
  KeepAboveOwner(window);
  window.show();
  window.activateWindow();  // the keyboard goes to the modal window
  if (Handler()) {
    Handler()(window);
    return;
  }
  QEventLoop loop;
  HideWatcher watcher(loop);
  window.installEventFilter(&watcher);
  QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
  while (!Ended(guard)) loop.exec();
  if (guard) guard->removeEventFilter(&watcher);
}

}  // namespace pelmora
