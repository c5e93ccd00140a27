// Draws the six pictures of the chart-type dialog: a sample bar, line and pie
// chart of four values, on white (the normal look) and on light grey (the
// chosen look). Usage: pelmora-charttypes OUTPUT_FOLDER
#include "platform/colors.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <array>
#include <cstdio>

namespace {

using pelmora::ColorFromCode;
using pelmora::PaletteColor;

// Four values in proportion to the largest, in the colours of items 1 to 4.
constexpr std::array<double, 4> kValues{0.87, 0.45, 0.35, 1.0};
const QColor kTitleColor(0, 0, 128);
// Axis numbers and the point numbers of the line sample share this grey.
const QColor kDigitColor(64, 64, 64);

// Items count from 0 here: 0 to 3 take palette entries 9 to 12.
QColor ItemColor(int item) { return ColorFromCode(PaletteColor(9 + item)); }

// The plot of the bar and line samples.
constexpr double kAxisX = 34;
// With the axis at 34 the plot is 158 pixels wide, and from base to top 116 pixels high.
constexpr double kPlotRight = 192;
constexpr double kBaseY = 150;
constexpr double kTopY = 34;

// Image y grows downward, so larger values give smaller results: 0 lies at 150, 0.45 at 97.8 and 1
// at 34.
double ValueY(double value) { return kBaseY - value * (kBaseY - kTopY); }

void DrawTitle(QPainter& painter, const QString& title) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(14);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(kTitleColor);
  painter.drawText(QPointF(6, 16), title);
}

void DrawValueAxis(QPainter& painter) {
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(8);
  painter.setFont(font);
  // Six marks split the height into fifths, labelled 0 to 100. Mark 2 stands for 0.4, lies at y
  // 103.6 and reads 40.
  for (int mark = 0; mark <= 5; ++mark) {
    const double y = ValueY(mark / 5.0);
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    // Mark 0 gets no dotted line, because the solid base line runs there.
    if (mark > 0) painter.drawLine(QPointF(kAxisX, y), QPointF(kPlotRight, y));
    painter.setPen(kDigitColor);
    painter.drawLine(QPointF(kAxisX - 3, y), QPointF(kAxisX, y));
    painter.drawText(QRectF(2, y - 5, kAxisX - 6, 10), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(mark * 20));
  }
  // The axes come last so that they cover the ends of the ticks and dotted lines.
  painter.setPen(Qt::black);
  painter.drawLine(QPointF(kAxisX, kTopY - 4), QPointF(kAxisX, kBaseY));
  painter.drawLine(QPointF(kAxisX, kBaseY), QPointF(kPlotRight, kBaseY));
}

void DrawBars(QPainter& painter) {
  DrawTitle(painter, QStringLiteral("Bar Chart"));
  DrawValueAxis(painter);
  // Ten pixels stay free at either side: (192 - 34 - 20) / 4 gives bars of 34.5 that touch, from x
  // 44 to 182.
  const double width = (kPlotRight - kAxisX - 20) / kValues.size();
  painter.setPen(QPen(Qt::black, 1));
  for (std::size_t i = 0; i < kValues.size(); ++i) {
    const double left = kAxisX + 10 + width * double(i);
    const double top = ValueY(kValues[i]);
    painter.setBrush(ItemColor(int(i)));
    painter.drawRect(QRectF(left, top, width, kBaseY - top));
  }
}

void DrawLine(QPainter& painter) {
  DrawTitle(painter, QStringLiteral("Line Chart"));
  DrawValueAxis(painter);
  // Four points make five gaps of 31.6, so the points lie at x 65.6, 97.2, 128.8 and 160.4, clear
  // of both plot edges.
  const double spacing = (kPlotRight - kAxisX) / (kValues.size() + 1);
  QPolygonF points;
  for (std::size_t i = 0; i < kValues.size(); ++i) {
    points << QPointF(kAxisX + spacing * double(i + 1), ValueY(kValues[i]));
  }
  painter.setPen(QPen(ItemColor(3), 1));
  painter.drawPolyline(points);
  painter.setPen(kTitleColor);
  painter.setBrush(kTitleColor);
  for (int i = 0; i < points.size(); ++i) {
    painter.drawEllipse(points[i], 2.5, 2.5);
    painter.setPen(kDigitColor);
    painter.drawText(QRectF(points[i].x() - 6, kBaseY + 2, 12, 10), Qt::AlignCenter, QString::number(i + 1));
    // The number needed the digit pen; the next marker's outline needs the title colour again.
    painter.setPen(kTitleColor);
  }
}

void DrawPie(QPainter& painter) {
  DrawTitle(painter, QStringLiteral("Pie Chart"));
  double total = 0;
  for (double value : kValues) total += value;
  // Counter-clockwise from the upper right: blue over the top, green at the
  // left, cyan at the lower left, red over the lower right and the right.
  double start = 30;
  const QRectF pie(46, 24, 136, 136);
  painter.setPen(QPen(Qt::black, 1));
  for (std::size_t i = 0; i < kValues.size(); ++i) {
    // Shares of the total 2.67 become degrees: about 117.3, 60.7, 47.2 and 134.8, together a full
    // turn.
    const double span = 360 * kValues[i] / total;
    painter.setBrush(ItemColor(int(i)));
    // Qt takes pie angles in sixteenths of a degree, so 30 becomes 480. The running start stays a
    // double, so the cut-off fractions don't add up from slice to slice.
    painter.drawPie(pie, int(start * 16), int(span * 16));
    start += span;
  }
}

// The kinds run from 1 to 3; another k gives the bare background.
QImage DrawPicture(int k, const QColor& background) {
  QImage image(201, 167, QImage::Format_RGB888);
  image.fill(background);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  if (k == 1) DrawBars(painter);
  if (k == 2) DrawLine(painter);
  if (k == 3) DrawPie(painter);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  // The platform is chosen when the application object is constructed, so the variable must be set
  // before that. A value from the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const std::array<const char*, 3> kinds{"bar", "line", "pie"};
  for (int k = 1; k <= 3; ++k) {
    const QString name = folder + QLatin1Char('/') + QLatin1String(kinds[std::size_t(k - 1)]);
    // The first failed save ends the run with status 1; pictures written before it stay in the
    // folder.
    if (!DrawPicture(k, QColor(255, 255, 255)).save(name + QStringLiteral(".png")) ||
        !DrawPicture(k, QColor(235, 235, 235)).save(name + QStringLiteral("-chosen.png"))) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
      return 1;
    }
  }
  return 0;
}
