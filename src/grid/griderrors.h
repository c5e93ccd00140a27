// The grid's own failures: one number for both rows RemoveItem refuses.
#pragma once

#include "platform/failure.h"

namespace pelmora {

inline constexpr int kCannotRemoveRow = 30015;

inline Failure CannotRemoveFixedRow() { return Failure(kCannotRemoveRow, QStringLiteral("Cannot remove a fixed row")); }
inline Failure CannotRemoveLastRow() {
  return Failure(kCannotRemoveRow, QStringLiteral("Cannot remove last non-fixed row"));
}

}  // namespace pelmora
