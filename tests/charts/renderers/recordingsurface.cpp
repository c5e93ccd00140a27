/*
 * Stands in for a window in the renderer tests: setters, drawing calls, measurements and hDC()
 * pass through Record, which appends the call's name, numbers and text together with a copy of the
 * current state. Setters and Print change the state only after recording, so an entry shows what
 * was in force when the call came. Plain getters read the state and leave no entry. Tests then
 * pick entries out by name or text, or turn them into strings with Trace to compare whole
 * sequences.
 */
#include "charts/renderers/recordingsurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace pelmora::test {

namespace {

// The names have to match the strings passed to Record letter for letter; a drawing call left out
// here would be missing from Drawn().
bool IsDrawing(const std::string& name) {
  return name == "Cls" || name == "Line" || name == "LineBox" || name == "Circle" || name == "CircleSlice" ||
         name == "Print";
}

}  // namespace

// The single pass runs over the calls, not over the names, so the result keeps call order whatever
// order the names are given in. Entries are copied and outlive a later Forget().
std::vector<SurfaceCall> RecordingSurface::Only(std::initializer_list<const char*> names) const {
  std::vector<SurfaceCall> chosen;
  for (const SurfaceCall& call : calls)
    if (std::any_of(names.begin(), names.end(), [&](const char* name) { return call.name == name; }))
      chosen.push_back(call);
  return chosen;
}

std::vector<SurfaceCall> RecordingSurface::Drawn() const {
  std::vector<SurfaceCall> chosen;
  for (const SurfaceCall& call : calls)
    if (IsDrawing(call.name)) chosen.push_back(call);
  return chosen;
}

std::vector<SurfaceCall> RecordingSurface::Prints() const { return Only({"Print"}); }

// Gives the first match when the same text was printed more than once. ADD_FAILURE does not stop
// the test, so after a miss the caller goes on with an empty call holding the default state.
SurfaceCall RecordingSurface::PrintOf(const QString& text) const {
  for (const SurfaceCall& call : calls)
    if (call.name == "Print" && call.text == text) return call;
  ADD_FAILURE() << "nothing printed \"" << text.toStdString() << '"';
  return {};
}

// The state is not part of a line; a test that cares about the colour or font in force has to look
// at the entry itself.
std::vector<std::string> RecordingSurface::Trace(const std::vector<SurfaceCall>& calls) {
  std::vector<std::string> lines;
  for (const SurfaceCall& call : calls) {
    // A new stream for each call keeps the precision set for one line from carrying over to the
    // next.
    std::ostringstream line;
    line << call.name;
    // With seven digits 16777215 would come out as 1.677722e+07, so whole numbers go through long
    // long. A float 0.1 widened to double still shows as 0.1. The limit of 1e12 keeps the cast in
    // range and sends infinities to the other branch.
    for (double arg : call.args) {
      line << ' ';
      // Whole numbers (colours among them) in full, others as floats show them.
      if (arg == std::floor(arg) && std::fabs(arg) < 1e12)
        line << static_cast<long long>(arg);
      else
        line << std::setprecision(7) << arg;
    }
    if (call.name == "Print" || call.name == "TextWidth" || call.name == "TextHeight")
      line << " \"" << call.text.toStdString() << '"';
    lines.push_back(line.str());
  }
  return lines;
}

// Const, so that the const measuring functions can record too; this works because calls is
// mutable. The state is copied by value, and later setters do not alter earlier entries.
void RecordingSurface::Record(const std::string& name, std::vector<double> args, const QString& text) const {
  calls.push_back({name, std::move(args), text, state});
}

float RecordingSurface::ScaleLeft() const { return state.scaleLeft; }
// Record has to come before the assignment, here and in the other setters, or the entry would show
// the new value as the one in force. Setting an unchanged value is recorded as well.
void RecordingSurface::setScaleLeft(float value) {
  Record("setScaleLeft", {value});
  state.scaleLeft = value;
}
float RecordingSurface::ScaleTop() const { return state.scaleTop; }
void RecordingSurface::setScaleTop(float value) {
  Record("setScaleTop", {value});
  state.scaleTop = value;
}
float RecordingSurface::ScaleWidth() const { return state.scaleWidth; }
void RecordingSurface::setScaleWidth(float value) {
  Record("setScaleWidth", {value});
  state.scaleWidth = value;
}
float RecordingSurface::ScaleHeight() const { return state.scaleHeight; }
void RecordingSurface::setScaleHeight(float value) {
  Record("setScaleHeight", {value});
  state.scaleHeight = value;
}
// Recorded only: SurfaceState has no scale mode, and the four scale values stay as they are.
void RecordingSurface::setScaleMode(std::int16_t mode) { Record("setScaleMode", {double(mode)}); }
float RecordingSurface::CurrentX() const { return state.currentX; }
void RecordingSurface::setCurrentX(float x) {
  Record("setCurrentX", {x});
  state.currentX = x;
}
float RecordingSurface::CurrentY() const { return state.currentY; }
void RecordingSurface::setCurrentY(float y) {
  Record("setCurrentY", {y});
  state.currentY = y;
}
ColorCode RecordingSurface::ForeColor() const { return state.foreColor; }
void RecordingSurface::setForeColor(ColorCode color) {
  Record("setForeColor", {double(color)});
  state.foreColor = color;
}
ColorCode RecordingSurface::FillColor() const { return state.fillColor; }
void RecordingSurface::setFillColor(ColorCode color) {
  Record("setFillColor", {double(color)});
  state.fillColor = color;
}
std::int16_t RecordingSurface::FillStyle() const { return state.fillStyle; }
void RecordingSurface::setFillStyle(std::int16_t style) {
  Record("setFillStyle", {double(style)});
  state.fillStyle = style;
}
std::int16_t RecordingSurface::DrawWidth() const { return state.drawWidth; }
void RecordingSurface::setDrawWidth(std::int16_t width) {
  Record("setDrawWidth", {double(width)});
  state.drawWidth = width;
}
std::int16_t RecordingSurface::DrawStyle() const { return state.drawStyle; }
void RecordingSurface::setDrawStyle(std::int16_t style) {
  Record("setDrawStyle", {double(style)});
  state.drawStyle = style;
}
float RecordingSurface::FontSize() const { return state.fontSize; }
void RecordingSurface::setFontSize(float points) {
  Record("setFontSize", {points});
  state.fontSize = points;
}
bool RecordingSurface::FontUnderline() const { return state.fontUnderline; }
// The flag is recorded as 1 or 0, so a trace reads "setFontUnderline 1".
void RecordingSurface::setFontUnderline(bool on) {
  Record("setFontUnderline", {double(on)});
  state.fontUnderline = on;
}
bool RecordingSurface::AutoRedraw() const { return state.autoRedraw; }
void RecordingSurface::setAutoRedraw(bool on) {
  Record("setAutoRedraw", {double(on)});
  state.autoRedraw = on;
}
void RecordingSurface::Cls() { Record("Cls", {}); }
void RecordingSurface::Line(float x1, float y1, float x2, float y2, ColorCode color) {
  Record("Line", {x1, y1, x2, y2, double(color)});
}
void RecordingSurface::LineBox(float x1, float y1, float x2, float y2) { Record("LineBox", {x1, y1, x2, y2}); }
void RecordingSurface::Circle(float x, float y, float radius, ColorCode color) {
  Record("Circle", {x, y, radius, double(color)});
}
void RecordingSurface::CircleSlice(float x, float y, float radius, float start, float end) {
  Record("CircleSlice", {x, y, radius, start, end});
}
// The entry keeps the position where the text starts; only then does the position move to the left
// edge, one line on. At the default size of 8.25 that adds 12.375 to CurrentY.
void RecordingSurface::Print(const QString& text) {
  Record("Print", {}, text);
  state.currentX = state.scaleLeft;
  state.currentY += LineHeight();
}
// "Dollars" at size 8.25 and widthPerPoint 1 measures 7 x 8.25 = 57.75.
float RecordingSurface::TextWidth(const QString& text) const {
  Record("TextWidth", {}, text);
  return static_cast<float>(text.size() * state.fontSize * widthPerPoint);
}
float RecordingSurface::TextHeight(const QString& text) const {
  Record("TextHeight", {}, text);
  return LineHeight();
}
// At size 10 a line is 15 high, or -15 when ScaleHeight is negative, so that Print still moves
// down on a scale that grows upward. Print calls this rather than TextHeight, which would add a
// measurement to the record.
float RecordingSurface::LineHeight() const { return std::copysign(1.5f * state.fontSize, state.scaleHeight); }
// Hands out the same constant each time; the entry is what lets a test see when a context was
// asked for.
HDC RecordingSurface::hDC() {
  Record("hDC", {});
  return kContext;
}
// A null image and no entry: nothing is painted here, so pixel tests need a real surface.
QImage RecordingSurface::Image() const { return {}; }

}  // namespace pelmora::test
