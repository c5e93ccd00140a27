// Text printed turned by 90 degrees through the font functions, and the
// turned font it asks for: 11-point Arial running upward.
#pragma once

#include "platform/drawingsurface.h"
#include "platform/fontfunctions.h"

#include <QString>
#include <cstdint>

namespace pelmora {

// Prints the text turned by 90 degrees (running upward) at (x, y).
void PrintRotatedText(DrawingSurface& window, const QString& text, std::int16_t x, std::int16_t y);

// The record for a screen with this many twips per pixel in the vertical.
LOGFONTA RotatedFontRecord(double twipsPerPixelY);
// The record for the screen as it is now.
LOGFONTA RotatedFontRecord();

}  // namespace pelmora
