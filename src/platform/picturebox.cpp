/*
 * A drawing surface that sits inside a parent widget, with a picture, a border and docking of its
 * own. Position and size pass through the parent's user scale when the parent is a SurfaceWidget,
 * and through twips otherwise. The base class does the drawing; this class adds the picture to the
 * background and paints the border last. Docking follows the parent's size through an event
 * filter.
 */
#include "platform/picturebox.h"

#include "platform/failure.h"
#include "platform/twips.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace pelmora {

namespace {

// Clamped before rounding, so that an extreme user scale can't overflow the int.
int PixelsOf(double pixels) { return int(std::lround(std::clamp(pixels, -1.0e6, 1.0e6))); }

}  // namespace

PictureBox::PictureBox(QWidget* parent) : SurfaceWidget(parent) {
  // Lets eventFilter see the parent's resizes, which docking depends on.
  if (parent) parent->installEventFilter(this);
}

double PictureBox::HeightTwips() const { return PixelsToTwipsY(height()); }

// Sets the minimum and maximum height as well, so a layout keeps it; negative twips give 0.
void PictureBox::setHeightTwips(double twips) { setFixedHeight(std::max(0, TwipsToPixelsY(twips))); }

// Null without a parent or when the parent is another kind of widget; the accessors below then
// work in twips.
const SurfaceWidget* PictureBox::ParentSurface() const { return qobject_cast<const SurfaceWidget*>(parentWidget()); }

float PictureBox::Left() const {
  const SurfaceWidget* s = ParentSurface();
  return s ? s->ToUserX(x()) : float(PixelsToTwipsX(x()));
}

float PictureBox::Top() const {
  const SurfaceWidget* s = ParentSurface();
  return s ? s->ToUserY(y()) : float(PixelsToTwipsY(y()));
}

float PictureBox::Width() const {
  const SurfaceWidget* s = ParentSurface();
  return s ? s->ToUserWidth(width()) : float(PixelsToTwipsX(width()));
}

float PictureBox::Height() const {
  const SurfaceWidget* s = ParentSurface();
  return s ? s->ToUserHeight(height()) : float(PixelsToTwipsY(height()));
}

void PictureBox::setLeft(float value) {
  const SurfaceWidget* s = ParentSurface();
  // ToPixels converts a whole point, so ScaleTop merely fills the unused y.
  move(PixelsOf(s ? s->ToPixels(value, s->ScaleTop()).x() : value / TwipsPerPixelX()), y());
}

void PictureBox::setTop(float value) {
  const SurfaceWidget* s = ParentSurface();
  move(x(), PixelsOf(s ? s->ToPixels(s->ScaleLeft(), value).y() : value / TwipsPerPixelY()));
}

void PictureBox::setWidth(float value) {
  const SurfaceWidget* s = ParentSurface();
  // A user scale can run backwards and give a negative extent; the size takes its magnitude, so
  // -120 pixels becomes 120.
  resize(std::abs(PixelsOf(s ? s->ToPixelWidth(value) : value / TwipsPerPixelX())), height());
}

void PictureBox::setHeight(float value) {
  const SurfaceWidget* s = ParentSurface();
  resize(width(), std::abs(PixelsOf(s ? s->ToPixelHeight(value) : value / TwipsPerPixelY())));
}

void PictureBox::setAlign(std::int16_t align) {
  // Rejected before anything is stored, so a failure keeps the old alignment.
  if (align < 0 || align > 4) throw Failure::InvalidPropertyValue();
  align_ = align;
  Dock();
}

void PictureBox::Dock() {
  const QWidget* p = parentWidget();
  // Alignment 0 leaves the box where it last was.
  if (!p || align_ == 0) return;
  // 1 is top, 2 bottom, 3 left and 4 right. The box spans the parent along that edge and keeps its
  // own thickness: at 2, a box 40 high in a 400 by 300 parent goes to (0, 260), 400 wide.
  switch (align_) {
    case 1: setGeometry(0, 0, p->width(), height()); break;
    case 2: setGeometry(0, p->height() - height(), p->width(), height()); break;
    case 3: setGeometry(0, 0, width(), p->height()); break;
    case 4: setGeometry(p->width() - width(), 0, width(), p->height()); break;
    default: break;
  }
}

bool PictureBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) Dock();
  // The resize is observed, not consumed: the base class's answer decides whether the event goes
  // on to the parent.
  return SurfaceWidget::eventFilter(watched, event);
}

void PictureBox::setAutoSize(bool on) {
  autoSize_ = on;
  // Without a picture the present size stays; turning the setting off doesn't restore an earlier
  // size.
  if (on && !picture_.isNull()) resize(picture_.size());
}

void PictureBox::setAppearance(std::int16_t appearance) {
  if (appearance < 0 || appearance > 1) throw Failure::InvalidPropertyValue();
  appearance_ = appearance;
  update();
}

void PictureBox::setBorderStyle(std::int16_t style) {
  if (style < 0 || style > 1) throw Failure::InvalidPropertyValue();
  borderStyle_ = style;
  update();
}

void PictureBox::setPicture(const QImage& picture) {
  picture_ = picture;
  if (autoSize_ && !picture_.isNull()) resize(picture_.size());
  ClearPicture();
}

void PictureBox::PaintBackground(QPainter& painter, const QRect& area) const {
  SurfaceWidget::PaintBackground(painter, area);
  // Drawn over the background colour from the top-left corner, unscaled.
  if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  // The base paints first, so the border lies on top of the drawing.
  SurfaceWidget::paintEvent(event);
  if (borderStyle_ == 0) return;
  QPainter p(this);
  const QRect edge = rect().adjusted(0, 0, -1, -1);
  if (appearance_ == 1) {
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(edge.topLeft(), edge.topRight());
    p.drawLine(edge.topLeft(), edge.bottomLeft());
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(edge.bottomLeft(), edge.bottomRight());
    p.drawLine(edge.topRight(), edge.bottomRight());
  } else {
    p.setPen(palette().color(QPalette::WindowText));
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's size, hence the
    // smaller edge: 99 wide reaches the last column of a box 100 wide.
    p.drawRect(edge);
  }
}

}  // namespace pelmora
