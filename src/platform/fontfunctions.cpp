/*
 * Keeps made fonts in one process-wide map from handle to font and escapement. CreateFontIndirectA
 * adds an entry, SelectObject hands it to the surface behind a context, and DeleteObject removes
 * it once no surface has it selected.
 */
#include "platform/fontfunctions.h"

#include "platform/surfacewidget.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace pelmora {

namespace {

struct MadeFont {
  QFont font;
  int escapement;
};

std::map<HGDIOBJ, MadeFont>& Fonts() {
  static std::map<HGDIOBJ, MadeFont> fonts;
  return fonts;
}

QFont FontFromRecord(const LOGFONTA& record) {
  const char* face = record.lfFaceName;
  // The length is bounded because a 32-character name fills the field with no terminator.
  const QString family = QString::fromLatin1(face, int(strnlen(face, sizeof record.lfFaceName))).trimmed();
  QFont font(family.isEmpty() ? QStringLiteral("Arial") : family);
  if (record.lfHeight < 0) {
    font.setPixelSize(std::max(1, -record.lfHeight));  // the character height
  } else if (record.lfHeight > 0) {
    // A positive height is the cell height: scale the character height to it.
    font.setPixelSize(record.lfHeight);
    const double cell = QFontMetricsF(font, nullptr).height();
    // With a height of 20 and a measured cell of 25, the size becomes 20 * 20 / 25 = 16 pixels.
    if (cell > 0) font.setPixelSize(std::max(1, int(std::lround(record.lfHeight * record.lfHeight / cell))));
  }
  // A weight of 0 keeps the font's default; others are held within 1 to 1000.
  if (record.lfWeight > 0) font.setWeight(QFont::Weight(std::clamp(int(record.lfWeight), 1, 1000)));
  font.setItalic(record.lfItalic != 0);
  font.setUnderline(record.lfUnderline != 0);
  font.setStrikeOut(record.lfStrikeOut != 0);
  return font;
}

}  // namespace

HGDIOBJ NewObjectHandle() {
  // The first handle is 0x1004, which leaves 0 free to mean none.
  static HGDIOBJ next = 0x1000;
  return next += 4;
}

HFONT CreateFontIndirectA(const LOGFONTA* record) {
  if (!record) return 0;
  const HFONT handle = NewObjectHandle();
  // The remainder keeps its sign: 3700 becomes 100, and -900 stays -900.
  Fonts()[handle] = MadeFont{FontFromRecord(*record), int(record->lfEscapement % 3600)};
  return handle;
}

HGDIOBJ SelectObject(HDC context, HGDIOBJ object) {
  SurfaceWidget* surface = SurfaceWidget::FromContext(context);
  if (!surface) return 0;
  const HGDIOBJ previous = surface->SelectedFontHandle();
  // The surface's own font is matched before the map lookup, as it is restored through
  // SelectOwnFont and not from an entry here.
  if (object == surface->OwnFontHandle()) {
    surface->SelectOwnFont();
    return previous;
  }
  const auto it = Fonts().find(object);
  if (it == Fonts().end()) return 0;
  surface->SelectFont(object, it->second.font, it->second.escapement);
  return previous;
}

bool DeleteObject(HGDIOBJ object) {
  const auto it = Fonts().find(object);
  if (it == Fonts().end() || SurfaceWidget::IsSelectedAnywhere(object)) return false;
  Fonts().erase(it);
  return true;
}

}  // namespace pelmora
