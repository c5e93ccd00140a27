/*
 * Converts between twips and pixels using the primary screen's logical DPI, which is read again at
 * each call, so a changed DPI takes effect at once.
 */
#include "platform/twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace pelmora {

namespace {

double Dpi(bool x) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 96.0;
  const double dpi = x ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
  // The fallback also keeps TwipsPerPixelX and TwipsPerPixelY from dividing by zero.
  return dpi > 0 ? dpi : 96.0;
}

}  // namespace

double TwipsPerPixelX() { return kTwipsPerInch / Dpi(true); }
double TwipsPerPixelY() { return kTwipsPerInch / Dpi(false); }

double ScreenWidthTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return (screen ? screen->geometry().width() : 1024) * TwipsPerPixelX();
}

double ScreenHeightTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return (screen ? screen->geometry().height() : 768) * TwipsPerPixelY();
}

// Rounds to the nearest pixel: at 96 DPI, 22 twips give 1 and 23 give 2, so a trip through pixels
// can shift a value.
int TwipsToPixelsX(double twips) { return int(std::lround(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(double twips) { return int(std::lround(twips / TwipsPerPixelY())); }
double PixelsToTwipsX(int pixels) { return pixels * TwipsPerPixelX(); }
double PixelsToTwipsY(int pixels) { return pixels * TwipsPerPixelY(); }

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace pelmora
