/*
 * Turns drawing calls in user coordinates into pixels on one of two images: the persistent image_
 * while AutoRedraw is on, the transparent overlay_ while it is off. Each drawing method converts
 * its points, gets the image from Target(), paints, moves the current position and asks for a
 * repaint; paintEvent then lays overlay_ over image_. EnsureImage creates and resizes both images,
 * so it has to run before either is drawn on. A process-wide map from context handle to live
 * widget lets a caller that holds only a handle reach its surface.
 */
#include "platform/surfacewidget.h"

#include "platform/failure.h"
#include "platform/painterstateguard.h"
#include "platform/twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace pelmora {

namespace {

// Built on first use, so it exists by the time the first widget registers, whatever the order of
// static initialisation. The pointers are not owned: the constructor adds an entry and the
// destructor removes it.
std::map<HDC, SurfaceWidget*>& Contexts() {
  static std::map<HDC, SurfaceWidget*> contexts;
  return contexts;
}

// Far-off coordinates are pinned so that no conversion overflows.
constexpr double kPixelLimit = 1.0e6;

// NaN needs its own test, because comparisons with it are false and std::clamp would pass it on to
// lround. It does occur: with no user scale and a width of 0, ToPixels computes 0 / 0.
double Pinned(double pixels) {
  if (std::isnan(pixels)) return 0;
  return std::clamp(pixels, -kPixelLimit, kPixelLimit);
}

// Rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
QPoint Whole(const QPointF& p) { return QPoint(int(std::lround(Pinned(p.x()))), int(std::lround(Pinned(p.y())))); }

}  // namespace

SurfaceWidget::SurfaceWidget(QWidget* parent)
    : QWidget(parent), context_(NewObjectHandle()), ownFont_(NewObjectHandle()) {
  Contexts()[context_] = this;
}

SurfaceWidget::~SurfaceWidget() { Contexts().erase(context_); }

SurfaceWidget* SurfaceWidget::FromContext(HDC context) {
  const auto it = Contexts().find(context);
  return it == Contexts().end() ? nullptr : it->second;
}

// A surface without a selected font reports its own font's handle, so that handle counts as
// selected too.
bool SurfaceWidget::IsSelectedAnywhere(HGDIOBJ font) {
  return std::any_of(Contexts().begin(), Contexts().end(),
                     [font](const auto& entry) { return entry.second->SelectedFontHandle() == font; });
}

void SurfaceWidget::SelectFont(HGDIOBJ handle, const QFont& font, int escapement) {
  selected_ = SelectedFont{handle, font, escapement};
}

// Without a user scale the result follows the widget's size, so a unit stays one twip: 200 pixels
// at 96 DPI give a width of 3000. A user scale is instead stretched over whatever size the widget
// has.
SurfaceWidget::Scale SurfaceWidget::CurrentScale() const {
  if (userScale_) return *userScale_;
  return Scale{0, 0, float(PixelsToTwipsX(width())), float(PixelsToTwipsY(height()))};
}

// Captures all four values before a setter changes one, so the other three keep what the caller
// last saw. On a surface of 3000 by 1500 twips, setScaleLeft(100) gives left 100, top 0, width
// 3000, height 1500. From then on the scale ignores resizing until setScaleMode(1) drops it.
void SurfaceWidget::FreezeScale() {
  if (!userScale_) userScale_ = CurrentScale();
}

float SurfaceWidget::ScaleLeft() const { return CurrentScale().left; }
float SurfaceWidget::ScaleTop() const { return CurrentScale().top; }
float SurfaceWidget::ScaleWidth() const { return CurrentScale().width; }
float SurfaceWidget::ScaleHeight() const { return CurrentScale().height; }

void SurfaceWidget::setScaleLeft(float value) {
  FreezeScale();
  userScale_->left = value;
}

void SurfaceWidget::setScaleTop(float value) {
  FreezeScale();
  userScale_->top = value;
}

void SurfaceWidget::setScaleWidth(float value) {
  // Zero would become a divisor in ToPixels. A negative extent is accepted and flips the axis:
  // with top 100 and height -100, y = 100 lies at the upper edge and y = 0 at the lower one.
  if (value == 0 || !std::isfinite(value)) throw Failure::InvalidPropertyValue();
  FreezeScale();
  userScale_->width = value;
}

void SurfaceWidget::setScaleHeight(float value) {
  if (value == 0 || !std::isfinite(value)) throw Failure::InvalidPropertyValue();
  FreezeScale();
  userScale_->height = value;
}

void SurfaceWidget::setScaleMode(std::int16_t mode) {
  if (mode != 1) throw Failure::InvalidPropertyValue();
  userScale_.reset();
}

// With left 1000, width 4000 and 200 pixels, x = 3000 lands on (3000 - 1000) * 200 / 4000 = 100.
// The result is neither rounded nor limited; the drawing methods pass it through Whole.
QPointF SurfaceWidget::ToPixels(float x, float y) const {
  const Scale s = CurrentScale();
  return QPointF((double(x) - s.left) * width() / s.width, (double(y) - s.top) * height() / s.height);
}

float SurfaceWidget::ToUserX(double pixelX) const {
  const Scale s = CurrentScale();
  // The max keeps a widget of zero width from dividing by zero.
  return float(s.left + pixelX * s.width / std::max(1, width()));
}

float SurfaceWidget::ToUserY(double pixelY) const {
  const Scale s = CurrentScale();
  return float(s.top + pixelY * s.height / std::max(1, height()));
}

float SurfaceWidget::ToUserWidth(double pixels) const {
  return float(pixels * CurrentScale().width / std::max(1, width()));
}

float SurfaceWidget::ToUserHeight(double pixels) const {
  return float(pixels * CurrentScale().height / std::max(1, height()));
}

// A length has no origin, so only the ratio counts. The result is negative when the scale's width
// is, which is why the circle methods take its absolute value.
double SurfaceWidget::ToPixelWidth(float w) const { return Pinned(double(w) * width() / CurrentScale().width); }

double SurfaceWidget::ToPixelHeight(float h) const { return Pinned(double(h) * height() / CurrentScale().height); }

void SurfaceWidget::setForeColor(ColorCode color) {
  ColorFromCode(color);  // refuses a code that names no colour
  foreColor_ = color;
}

void SurfaceWidget::setBackColor(ColorCode color) {
  ColorFromCode(color);
  backColor_ = color;
  // Wipes both images whatever AutoRedraw says, but leaves the current position alone, unlike Cls.
  ClearPicture();
}

void SurfaceWidget::setFillColor(ColorCode color) {
  ColorFromCode(color);
  fillColor_ = color;
}

void SurfaceWidget::setFillStyle(std::int16_t style) {
  // This range is what keeps fillStyle_ a valid index into the eight entries of kStyles; FillBrush
  // does not check again.
  if (style < 0 || style > 7) throw Failure::InvalidPropertyValue();
  fillStyle_ = style;
}

void SurfaceWidget::setDrawWidth(std::int16_t width) {
  if (width < 1) throw Failure::InvalidPropertyValue();
  drawWidth_ = width;
}

void SurfaceWidget::setDrawStyle(std::int16_t style) {
  if (style < 0 || style > 6) throw Failure::InvalidPropertyValue();
  drawStyle_ = style;
}

float SurfaceWidget::FontSize() const { return float(font().pointSizeF()); }

void SurfaceWidget::setFontSize(float points) {
  // Written as a negated comparison so that NaN is refused as well.
  if (!(points > 0) || points > 2160) throw Failure::InvalidPropertyValue();
  QFont f = font();
  f.setPointSizeF(points);
  setFont(f);
}

bool SurfaceWidget::FontUnderline() const { return font().underline(); }

void SurfaceWidget::setFontUnderline(bool on) {
  QFont f = font();
  f.setUnderline(on);
  setFont(f);
}

// Makes both images fit the widget's size and pixel ratio, and allocates nothing when they already
// do. While the ratio stays the same image_ only grows; overlay_ is replaced at any change of
// size, and its content goes with it.
void SurfaceWidget::EnsureImage() {
  // Kept at the screen's density, so that the chart is as sharp as the rest
  // of the window, and as big as the screen at least, so that what is drawn
  // survives a window that grows without being redrawn.
  const qreal ratio = std::max<qreal>(1, devicePixelRatioF());
  const auto devicePixels = [ratio](const QSize& logical) {
    return QSize(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio)));
  };
  QSize wanted = size().expandedTo(QSize(1, 1));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) wanted = wanted.expandedTo(screen->size());
  wanted = devicePixels(wanted);
  // Fonts sized in points are scaled by the DPI of the device painted on, so the images need the
  // widget's: 96 DPI gives 3780 dots per metre.
  const int dotsPerMeter = int(std::lround(logicalDpiX() / 0.0254));
  if (image_.isNull() || image_.devicePixelRatio() != ratio ||
      !QRect(QPoint(), image_.size()).contains(QRect(QPoint(), wanted))) {
    const bool sameRatio = !image_.isNull() && image_.devicePixelRatio() == ratio;
    // Neither side may shrink at an unchanged ratio, or part of the old drawing would be cut off:
    // 1920x1080 with 1000x1200 wanted becomes 1920x1200.
    QImage grown(sameRatio ? wanted.expandedTo(image_.size()) : wanted, QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.setDotsPerMeterX(dotsPerMeter);
    grown.setDotsPerMeterY(dotsPerMeter);
    {
      // A new QImage holds undefined pixels, so the background goes on first and the old drawing
      // over it. The block ends the painter before the image under it is moved.
      QPainter p(&grown);
      PaintBackground(p, QRect(QPoint(), grown.deviceIndependentSize().toSize()));
      if (!image_.isNull()) p.drawImage(0, 0, image_);
    }
    image_ = std::move(grown);
  }
  const QSize overlaySize = devicePixels(size().expandedTo(QSize(1, 1)));
  if (overlay_.size() != overlaySize || overlay_.devicePixelRatio() != ratio) {
    overlay_ = QImage(overlaySize, QImage::Format_ARGB32_Premultiplied);
    overlay_.setDevicePixelRatio(ratio);
    overlay_.setDotsPerMeterX(dotsPerMeter);
    overlay_.setDotsPerMeterY(dotsPerMeter);
    overlay_.fill(Qt::transparent);
  }
}

// AutoRedraw is read at each call, so switching it between two drawing calls sends them to
// different images.
QImage& SurfaceWidget::Target() {
  EnsureImage();
  return autoRedraw_ ? image_ : overlay_;
}

void SurfaceWidget::PaintBackground(QPainter& painter, const QRect& area) const {
  painter.fillRect(area, ColorFromCode(backColor_));
}

void SurfaceWidget::ClearPicture() {
  EnsureImage();
  {
    QPainter p(&image_);
    PaintBackground(p, QRect(QPoint(), image_.deviceIndependentSize().toSize()));
  }
  overlay_.fill(Qt::transparent);
  update();
}

void SurfaceWidget::Changed() { update(); }

void SurfaceWidget::Cls() {
  // Without AutoRedraw only the window is cleared: the persistent image shows again.
  if (autoRedraw_) {
    ClearPicture();
  } else {
    EnsureImage();
    overlay_.fill(Qt::transparent);
    update();
  }
  currentX_ = 0;
  currentY_ = 0;
}

// Styles 0 and 6 fall through to a solid line. Style 5 is handled after the switch because it
// hides the outline at any width, not just at 1.
QPen SurfaceWidget::OutlinePen(ColorCode color) const {
  QPen pen(ColorFromCode(color), drawWidth_);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  // Broken patterns hold for one-pixel lines only; wider lines are solid.
  if (drawWidth_ == 1) {
    switch (drawStyle_) {
      case 1: pen.setStyle(Qt::DashLine); break;
      case 2: pen.setStyle(Qt::DotLine); break;
      case 3: pen.setStyle(Qt::DashDotLine); break;
      case 4: pen.setStyle(Qt::DashDotDotLine); break;
      default: break;
    }
  }
  if (drawStyle_ == 5) pen.setStyle(Qt::NoPen);
  return pen;
}

QBrush SurfaceWidget::FillBrush() const {
  static constexpr Qt::BrushStyle kStyles[] = {Qt::SolidPattern,  Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
                                               Qt::FDiagPattern,  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  return QBrush(ColorFromCode(fillColor_), kStyles[fillStyle_]);
}

void SurfaceWidget::Line(float x1, float y1, float x2, float y2, ColorCode color) {
  // Built before anything is painted, so a refused colour leaves the image and the current
  // position untouched.
  const QPen pen = OutlinePen(color);
  {
    QPainter p(&Target());
    p.setPen(pen);
    p.drawLine(Whole(ToPixels(x1, y1)), Whole(ToPixels(x2, y2)));
  }
  currentX_ = x2;
  currentY_ = y2;
  Changed();
}

void SurfaceWidget::LineBox(float x1, float y1, float x2, float y2) {
  const QPoint a = Whole(ToPixels(x1, y1));
  const QPoint b = Whole(ToPixels(x2, y2));
  // The corners may come in any order. QRect includes both of them, so 10 to 20 is 11 pixels wide.
  const QRect box(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
  const QPen pen = OutlinePen(foreColor_);
  {
    QPainter p(&Target());
    if (fillStyle_ != 1) p.fillRect(box, FillBrush());
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width, hence the -1: for 10
    // to 20 it runs on 10 and 20, just inside the filled area.
    p.drawRect(box.adjusted(0, 0, -1, -1));
  }
  currentX_ = x2;
  currentY_ = y2;
  Changed();
}

void SurfaceWidget::Circle(float x, float y, float radius, ColorCode color) {
  const QPointF centre = Whole(ToPixels(x, y));
  // The radius is in x units; on the screen the circle stays round.
  const double r = std::abs(ToPixelWidth(radius));
  const QPen pen = OutlinePen(color);
  {
    QPainter p(&Target());
    p.setPen(pen);
    p.setBrush(fillStyle_ != 1 ? FillBrush() : QBrush(Qt::NoBrush));
    p.drawEllipse(centre, r, r);
  }
  currentX_ = x;
  currentY_ = y;
  Changed();
}

void SurfaceWidget::CircleSlice(float x, float y, float radius, float start, float end) {
  const QPointF centre = Whole(ToPixels(x, y));
  const double r = std::abs(ToPixelWidth(radius));
  // A negative angle asks for a line from the centre to that end of the arc; its absolute value is
  // the angle in radians. Since -0.0 < 0 is false, zero never asks for one.
  const bool startLine = start < 0;
  const bool endLine = end < 0;
  constexpr double kTurn = 2 * std::numbers::pi;
  const double a1 = std::fmod(std::abs(double(start)), kTurn);
  const double a2 = std::fmod(std::abs(double(end)), kTurn);
  double sweep = a2 - a1;
  // Keeps the arc counter-clockwise through angle 0: from 3π/2 to π/2 the difference is -π, which
  // becomes a sweep of π.
  if (sweep < 0) sweep += kTurn;
  const QRectF bounds(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
  QPainterPath path;
  // arcTo joins the path's current point to the start of the arc, so starting at the centre draws
  // the first radius. arcMoveTo starts on the arc itself and draws none.
  if (startLine) {
    path.moveTo(centre);
    path.arcTo(bounds, a1 * 180 / std::numbers::pi, sweep * 180 / std::numbers::pi);
  } else {
    path.arcMoveTo(bounds, a1 * 180 / std::numbers::pi);
    path.arcTo(bounds, a1 * 180 / std::numbers::pi, sweep * 180 / std::numbers::pi);
  }
  if (endLine) path.lineTo(centre);
  if (startLine && endLine) path.closeSubpath();
  const QPen pen = OutlinePen(foreColor_);
  {
    QPainter p(&Target());
    // Only a slice with both radii encloses an area, so an open arc is never filled.
    if (startLine && endLine && fillStyle_ != 1) p.fillPath(path, FillBrush());
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  currentX_ = x;
  currentY_ = y;
  Changed();
}

void SurfaceWidget::Print(const QString& text) {
  const QFont face = selected_ ? selected_->font : font();
  const double turn = selected_ ? selected_->escapement / 10.0 : 0.0;
  QImage& target = Target();
  // Measured against the target image, so that the line height matches the text painted on it.
  const QFontMetricsF metrics(face, &target);
  const QPointF origin = Whole(ToPixels(currentX_, currentY_));
  {
    QPainter p(&target);
    PainterStateGuard state(p);
    p.setFont(face);
    p.setPen(ColorFromCode(foreColor_));
    p.translate(origin);
    p.rotate(-turn);  // escapement runs counter-clockwise on the screen
    // drawText takes a baseline, so the ascent moves the text down until its top-left corner sits
    // on the current position. That corner is also the pivot of the rotation.
    p.drawText(QPointF(0, metrics.ascent()), text);
  }
  // Moves to the start of the next line, by the unrotated line height. With a negative ScaleHeight
  // the step is negative too, which is still downwards on the screen.
  currentX_ = ScaleLeft();
  currentY_ = float(currentY_ + ToUserHeight(metrics.height()));
  Changed();
}

// Measures with the widget's own font, even while SelectFont has put another in place for Print.
float SurfaceWidget::TextWidth(const QString& text) const {
  return ToUserWidth(QFontMetricsF(font(), this).horizontalAdvance(text));
}

float SurfaceWidget::TextHeight(const QString&) const { return ToUserHeight(QFontMetricsF(font(), this).height()); }

QImage SurfaceWidget::Image() const {
  // The client area at its size in the window's own units, whatever the
  // density the picture is kept at.
  const QSize logical = size().expandedTo(QSize(1, 1));
  // Nothing has been drawn or shown yet, and a const method can't call EnsureImage, so a plain
  // background is returned.
  if (image_.isNull()) {
    QImage blank(logical, QImage::Format_RGB32);
    QPainter p(&blank);
    PaintBackground(p, blank.rect());
    return blank;
  }
  const qreal ratio = image_.devicePixelRatio();
  // image_ may be as large as the screen, so the widget's part is cut out first. At ratio 1.5 a
  // 300x200 widget copies 450x300 pixels, which are then scaled to 300x200. The overlay is not
  // included.
  QImage shown = image_.copy(QRect(QPoint(), QSize(int(std::ceil(logical.width() * ratio)),
                                                   int(std::ceil(logical.height() * ratio)))));
  if (ratio != 1) shown = shown.scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  shown.setDevicePixelRatio(1);
  return shown;
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
  EnsureImage();  // a new size repaints the window from the persistent image
  QWidget::resizeEvent(event);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  // The pixel ratio can change without a resize, for instance on another screen, so the images are
  // checked here too.
  EnsureImage();
  QPainter p(this);
  p.setClipRegion(event->region());
  p.drawImage(0, 0, image_);
  p.drawImage(0, 0, overlay_);
}

}  // namespace pelmora
