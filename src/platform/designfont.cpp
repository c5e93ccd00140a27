#include "platform/designfont.h"

#include <QStringList>

namespace pelmora {

QFont DesignFont(const QString& family, double points) {
  static const bool substituted = [] {
    // Without these the font system picks its default sans face, which is far
    // wider and clips captions laid out in twips.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                           QStringLiteral("Helvetica")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica")});
    return true;
  }();
  (void)substituted;
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

}  // namespace pelmora
