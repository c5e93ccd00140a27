// The font functions: a font made from a LOGFONT record, selected into a
// drawing surface's context and deleted again.
#pragma once

#include "platform/drawingsurface.h"

#include <cstdint>

namespace pelmora {

using HGDIOBJ = std::uintptr_t;
using HFONT = HGDIOBJ;

// The 60-byte record as the font function takes it.
struct LOGFONTA {
  std::int32_t lfHeight = 0;  // negative: character height in pixels
  std::int32_t lfWidth = 0;
  std::int32_t lfEscapement = 0;  // tenths of a degree, counter-clockwise
  std::int32_t lfOrientation = 0;
  std::int32_t lfWeight = 0;
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = 0;
  std::uint8_t lfOutPrecision = 0;
  std::uint8_t lfClipPrecision = 0;
  std::uint8_t lfQuality = 0;
  std::uint8_t lfPitchAndFamily = 0;
  char lfFaceName[32] = {};
};
static_assert(sizeof(LOGFONTA) == 60);

// 0 when no font can be made from the record.
HFONT CreateFontIndirectA(const LOGFONTA* record);
// Selects a font into a context; returns the font that was in force (0 when
// the handle or the context is unknown).
HGDIOBJ SelectObject(HDC context, HGDIOBJ object);
// Deletes a font; false for an unknown handle or one still selected.
bool DeleteObject(HGDIOBJ object);

}  // namespace pelmora
