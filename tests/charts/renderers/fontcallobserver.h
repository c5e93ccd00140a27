// The test-only hook of the stand-in font functions (built while the
// platform has none): an observer told about every call.
#pragma once

#include "platform/fontfunctions.h"

#include <cstdint>
#include <functional>

namespace pelmora {

// call: the function's name; first, second: its handle arguments; result:
// what it returned; record: the LOGFONT given to CreateFontIndirectA.
using FontCallObserver =
    std::function<void(const char* call, std::uintptr_t first, std::uintptr_t second, std::uintptr_t result,
                       const LOGFONTA* record)>;
void SetFontCallObserver(FontCallObserver observer);

}  // namespace pelmora
