#include "charts/gifwriter.h"

#include <gif_lib.h>

#include <QHash>
#include <algorithm>
#include <vector>

namespace pelmora {

namespace {

constexpr int kMostColours = 256;

// The colours the picture is written with: all of its own when they fit,
// else the most used ones (a chart's few colours and the commonest shades of
// its text edges).
QList<QRgb> PaletteOf(const QImage& image) {
  QHash<QRgb, int> uses;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) ++uses[line[x] | 0xFF000000u];
  }
  std::vector<std::pair<int, QRgb>> byUse;
  byUse.reserve(std::size_t(uses.size()));
  for (auto it = uses.cbegin(); it != uses.cend(); ++it) byUse.emplace_back(it.value(), it.key());
  std::sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  QList<QRgb> palette;
  for (std::size_t i = 0; i < byUse.size() && i < std::size_t(kMostColours); ++i) palette << byUse[i].second;
  return palette;
}

int Append(GifFileType* gif, const GifByteType* bytes, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
  return length;
}

}  // namespace

QByteArray EncodeGif(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const QList<QRgb> palette = PaletteOf(rgb);
  // Each pixel goes to the nearest colour of the palette, undithered, so the
  // chart's flat areas stay flat.
  const QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);

  std::vector<GifColorType> colours(kMostColours, GifColorType{0, 0, 0});
  for (int i = 0; i < indexed.colorCount(); ++i) {
    const QRgb c = indexed.color(i);
    colours[std::size_t(i)] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
  }
  QByteArray bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, Append, &error);
  if (!gif) return {};
  ColorMapObject* map = GifMakeMapObject(kMostColours, colours.data());
  bool written = map && EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK &&
                 EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
  for (int y = 0; written && y < indexed.height(); ++y) {
    written = EGifPutLine(gif, const_cast<GifPixelType*>(indexed.constScanLine(y)), indexed.width()) == GIF_OK;
  }
  written = EGifCloseFile(gif, &error) == GIF_OK && written;
  GifFreeMapObject(map);
  return written ? bytes : QByteArray();
}

}  // namespace pelmora
