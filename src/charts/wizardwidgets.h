// What the wizard's dialogs share: their window kind, twips geometry, design
// fonts, plain buttons, and their load-show-unload cycle.
#pragma once

#include "platform/designfont.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <functional>

class QCloseEvent;
class QPushButton;

namespace pelmora {

// A fixed single border, a title bar without a control box, and a client
// area of the given size in twips.
void MakeWizardDialog(QWidget& window, const QString& caption, double clientWidth, double clientHeight);

// Places a widget at a position and size in twips within its parent.
void SetTwipsGeometry(QWidget& widget, double left, double top, double width, double height);


// The colour of a widget's own text (labels, frame captions).
void SetTextColor(QWidget& widget, const QColor& color);

// A push button that is neither default nor cancel button.
QPushButton* MakeButton(QWidget& parent, const QString& name, const QString& caption, double left, double top,
                        double width, double height);

// A dialog of the wizard: it ends through its own buttons, and a close from
// the window manager (where it draws a close box after all) is its Cancel.
class WizardDialog : public QWidget {
  Q_OBJECT

 protected:
  WizardDialog(const QString& name, const QString& caption, double clientWidth, double clientHeight);
  // Closes the dialog for good.
  void Unload();
  // What the dialog's Cancel button does.
  virtual void Cancel() = 0;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool unloading_ = false;
};

// Runs a freshly made dialog's Load steps, shows it modally, and deletes it
// once it has closed (also when Load fails), so that each showing starts
// afresh.
void ShowModalAndUnload(QWidget* form, const std::function<void()>& load);

}  // namespace pelmora
