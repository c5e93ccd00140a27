// SurfaceWidget: a widget that is a DrawingSurface. Drawing while AutoRedraw
// is on goes to the persistent image, which the widget shows and repaints
// itself from; drawing while it is off goes to the window only and is lost at
// the next resize. The user scale follows the widget's current size.
#pragma once

#include "platform/drawingsurface.h"
#include "platform/fontfunctions.h"

#include <QFont>
#include <QImage>
#include <QWidget>
#include <optional>

class QPainter;

namespace pelmora {

class SurfaceWidget : public QWidget, public DrawingSurface {
  Q_OBJECT

 public:
  explicit SurfaceWidget(QWidget* parent = nullptr);
  ~SurfaceWidget() override;

  float ScaleLeft() const override;
  void setScaleLeft(float value) override;
  float ScaleTop() const override;
  void setScaleTop(float value) override;
  float ScaleWidth() const override;
  void setScaleWidth(float value) override;
  float ScaleHeight() const override;
  void setScaleHeight(float value) override;
  void setScaleMode(std::int16_t mode) override;

  float CurrentX() const override { return currentX_; }
  void setCurrentX(float x) override { currentX_ = x; }
  float CurrentY() const override { return currentY_; }
  void setCurrentY(float y) override { currentY_ = y; }

  ColorCode ForeColor() const override { return foreColor_; }
  void setForeColor(ColorCode color) override;
  ColorCode BackColor() const { return backColor_; }
  // Clears the picture to the new colour.
  void setBackColor(ColorCode color);
  ColorCode FillColor() const override { return fillColor_; }
  void setFillColor(ColorCode color) override;
  std::int16_t FillStyle() const override { return fillStyle_; }
  void setFillStyle(std::int16_t style) override;
  std::int16_t DrawWidth() const override { return drawWidth_; }
  void setDrawWidth(std::int16_t width) override;
  std::int16_t DrawStyle() const override { return drawStyle_; }
  void setDrawStyle(std::int16_t style) override;
  float FontSize() const override;
  void setFontSize(float points) override;
  bool FontUnderline() const override;
  void setFontUnderline(bool on) override;
  bool AutoRedraw() const override { return autoRedraw_; }
  void setAutoRedraw(bool on) override { autoRedraw_ = on; }

  void Cls() override;
  void Line(float x1, float y1, float x2, float y2, ColorCode color) override;
  void LineBox(float x1, float y1, float x2, float y2) override;
  void Circle(float x, float y, float radius, ColorCode color) override;
  void CircleSlice(float x, float y, float radius, float start, float end) override;
  void Print(const QString& text) override;
  float TextWidth(const QString& text) const override;
  float TextHeight(const QString& text) const override;
  HDC hDC() override { return context_; }
  // The persistent image at the size of the client area.
  QImage Image() const override;

  // User coordinates <-> pixels of the client area.
  QPointF ToPixels(float x, float y) const;
  float ToUserX(double pixelX) const;
  float ToUserY(double pixelY) const;
  float ToUserWidth(double pixels) const;
  float ToUserHeight(double pixels) const;
  double ToPixelWidth(float width) const;
  double ToPixelHeight(float height) const;

  // What the font functions need of a surface.
  static SurfaceWidget* FromContext(HDC context);
  static bool IsSelectedAnywhere(HGDIOBJ font);
  HGDIOBJ OwnFontHandle() const { return ownFont_; }
  HGDIOBJ SelectedFontHandle() const { return selected_ ? selected_->handle : ownFont_; }
  // The font the next Print writes with, turned by escapement tenths of a
  // degree counter-clockwise.
  void SelectFont(HGDIOBJ handle, const QFont& font, int escapement);
  void SelectOwnFont() { selected_.reset(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Paints the background of a cleared picture.
  virtual void PaintBackground(QPainter& painter, const QRect& area) const;
  // The picture that drawing goes to now.
  QImage& Target();
  void ClearPicture();
  void EnsureImage();

  QImage image_;    // persistent
  QImage overlay_;  // what was drawn on the window while AutoRedraw was off

 private:
  struct SelectedFont {
    HGDIOBJ handle;
    QFont font;
    int escapement;
  };
  struct Scale {
    float left, top, width, height;
  };
  Scale CurrentScale() const;
  void FreezeScale();
  QPen OutlinePen(ColorCode color) const;
  QBrush FillBrush() const;
  void Changed();

  std::optional<Scale> userScale_;  // none: twips from the top-left corner
  float currentX_ = 0;
  float currentY_ = 0;
  ColorCode foreColor_ = kSysButtonText;
  ColorCode backColor_ = kSysButtonFace;
  ColorCode fillColor_ = 0;
  std::int16_t fillStyle_ = 1;
  std::int16_t drawWidth_ = 1;
  std::int16_t drawStyle_ = 0;
  bool autoRedraw_ = false;
  HDC context_;
  HGDIOBJ ownFont_;
  std::optional<SelectedFont> selected_;
};

// A new handle for a context or a font; contexts and fonts share one series.
HGDIOBJ NewObjectHandle();

}  // namespace pelmora
