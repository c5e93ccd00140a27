// The capture of a window's picture through one of its picture boxes, and
// the two ways it ends: on the clipboard or in an image file.
#pragma once

#include <QByteArray>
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

// The format a file name's extension names: BMP, PNG, JPEG (JPG, JPE) or
// GIF, in any case; a Windows bitmap for any other extension.
QByteArray ImageFileFormat(const QString& fileName);

// Writes the image in the format its name's extension names, replacing a
// file of that name; fails with path/file access error (75) and leaves an
// existing file as it was when it can't be written.
void SaveImageFile(const QImage& image, const QString& fileName);

}  // namespace pelmora
