#include "platform/picturebox.h"

#include "platform/twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace pelmora {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setForeColor(ColorCode color) {
  ColorFromCode(color);  // refuses a code that names no colour
  foreColor_ = color;
}

void PictureBox::setBackColor(ColorCode color) {
  const QColor c = ColorFromCode(color);
  backColor_ = color;
  image_.fill(c);
  update();
}

void PictureBox::GrowImage(const QSize& size) {
  const QSize wanted(std::max(size.width(), image_.width()), std::max(size.height(), image_.height()));
  if (wanted == image_.size() && !image_.isNull()) return;
  QImage grown(wanted.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  grown.fill(ColorFromCode(backColor_));
  if (!image_.isNull()) {
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(grown);
}

void PictureBox::Print(const QString& text) {
  const QFontMetricsF metrics(font());
  const int x = TwipsToPixelsX(currentX_);
  const int y = TwipsToPixelsY(currentY_);
  GrowImage(QSize(x + int(metrics.horizontalAdvance(text)) + 1, y + int(metrics.height()) + 1));
  {
    QPainter p(&image_);
    p.setFont(font());
    p.setPen(ColorFromCode(foreColor_));
    p.drawText(QPointF(x, y + metrics.ascent()), text);
  }
  currentX_ = 0;
  currentY_ += TextHeight(text);
  update();
}

double PictureBox::TextWidth(const QString& text) const {
  return QFontMetricsF(font()).horizontalAdvance(text) * TwipsPerPixelX();
}

double PictureBox::TextHeight(const QString&) const { return QFontMetricsF(font()).height() * TwipsPerPixelY(); }

double PictureBox::HeightTwips() const { return PixelsToTwipsY(height()); }

void PictureBox::setHeightTwips(double twips) { setFixedHeight(std::max(0, TwipsToPixelsY(twips))); }

void PictureBox::resizeEvent(QResizeEvent* event) {
  if (autoRedraw_) GrowImage(size());
  QWidget::resizeEvent(event);
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ColorFromCode(backColor_));
  if (!image_.isNull()) p.drawImage(0, 0, image_);
}

}  // namespace pelmora
