// The enumerations of the control's type library, known to the meta-object
// system so that containers can list their members by name.
#pragma once

#include "platform/export.h"

#include <QObject>

namespace pelmora::FlexEnums {
Q_NAMESPACE_EXPORT(PELMORA_EXPORT)

enum VBFlexGridLines : qint32 { GridNone = 0, GridFlat = 1, GridInset = 2, GridRaised = 3 };
Q_ENUM_NS(VBFlexGridLines)

enum VBFlexScrollBar : qint32 {
  ScrollBarNone = 0, ScrollBarHorizontal = 1, ScrollBarVertical = 2, ScrollBarBoth = 3,
};
Q_ENUM_NS(VBFlexScrollBar)

enum VBFlexColAlignment : qint32 {
  flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2,
  flexAlignCenterTop = 3, flexAlignCenterCenter = 4, flexAlignCenterBottom = 5,
  flexAlignRightTop = 6, flexAlignRightCenter = 7, flexAlignRightBottom = 8,
};
Q_ENUM_NS(VBFlexColAlignment)

}  // namespace pelmora::FlexEnums
