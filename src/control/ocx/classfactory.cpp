/*
 * Creates Pelmora controls for a container and keeps the counts that tell when the module may be
 * unloaded. One static factory object serves all callers, so its references are counted together
 * and reaching zero destroys nothing. CanUnload holds only when living controls, locks and
 * references are all at zero.
 */
#include "classfactory.h"

#include "control/pelmora.h"

#include <QApplication>
#include <QThread>
#include <atomic>

namespace pelmora {

namespace {

std::atomic<int> liveControls{0};
std::atomic<int> locks{0};
std::atomic<uint32_t> references{0};

}  // namespace

PelmoraClassFactory* ClassFactory::Acquire() {
  static PelmoraClassFactory factory{&ClassFactory::CreateInstance, &ClassFactory::LockServer,
                                     &ClassFactory::AddRef, &ClassFactory::Release};
  AddRef(&factory);
  return &factory;
}

bool ClassFactory::CanUnload() { return liveControls == 0 && locks == 0 && references == 0; }

PelmoraStatus ClassFactory::CreateInstance(PelmoraClassFactory*, void* parentWindow, void** control) {
  if (!control) return PELMORA_E_POINTER;
  *control = nullptr;
  // A widget without the container's application, or off its thread, would
  // end the process.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return PELMORA_E_UNEXPECTED;
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) return PELMORA_E_UNEXPECTED;
  try {
    QWidget* parent = nullptr;
    if (parentWindow) {
      // parentWindow is read as a QObject pointer, so the caller must have converted it to
      // QObject* before passing it as void*.
      parent = qobject_cast<QWidget*>(static_cast<QObject*>(parentWindow));
      if (!parent) return PELMORA_E_INVALIDARG;
    }
    auto* created = new Pelmora(parent);
    ++liveControls;
    // Counted down on destroyed, so the count follows whether the container or a parent widget
    // deletes the control.
    QObject::connect(created, &QObject::destroyed, [] { --liveControls; });
    *control = static_cast<QWidget*>(created);
    return PELMORA_S_OK;
  } catch (...) {
    return PELMORA_E_FAIL;
  }
}

PelmoraStatus ClassFactory::LockServer(PelmoraClassFactory*, int lock) {
  if (lock) {
    ++locks;
  } else if (locks > 0) {
    --locks;
  }
  return PELMORA_S_OK;
}

uint32_t ClassFactory::AddRef(PelmoraClassFactory*) { return ++references; }

uint32_t ClassFactory::Release(PelmoraClassFactory*) {
  uint32_t current = references.load();
  // A failed exchange reloads current, so the loop retries with the fresh count and stops at 0,
  // where an extra Release changes nothing and returns 0.
  while (current > 0 && !references.compare_exchange_weak(current, current - 1)) {
  }
  return current > 0 ? current - 1 : 0;
}

}  // namespace pelmora
