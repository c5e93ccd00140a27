// Writing a picture as a GIF file: a palette of at most 256 colours, the
// picture's own when it has no more, else its most used ones with every other
// pixel at the nearest of them.
#pragma once

#include <QByteArray>
#include <QImage>

namespace pelmora {

// The GIF file's bytes; empty when the picture can't be encoded.
QByteArray EncodeGif(const QImage& image);

}  // namespace pelmora
