// consumer DATABASE: shows the table Cities of DATABASE in one control, rendered
// offscreen, and fails unless the grid holds its records and the picture shows them.
#include <control/pelmora.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: consumer DATABASE\n");
    return 2;
  }
  pelmora::Pelmora control;
  control.resize(500, 200);
  control.setDatabaseName(QString::fromLocal8Bit(argv[1]));
  control.setRecordSource(QStringLiteral("Cities"));
  control.setRecordsetType(QStringLiteral("1"));
  control.Refresh();
  control.show();

  QStringList shown;
  for (int col = 0; col < control.Cols(); ++col) shown << control.TextMatrix(1, col);
  const QImage picture = control.grab().toImage();
  QSet<QRgb> colours;
  for (int y = 0; y < picture.height(); y += 2)
    for (int x = 0; x < picture.width(); x += 2) colours.insert(picture.pixel(x, y));

  std::printf("%d rows; row 1: %s; %lld colours\n", control.Rows(), qPrintable(shown.join(QLatin1Char('|'))),
              static_cast<long long>(colours.size()));
  const bool ok = control.Rows() == 4 && shown.contains(QStringLiteral("Lyon")) &&
                  shown.contains(QStringLiteral("522250")) && colours.size() > 2;
  return ok ? 0 : 1;
}
