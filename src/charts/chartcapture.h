// The capture of a window's picture through one of its picture boxes, and
// the two ways it ends: on the clipboard or in a bitmap file.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace pelmora {

class PictureBox;
class SurfaceWidget;

// The picture box is hidden, spread over the window's client area and given
// the window's persistent image; its own image then goes to finish. The
// window's AutoRedraw is as it was afterwards, also when finish fails. A
// window or box that goes away while the capture yields ends it quietly.
void CaptureFormImage(SurfaceWidget& ContainerForm, PictureBox& PictureBoxControl,
                      const std::function<void(const QImage&)>& finish);

// Puts the image on the clipboard as a bitmap; fails with can't open
// clipboard (521) when there is none.
void PutImageOnClipboard(const QImage& image);

// Writes the image as a Windows bitmap, whatever the name's extension,
// replacing a file of that name; fails with path/file access error (75)
// and leaves an existing file as it was when it can't be written.
void SaveImageAsBitmap(const QImage& image, const QString& fileName);

}  // namespace pelmora
