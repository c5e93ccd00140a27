// Colour codes: 0x00BBGGRR values and the system colours 0x800000nn.
#pragma once

#include "platform/export.h"

#include <QColor>
#include <cstdint>

namespace pelmora {

using ColorCode = std::uint32_t;

// System colour codes the control uses.
enum SystemColor : ColorCode {
  kSysScrollBar = 0x80000000,
  kSysDesktop = 0x80000001,
  kSysActiveTitle = 0x80000002,
  kSysInactiveTitle = 0x80000003,
  kSysMenu = 0x80000004,
  kSysWindowBackground = 0x80000005,
  kSysWindowFrame = 0x80000006,
  kSysMenuText = 0x80000007,
  kSysWindowText = 0x80000008,
  kSysTitleText = 0x80000009,
  kSysActiveBorder = 0x8000000A,
  kSysInactiveBorder = 0x8000000B,
  kSysAppWorkspace = 0x8000000C,
  kSysHighlight = 0x8000000D,
  kSysHighlightText = 0x8000000E,
  kSysButtonFace = 0x8000000F,
  kSysButtonShadow = 0x80000010,
  kSysGrayText = 0x80000011,
  kSysButtonText = 0x80000012,
  kSysInactiveTitleText = 0x80000013,
  kSysButtonHighlight = 0x80000014,
  kSys3DDarkShadow = 0x80000015,
  kSys3DLight = 0x80000016,
  kSysInfoText = 0x80000017,
  kSysInfoBackground = 0x80000018,
};

// The 16-colour palette, index 0 to 15; other indexes fail with invalid
// procedure call.
PELMORA_EXPORT ColorCode PaletteColor(int index);

// True for a code that names a colour: an RGB value or a known system colour.
PELMORA_EXPORT bool IsValidColorCode(ColorCode code);

// The colour a code shows, system colours taken from the desktop's palette.
// Fails with invalid property value for a code that names no colour.
PELMORA_EXPORT QColor ColorFromCode(ColorCode code);

// The RGB code of a colour (0x00BBGGRR).
PELMORA_EXPORT ColorCode CodeFromColor(const QColor& color);

}  // namespace pelmora
