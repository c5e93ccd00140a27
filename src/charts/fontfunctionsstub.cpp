// A stand-in for the font functions while the platform has none: it hands
// out font handles, remembers the font each context has selected, and tells
// an observer (a test's) about every call.
#include "platform/fontfunctions.h"

#include <functional>
#include <map>

namespace pelmora {

// Declared for the tests in their own header, fontcallobserver.h.
using FontCallObserver =
    std::function<void(const char* call, std::uintptr_t first, std::uintptr_t second, std::uintptr_t result,
                       const LOGFONTA* record)>;
void SetFontCallObserver(FontCallObserver observer);

namespace {

// The font a context has before anything is selected into it.
constexpr HGDIOBJ kOwnFont = 0xF0;

struct FontTable {
  HFONT next = 0x100;
  std::map<HDC, HGDIOBJ> selected;
  FontCallObserver observer;
};

FontTable& Fonts() {
  static FontTable table;
  return table;
}

void Tell(const char* call, std::uintptr_t first, std::uintptr_t second, std::uintptr_t result,
          const LOGFONTA* record = nullptr) {
  if (Fonts().observer) Fonts().observer(call, first, second, result, record);
}

}  // namespace

void SetFontCallObserver(FontCallObserver observer) { Fonts().observer = std::move(observer); }

HFONT CreateFontIndirectA(const LOGFONTA* record) {
  const HFONT font = record ? Fonts().next++ : 0;
  Tell("CreateFontIndirectA", 0, 0, font, record);
  return font;
}

HGDIOBJ SelectObject(HDC context, HGDIOBJ object) {
  HGDIOBJ previous = 0;
  if (context != 0 && object != 0) {
    HGDIOBJ& current = Fonts().selected.try_emplace(context, kOwnFont).first->second;
    previous = current;
    current = object;
  }
  Tell("SelectObject", context, object, previous);
  return previous;
}

bool DeleteObject(HGDIOBJ object) {
  bool deleted = object != 0;
  for (const auto& [context, font] : Fonts().selected)
    if (font == object) deleted = false;
  Tell("DeleteObject", object, 0, deleted);
  return deleted;
}

}  // namespace pelmora
