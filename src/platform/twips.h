// Twips (1440 per inch) and the screen; the yield to pending messages.
#pragma once

namespace pelmora {

inline constexpr int kTwipsPerInch = 1440;

// Twips per pixel from the primary screen's logical DPI (15 at 96 DPI).
double TwipsPerPixelX();
double TwipsPerPixelY();

// The primary screen's size in twips.
double ScreenWidthTwips();
double ScreenHeightTwips();

int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

// Processes the window messages that are pending, then returns.
void DoEvents();

}  // namespace pelmora
