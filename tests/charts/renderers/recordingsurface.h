// A drawing surface that records every call with its arguments and the
// drawing state in force, keeps that state as a window would, and measures
// texts by a simple rule: width = characters x FontSize x widthPerPoint,
// height = 1.5 x FontSize, with the sign of ScaleHeight.
#pragma once

#include "platform/colors.h"
#include "platform/drawingsurface.h"

#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

namespace pelmora::test {

// The drawing state a chart window has when it loads.
struct SurfaceState {
  float scaleLeft = 0;
  float scaleTop = 0;
  float scaleWidth = 7845;
  float scaleHeight = 4830;
  float currentX = 0;
  float currentY = 0;
  ColorCode foreColor = kSysButtonText;
  ColorCode fillColor = 0;
  std::int16_t fillStyle = 1;
  std::int16_t drawWidth = 1;
  std::int16_t drawStyle = 0;
  float fontSize = 8.25f;
  bool fontUnderline = false;
  bool autoRedraw = false;
};

struct SurfaceCall {
  std::string name;  // the member called: "Line", "Print", "setForeColor", ...
  std::vector<double> args;
  QString text;
  SurfaceState state;  // in force when the call came (before a setter's change)
};

class RecordingSurface : public DrawingSurface {
 public:
  static constexpr HDC kContext = 0x5EC0;

  SurfaceState state;
  mutable std::vector<SurfaceCall> calls;  // measurements are recorded too
  double widthPerPoint = 1;

  // Calls of these names only, in order.
  std::vector<SurfaceCall> Only(std::initializer_list<const char*> names) const;
  // The drawing calls (Cls, Line, LineBox, Circle, CircleSlice, Print).
  std::vector<SurfaceCall> Drawn() const;
  std::vector<SurfaceCall> Prints() const;
  // The print of this text; fails the test when there is none.
  SurfaceCall PrintOf(const QString& text) const;
  // One line per call: its name and arguments ("Line -8 200 1000 200 0").
  static std::vector<std::string> Trace(const std::vector<SurfaceCall>& calls);
  void Forget() { calls.clear(); }
  // Adds a call from outside the surface (the font functions), so that its
  // place among the surface's calls shows.
  void Note(const std::string& name, std::vector<double> args) { Record(name, std::move(args)); }

  float ScaleLeft() const override;
  void setScaleLeft(float value) override;
  float ScaleTop() const override;
  void setScaleTop(float value) override;
  float ScaleWidth() const override;
  void setScaleWidth(float value) override;
  float ScaleHeight() const override;
  void setScaleHeight(float value) override;
  void setScaleMode(std::int16_t mode) override;
  float CurrentX() const override;
  void setCurrentX(float x) override;
  float CurrentY() const override;
  void setCurrentY(float y) override;
  ColorCode ForeColor() const override;
  void setForeColor(ColorCode color) override;
  ColorCode FillColor() const override;
  void setFillColor(ColorCode color) override;
  std::int16_t FillStyle() const override;
  void setFillStyle(std::int16_t style) override;
  std::int16_t DrawWidth() const override;
  void setDrawWidth(std::int16_t width) override;
  std::int16_t DrawStyle() const override;
  void setDrawStyle(std::int16_t style) override;
  float FontSize() const override;
  void setFontSize(float points) override;
  bool FontUnderline() const override;
  void setFontUnderline(bool on) override;
  bool AutoRedraw() const override;
  void setAutoRedraw(bool on) override;
  void Cls() override;
  void Line(float x1, float y1, float x2, float y2, ColorCode color) override;
  void LineBox(float x1, float y1, float x2, float y2) override;
  void Circle(float x, float y, float radius, ColorCode color) override;
  void CircleSlice(float x, float y, float radius, float start, float end) override;
  void Print(const QString& text) override;
  float TextWidth(const QString& text) const override;
  float TextHeight(const QString& text) const override;
  HDC hDC() override;
  QImage Image() const override;

 private:
  float LineHeight() const;
  void Record(const std::string& name, std::vector<double> args, const QString& text = {}) const;
};

}  // namespace pelmora::test
