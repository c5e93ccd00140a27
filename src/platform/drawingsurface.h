// DrawingSurface: what a window or picture box offers to code that draws on
// it: a user scale, a drawing state that persists between draws, lines,
// boxes, circles and pie slices, text output and measurement, a device
// context for selected fonts, and the persistent image.
#pragma once

#include "platform/colors.h"

#include <QImage>
#include <QString>
#include <cstdint>

namespace pelmora {

// A drawing context handle (see fontfunctions.h); 0 is none.
using HDC = std::uintptr_t;

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // The user scale: the client area's left edge is x = ScaleLeft, its right
  // edge ScaleLeft + ScaleWidth, top y = ScaleTop, bottom ScaleTop + ScaleHeight.
  virtual float ScaleLeft() const = 0;
  virtual void setScaleLeft(float value) = 0;
  virtual float ScaleTop() const = 0;
  virtual void setScaleTop(float value) = 0;
  virtual float ScaleWidth() const = 0;
  virtual void setScaleWidth(float value) = 0;
  virtual float ScaleHeight() const = 0;
  virtual void setScaleHeight(float value) = 0;
  // 1: twips, origin at the top-left corner of the client area.
  virtual void setScaleMode(std::int16_t mode) = 0;

  virtual float CurrentX() const = 0;
  virtual void setCurrentX(float x) = 0;
  virtual float CurrentY() const = 0;
  virtual void setCurrentY(float y) = 0;

  virtual ColorCode ForeColor() const = 0;
  virtual void setForeColor(ColorCode color) = 0;
  virtual ColorCode FillColor() const = 0;
  virtual void setFillColor(ColorCode color) = 0;
  virtual std::int16_t FillStyle() const = 0;  // 0 solid, 1 transparent
  virtual void setFillStyle(std::int16_t style) = 0;
  virtual std::int16_t DrawWidth() const = 0;  // pixels
  virtual void setDrawWidth(std::int16_t width) = 0;
  virtual std::int16_t DrawStyle() const = 0;  // 0 solid, 2 dotted
  virtual void setDrawStyle(std::int16_t style) = 0;
  virtual float FontSize() const = 0;
  virtual void setFontSize(float points) = 0;
  virtual bool FontUnderline() const = 0;
  virtual void setFontUnderline(bool on) = 0;
  virtual bool AutoRedraw() const = 0;
  virtual void setAutoRedraw(bool on) = 0;

  // Clears the picture to the background colour.
  virtual void Cls() = 0;
  // A segment in the given colour, DrawWidth wide, as DrawStyle says.
  virtual void Line(float x1, float y1, float x2, float y2, ColorCode color) = 0;
  // The box with these corners, outlined in ForeColor; filled with FillColor
  // under FillStyle 0.
  virtual void LineBox(float x1, float y1, float x2, float y2) = 0;
  // A circle outlined in the colour (radius in x units); filled under FillStyle 0.
  virtual void Circle(float x, float y, float radius, ColorCode color) = 0;
  // A pie slice from angle -start to angle -end (both given negated, radians,
  // counter-clockwise from 3 o'clock), outlined in ForeColor, filled under
  // FillStyle 0.
  virtual void CircleSlice(float x, float y, float radius, float start, float end) = 0;
  // Writes the text with its top-left at the current position, in ForeColor
  // and the font in force, then moves to the start of the next line.
  virtual void Print(const QString& text) = 0;
  virtual float TextWidth(const QString& text) const = 0;
  virtual float TextHeight(const QString& text) const = 0;  // carries the sign of ScaleHeight

  // The drawing context of the picture being painted; a font selected into it
  // is the one the next Print writes with.
  virtual HDC hDC() = 0;
  // The persistent image.
  virtual QImage Image() const = 0;
};

}  // namespace pelmora
