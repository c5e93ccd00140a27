// The fonts the control and its windows are designed with, mapped to faces
// this system has.
#pragma once

#include <QFont>
#include <QString>

namespace pelmora {

// A face at a size in points, regular weight. "MS Sans Serif" and "Arial"
// fall back to metric-compatible faces, so that captions fit their design
// sizes.
QFont DesignFont(const QString& family, double points);
inline QFont DesignFont(double points = 8.25) { return DesignFont(QStringLiteral("MS Sans Serif"), points); }

}  // namespace pelmora
