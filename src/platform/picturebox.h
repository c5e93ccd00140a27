// PictureBox: a surface inside a window, with what a capture needs of it: a
// background picture, docking to an edge of its parent (Align), sizing itself
// to its picture (AutoSize), a border with a flat or 3-D look, and a position
// and size in its parent's user coordinates when the parent is a surface.
#pragma once

#include "platform/surfacewidget.h"

#include <QImage>

namespace pelmora {

class PictureBox : public SurfaceWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // Height in twips (the width follows the dock).
  double HeightTwips() const;
  void setHeightTwips(double twips);

  // 0 none, 1 top, 2 bottom, 3 left, 4 right.
  std::int16_t Align() const { return align_; }
  void setAlign(std::int16_t align);
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  std::int16_t Appearance() const { return appearance_; }  // 0 flat, 1 3-D
  void setAppearance(std::int16_t appearance);
  std::int16_t BorderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single
  void setBorderStyle(std::int16_t style);

  // The background picture: shown from the top-left corner under whatever is
  // drawn; Cls keeps it.
  const QImage& Picture() const { return picture_; }
  void setPicture(const QImage& picture);

  // In the parent's user coordinates (twips when it is no surface).
  float Left() const;
  void setLeft(float value);
  float Top() const;
  void setTop(float value);
  float Width() const;
  void setWidth(float value);
  float Height() const;
  void setHeight(float value);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void PaintBackground(QPainter& painter, const QRect& area) const override;

 private:
  const SurfaceWidget* ParentSurface() const;
  void Dock();

  std::int16_t align_ = 0;
  bool autoSize_ = false;
  std::int16_t appearance_ = 1;
  std::int16_t borderStyle_ = 0;
  QImage picture_;
};

}  // namespace pelmora
