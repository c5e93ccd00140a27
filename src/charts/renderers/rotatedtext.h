// The turned font PrintRotatedText asks for: 11-point Arial running upward.
#pragma once

#include "platform/fontfunctions.h"

namespace pelmora {

// The record for a screen with this many twips per pixel in the vertical.
LOGFONTA RotatedFontRecord(double twipsPerPixelY);
// The record for the screen as it is now.
LOGFONTA RotatedFontRecord();

}  // namespace pelmora
