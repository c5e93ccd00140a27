// The pictures of the chart-type dialog: a small sample bar, line and pie
// chart, each in a normal look (ImageList1) and a chosen look (ImageList2),
// read from resources/charttypes (drawn there by its generate.cpp).
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <array>

namespace pelmora {

class ChartTypePictures {
 public:
  static constexpr int kWidth = 201;
  static constexpr int kHeight = 167;
  static constexpr int kCount = 3;

  // The two lists, read once at first use.
  static const ChartTypePictures& ImageList1();  // white background
  static const ChartTypePictures& ImageList2();  // light grey background

  // Picture k, counted from 1 (1 bar, 2 line, 3 pie); another k fails with
  // subscript out of range.
  QPixmap ListImages(int k) const;

  const QColor& Background() const { return background_; }

 private:
  ChartTypePictures(const QColor& background, bool chosen);

  QColor background_;
  std::array<QImage, kCount> pictures_;
};

}  // namespace pelmora
