#include "charts/wizard/charttypepictures.h"

#include "platform/failure.h"

#include <mutex>

// The pictures live in a static library; naming them keeps the linker from
// dropping them.
static void InitChartTypeResources() { Q_INIT_RESOURCE(charttypes); }

namespace pelmora {

namespace {

// Picture k of a list; a picture that cannot be read is left blank in the
// list's background rather than missing.
QImage LoadPicture(int k, bool chosen, const QColor& background) {
  static std::once_flag once;
  std::call_once(once, InitChartTypeResources);
  static const char* const kKinds[] = {"bar", "line", "pie"};
  const QString path = QStringLiteral(":/pelmora/charttypes/%1%2.png")
                           .arg(QLatin1String(kKinds[k - 1]), chosen ? QStringLiteral("-chosen") : QString());
  QImage picture(path);
  if (picture.size() != QSize(ChartTypePictures::kWidth, ChartTypePictures::kHeight)) {
    picture = QImage(ChartTypePictures::kWidth, ChartTypePictures::kHeight, QImage::Format_RGB888);
    picture.fill(background);
  }
  return picture.convertToFormat(QImage::Format_RGB888);
}

}  // namespace

ChartTypePictures::ChartTypePictures(const QColor& background, bool chosen) : background_(background) {
  for (int k = 1; k <= kCount; ++k) pictures_[std::size_t(k - 1)] = LoadPicture(k, chosen, background);
}

const ChartTypePictures& ChartTypePictures::ImageList1() {
  static const ChartTypePictures list(QColor(255, 255, 255), false);
  return list;
}

const ChartTypePictures& ChartTypePictures::ImageList2() {
  static const ChartTypePictures list(QColor(235, 235, 235), true);
  return list;
}

QPixmap ChartTypePictures::ListImages(int k) const {
  if (k < 1 || k > kCount) throw Failure::SubscriptOutOfRange();
  return QPixmap::fromImage(pictures_[std::size_t(k - 1)]);
}

}  // namespace pelmora
