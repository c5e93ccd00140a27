// Key codes and shift states as the runtime passes them to key events.
#pragma once

#include <Qt>

namespace pelmora {

enum VirtualKey : int {
  kVkBack = 8, kVkTab = 9, kVkReturn = 13, kVkShift = 16, kVkControl = 17, kVkMenu = 18,
  kVkEscape = 27, kVkSpace = 32, kVkPrior = 33, kVkNext = 34, kVkEnd = 35, kVkHome = 36,
  kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40, kVkInsert = 45, kVkDelete = 46,
  kVkF1 = 112,
};

// The virtual-key code of a Qt key (0 for a key without one).
int VirtualKeyFromQtKey(int qtKey);

// The bits of a shift state.
enum ShiftMask : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// 1 Shift, 2 Ctrl, 4 Alt.
int ShiftStateFromModifiers(Qt::KeyboardModifiers modifiers);

}  // namespace pelmora
