#include "platform/loadprogress.h"

#include "platform/messagebox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressDialog>

namespace pelmora {
namespace {

LoadProgressResponder& Responder() {
  static LoadProgressResponder responder;
  return responder;
}

// The dialog takes events this often while it is up, not at every row.
constexpr int kRepaintMs = 50;

}  // namespace

void SetLoadProgressResponder(LoadProgressResponder responder) { Responder() = std::move(responder); }

LoadProgress::LoadProgress(QWidget* over, int delayMs) : over_(over), delayMs_(delayMs) { timer_.start(); }

LoadProgress::~LoadProgress() = default;

bool LoadProgress::Update(std::int64_t rows) noexcept {
  if (canceled_) return false;
  try {
    if (Responder()) {
      canceled_ = !Responder()(rows);
      return !canceled_;
    }
    if (!dialog_) {
      if (timer_.elapsed() < delayMs_ || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return true;
      dialog_ = std::make_unique<QProgressDialog>(over_ ? over_->window() : nullptr);
      dialog_->setWindowModality(Qt::ApplicationModal);
      dialog_->setRange(0, 0);
      dialog_->setMinimumDuration(0);
      dialog_->setCancelButtonText(QStringLiteral("Cancel"));
      dialog_->setWindowTitle(ComponentTitle());
      dialog_->show();
    }
    if (dialog_->wasCanceled()) {
      canceled_ = true;
      return false;
    }
    if (shown_.isValid() && shown_.elapsed() < kRepaintMs) return true;
    shown_.start();
    dialog_->setLabelText(QStringLiteral("%L1 rows read").arg(rows));
    // Only the dialog takes input while it is up: the modality keeps the rest out.
    QCoreApplication::processEvents();
    canceled_ = dialog_->wasCanceled();
  } catch (...) {
    // A failing dialog must not stop the load; the load's own limits still hold.
  }
  return !canceled_;
}

}  // namespace pelmora
