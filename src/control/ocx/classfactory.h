// ClassFactory: the one factory of the control file, and the count of what
// keeps the file loaded (controls alive, factory references, locks).
#pragma once

#include "pelmoraocx.h"

namespace pelmora {

class ClassFactory {
 public:
  // The factory, referenced once more.
  static PelmoraClassFactory* Acquire();
  static bool CanUnload();

 private:
  static PelmoraStatus CreateInstance(PelmoraClassFactory* self, void* parentWindow, void** control);
  static PelmoraStatus LockServer(PelmoraClassFactory* self, int lock);
  static uint32_t AddRef(PelmoraClassFactory* self);
  static uint32_t Release(PelmoraClassFactory* self);
};

}  // namespace pelmora
