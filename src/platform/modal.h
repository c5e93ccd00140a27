// Showing a window modally, with a seam that lets tests act on it meanwhile.
#pragma once

#include <QWidget>
#include <functional>

namespace pelmora {

// Shows the window modally and returns when the program hides or closes it,
// or deletes it; a minimize or a hide by the window system ends nothing.
void ShowModal(QWidget& window);

// While a handler is installed, ShowModal shows the window without a nested
// event loop, calls the handler with it (the handler acts on it, and should
// close it), and returns.
using ModalHandler = std::function<void(QWidget&)>;
void SetModalHandler(ModalHandler handler);

}  // namespace pelmora
