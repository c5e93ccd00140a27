// What the wizard's dialogs share: their window kind, twips geometry, design
// fonts, plain buttons, and their load-show-unload cycle.
#pragma once

#include "platform/designfont.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class QPushButton;
class QWidget;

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

// Runs a freshly made dialog's Load steps, shows it modally, and deletes it
// once it has closed (also when Load fails), so that each showing starts
// afresh.
void ShowModalAndUnload(QWidget* form, const std::function<void()>& load);

}  // namespace pelmora
