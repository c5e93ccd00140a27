/*
 * Translates colour codes to QColor and back. A code up to 0x00FFFFFF carries its own red, green
 * and blue, while a system code is looked up in the application's palette. ColorFromCode checks
 * the code before choosing between the two. The way back yields plain RGB, so a system colour does
 * not survive a round trip as a system code.
 */
#include "platform/colors.h"

#include "platform/failure.h"

#include <QApplication>
#include <QPalette>

namespace pelmora {

namespace {

// Red takes the lowest byte: Rgb(255, 0, 0) is 0x000000FF and Rgb(0, 0, 128) is 0x00800000. Parts
// must be 0 to 255, or they spill into the next byte.
constexpr ColorCode Rgb(int r, int g, int b) { return ColorCode(r) | (ColorCode(g) << 8) | (ColorCode(b) << 16); }

constexpr ColorCode kPalette[16] = {
    Rgb(0, 0, 0),     Rgb(0, 0, 128),     Rgb(0, 128, 0),   Rgb(0, 128, 128),
    Rgb(128, 0, 0),   Rgb(128, 0, 128),   Rgb(128, 128, 0), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 255, 255),
    Rgb(255, 0, 0),   Rgb(255, 0, 255),   Rgb(255, 255, 0), Rgb(255, 255, 255),
};

QColor SystemColorFor(ColorCode code) {
  // Read afresh on each call, so a palette change shows in the next lookup but not in a QColor
  // already handed out.
  const QPalette pal = QApplication::palette();
  switch (code) {
    case kSysScrollBar: return pal.color(QPalette::Button);
    case kSysDesktop: return pal.color(QPalette::Dark);
    // The active and inactive titles share one role and differ only by colour group, so the group
    // has to be named.
    case kSysActiveTitle: return pal.color(QPalette::Active, QPalette::Highlight);
    case kSysInactiveTitle: return pal.color(QPalette::Inactive, QPalette::Highlight);
    case kSysMenu: return pal.color(QPalette::Window);
    case kSysWindowBackground: return pal.color(QPalette::Base);
    case kSysWindowFrame: return pal.color(QPalette::Shadow);
    case kSysMenuText: return pal.color(QPalette::WindowText);
    case kSysWindowText: return pal.color(QPalette::Text);
    case kSysTitleText: return pal.color(QPalette::Active, QPalette::HighlightedText);
    case kSysActiveBorder: return pal.color(QPalette::Window);
    case kSysInactiveBorder: return pal.color(QPalette::Window);
    case kSysAppWorkspace: return pal.color(QPalette::Dark);
    case kSysHighlight: return pal.color(QPalette::Highlight);
    case kSysHighlightText: return pal.color(QPalette::HighlightedText);
    case kSysButtonFace: return pal.color(QPalette::Button);
    case kSysButtonShadow: return pal.color(QPalette::Mid);
    case kSysGrayText: return pal.color(QPalette::Disabled, QPalette::Text);
    case kSysButtonText: return pal.color(QPalette::ButtonText);
    case kSysInactiveTitleText: return pal.color(QPalette::Inactive, QPalette::HighlightedText);
    case kSysButtonHighlight: return pal.color(QPalette::Light);
    case kSys3DDarkShadow: return pal.color(QPalette::Shadow);
    case kSys3DLight: return pal.color(QPalette::Midlight);
    case kSysInfoText: return pal.color(QPalette::ToolTipText);
    case kSysInfoBackground: return pal.color(QPalette::ToolTipBase);
    // An invalid QColor; ColorFromCode does not get here, as each code it lets through has a case
    // above.
    default: return {};
  }
}

}  // namespace

ColorCode PaletteColor(int index) {
  if (index < 0 || index > 15) throw Failure::InvalidProcedureCall();
  return kPalette[index];
}

bool IsValidColorCode(ColorCode code) {
  if (code <= 0x00FFFFFF) return true;
  // The system codes run without gaps, so testing the ends is enough. A code added after the last
  // needs this bound moved and a case in SystemColorFor.
  return code >= kSysScrollBar && code <= kSysInfoBackground;
}

QColor ColorFromCode(ColorCode code) {
  if (!IsValidColorCode(code)) throw Failure::InvalidPropertyValue();
  if (code & 0x80000000u) return SystemColorFor(code);
  return QColor(int(code & 0xFF), int((code >> 8) & 0xFF), int((code >> 16) & 0xFF));
}

// Alpha is dropped, as the code has no place for it.
ColorCode CodeFromColor(const QColor& color) { return Rgb(color.red(), color.green(), color.blue()); }

}  // namespace pelmora
