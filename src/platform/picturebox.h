// PictureBox: a drawing surface with a persistent image (what is drawn on it
// stays through every repaint), text output in a colour and text measurement.
#pragma once

#include "platform/colors.h"

#include <QImage>
#include <QWidget>

namespace pelmora {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  bool AutoRedraw() const { return autoRedraw_; }
  void setAutoRedraw(bool on) { autoRedraw_ = on; }
  ColorCode ForeColor() const { return foreColor_; }
  void setForeColor(ColorCode color);
  ColorCode BackColor() const { return backColor_; }
  void setBackColor(ColorCode color);

  // The drawing position, in twips from the top-left corner.
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }

  // Prints one line of text at the drawing position in ForeColor; the
  // position then moves to the start of the next line.
  void Print(const QString& text);
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;

  // Height in twips (the width follows the dock).
  double HeightTwips() const;
  void setHeightTwips(double twips);

  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void GrowImage(const QSize& size);

  bool autoRedraw_ = false;
  ColorCode foreColor_ = 0x80000012;
  ColorCode backColor_ = 0x8000000F;
  double currentX_ = 0;
  double currentY_ = 0;
  QImage image_;
};

}  // namespace pelmora
