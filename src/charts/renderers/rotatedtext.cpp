#include "charts/renderers/rotatedtext.h"

#include "platform/twips.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace pelmora {

LOGFONTA RotatedFontRecord(double twipsPerPixelY) {
  LOGFONTA record;
  // -220 twips: a character height of 11 points, in pixels; kept within 32
  // bits whatever the screen reports.
  const double height = std::nearbyint(-220 / twipsPerPixelY);
  record.lfHeight = std::isnan(height) ? 0
                                       : static_cast<std::int32_t>(std::clamp(
                                             height, double(std::numeric_limits<std::int32_t>::min()),
                                             double(std::numeric_limits<std::int32_t>::max())));
  record.lfEscapement = 900;
  record.lfWeight = 50;
  std::memset(record.lfFaceName, ' ', sizeof record.lfFaceName);
  std::memcpy(record.lfFaceName, "Arial", 6);
  return record;
}

LOGFONTA RotatedFontRecord() { return RotatedFontRecord(TwipsPerPixelY()); }

void PrintRotatedText(DrawingSurface& window, const QString& text, std::int16_t x, std::int16_t y) {
  const LOGFONTA record = RotatedFontRecord();
  const HFONT turned = CreateFontIndirectA(&record);
  // No result is tested: without the turned font the text prints upright.
  const HGDIOBJ previous = SelectObject(window.hDC(), turned);
  window.setCurrentX(x);
  window.setCurrentY(y);
  window.Print(text);
  SelectObject(window.hDC(), previous);
  DeleteObject(turned);
}

}  // namespace pelmora
