/*
 * Builds the fixed-size dialogs of the wizard and runs them from load to deletion. Sizes and
 * positions come in as twips and are turned into pixels here, before they reach Qt.
 * ShowModalAndUnload drives a dialog; the dialog ends by closing itself, either through Unload or
 * through a close event that is treated as Cancel.
 */
#include "charts/wizardwidgets.h"

#include "platform/messagebox.h"
#include "platform/modal.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <cmath>

namespace pelmora {

void MakeWizardDialog(QWidget& window, const QString& caption, double clientWidth, double clientHeight) {
  window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  window.setWindowTitle(caption);
  window.setFont(DesignFont(8.25));
  window.setFixedSize(TwipsToPixelsX(clientWidth), TwipsToPixelsY(clientHeight));
}

void SetTwipsGeometry(QWidget& widget, double left, double top, double width, double height) {
  // Edges are converted, not sizes, so that neighbours meet as designed.
  const int x = TwipsToPixelsX(left);
  const int y = TwipsToPixelsY(top);
  widget.setGeometry(x, y, TwipsToPixelsX(left + width) - x, TwipsToPixelsY(top + height) - y);
}

void SetTextColor(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, color);
  widget.setPalette(palette);
}

QPushButton* MakeButton(QWidget& parent, const QString& name, const QString& caption, double left, double top,
                        double width, double height) {
  auto* button = new QPushButton(caption, &parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  button->setDefault(false);
  SetTwipsGeometry(*button, left, top, width, height);
  return button;
}

WizardDialog::WizardDialog(const QString& name, const QString& caption, double clientWidth, double clientHeight) {
  setObjectName(name);
  MakeWizardDialog(*this, caption, clientWidth, clientHeight);
}

void WizardDialog::Unload() {
  unloading_ = true;
  close();
}

void WizardDialog::closeEvent(QCloseEvent* event) {
  // unloading_ is set before Cancel runs, so a Cancel that calls Unload() does not run Cancel a
  // second time; a close that started in Unload() skips Cancel altogether.
  if (!unloading_) {
    unloading_ = true;
    RunGuarded([this] { Cancel(); });
  }
  event->accept();
}

void ShowModalAndUnload(QWidget* form, const std::function<void()>& load) {
  QPointer<QWidget> loaded(form);
  // The guard's destructor deletes the form on the way out, also when load() throws. The QPointer
  // turns null if the form was destroyed meanwhile, and the delete then does nothing.
  struct Unload {
    QPointer<QWidget>& form;
    ~Unload() { delete form.data(); }
  } unload{loaded};
  load();
  ShowModal(*form);
}

}  // namespace pelmora
