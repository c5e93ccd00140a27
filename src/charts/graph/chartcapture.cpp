#include "charts/graph/chartcapture.h"

#include "charts/graph/gifwriter.h"
#include "platform/failure.h"
#include "platform/picturebox.h"
#include "platform/twips.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QSaveFile>
#include <cmath>

namespace pelmora {

namespace {

// High enough that the chart's lines and texts keep their colours.
constexpr int kJpegQuality = 95;
// The runtime's numbers for a clipboard or picture file it can't use.
constexpr int kCantOpenClipboard = 521;
constexpr int kPathFileAccessError = 75;

// Positions and sizes are taken as whole numbers, halves to the even neighbour.
float Whole(float value) { return std::nearbyint(value); }

// Gives the window its AutoRedraw setting back, also when the capture fails.
class AutoRedrawKeeper {
 public:
  explicit AutoRedrawKeeper(SurfaceWidget& window) : window_(&window), kept_(window.AutoRedraw()) {}
  ~AutoRedrawKeeper() { Restore(); }
  AutoRedrawKeeper(const AutoRedrawKeeper&) = delete;
  AutoRedrawKeeper& operator=(const AutoRedrawKeeper&) = delete;
  void Restore() {
    if (window_) window_->setAutoRedraw(kept_);
  }

 private:
  QPointer<SurfaceWidget> window_;
  bool kept_;
};

}  // namespace

void CaptureFormImage(SurfaceWidget& ContainerForm, PictureBox& PictureBoxControl,
                      const std::function<void(const QImage&)>& finish) {
  const QPointer<SurfaceWidget> window(&ContainerForm);
  const QPointer<PictureBox> box(&PictureBoxControl);
  const auto yield = [&] {
    DoEvents();
    return window && box;
  };

  box->hide();
  box->setAutoRedraw(true);
  box->setAppearance(0);
  box->setAutoSize(false);
  box->setBorderStyle(0);
  const float left = Whole(box->Left());
  const float top = Whole(box->Top());
  box->setAlign(1);  // the width of the client area
  box->setAlign(3);  // and its height
  if (!yield()) return;
  const float height = Whole(box->Height());
  const float width = Whole(box->Width());
  box->setAlign(0);
  box->setHeight(height);
  box->setWidth(width);
  box->setLeft(left);
  box->setTop(top);
  AutoRedrawKeeper keeper(*window);
  window->setAutoRedraw(false);
  if (!yield()) return;
  box->setPicture(window->Image());
  if (!yield()) return;
  const QImage image = box->Image();
  finish(image);
  DoEvents();
  keeper.Restore();
  DoEvents();
}

void PutImageOnClipboard(const QImage& image) {
  QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                              ? QGuiApplication::clipboard()
                              : nullptr;
  if (!clipboard) throw Failure(kCantOpenClipboard, QStringLiteral("Can't open Clipboard"));
  clipboard->setImage(image, QClipboard::Clipboard);
}

QByteArray ImageFileFormat(const QString& fileName) {
  const QString extension = QFileInfo(fileName).suffix().toUpper();
  if (extension == QLatin1String("PNG")) return "PNG";
  if (extension == QLatin1String("JPG") || extension == QLatin1String("JPE")) return "JPEG";
  if (extension == QLatin1String("GIF")) return "GIF";
  return "BMP";
}

void SaveImageFile(const QImage& image, const QString& fileName) {
  const QByteArray format = ImageFileFormat(fileName);
  // Written aside and put in place whole, so a failed write keeps the old file.
  QSaveFile file(fileName);
  bool written = !image.isNull() && file.open(QIODevice::WriteOnly);
  if (written && format == "GIF") {
    const QByteArray gif = EncodeGif(image);
    written = !gif.isEmpty() && file.write(gif) == gif.size();
  } else if (written) {
    written = image.save(&file, format.constData(), format == "JPEG" ? kJpegQuality : -1);
  }
  if (!written || !file.commit()) throw Failure(kPathFileAccessError, QStringLiteral("Path/File access error"));
}

}  // namespace pelmora
