// The exported C entry points of Pelmora.ocx. No exception leaves them.
#include "classfactory.h"
#include "control/registration.h"
#include "control/typelibrary.h"
#include "pelmoraocx.h"

#include <QFileInfo>
#include <QUuid>
#include <cstring>
#include <dlfcn.h>

namespace {

// The path of this file, as the registry records it.
QString ServerPath() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&DllRegisterServer), &info) || !info.dli_fname) return {};
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

struct VersionValue {
  const char* name;
  const char* value;
};

constexpr VersionValue kVersionBlock[] = {
    {"ProductName", "Strelland"},
    {"FileVersion", "2.00.0001"},
    {"ProductVersion", "2.00.0001"},
    {"FileVersionNumber", "2.0.0.1"},
    {"InternalName", "Pelmora"},
    {"OriginalFilename", "Pelmora.ocx"},
    {"Language", "0409"},  // US English
    {"CodePage", "04B0"},  // Unicode
    {"OLESelfRegister", ""},
};

}  // namespace

extern "C" {

__attribute__((visibility("default"))) PelmoraStatus DllCanUnloadNow(void) {
  return pelmora::ClassFactory::CanUnload() ? PELMORA_S_OK : PELMORA_S_FALSE;
}

__attribute__((visibility("default"))) PelmoraStatus DllGetClassObject(const char* classId,
                                                                       PelmoraClassFactory** factory) {
  if (!factory) return PELMORA_E_POINTER;
  *factory = nullptr;
  if (!classId) return PELMORA_E_POINTER;
  try {
    if (QUuid::fromString(QLatin1String(classId)) != pelmora::TypeLibrary::Orvatel().coclass.clsid) {
      return PELMORA_CLASS_E_CLASSNOTAVAILABLE;
    }
    *factory = pelmora::ClassFactory::Acquire();
    return PELMORA_S_OK;
  } catch (...) {
    return PELMORA_E_FAIL;
  }
}

__attribute__((visibility("default"))) PelmoraStatus DllRegisterServer(void) {
  try {
    return pelmora::Registration::Register(ServerPath()) ? PELMORA_S_OK : PELMORA_SELFREG_E_CLASS;
  } catch (...) {
    return PELMORA_SELFREG_E_CLASS;
  }
}

__attribute__((visibility("default"))) PelmoraStatus DllUnregisterServer(void) {
  try {
    return pelmora::Registration::Unregister() ? PELMORA_S_OK : PELMORA_SELFREG_E_CLASS;
  } catch (...) {
    return PELMORA_SELFREG_E_CLASS;
  }
}

__attribute__((visibility("default"))) const char* PelmoraVersionValue(const char* name) {
  if (!name) return nullptr;
  for (const VersionValue& entry : kVersionBlock) {
    if (std::strcmp(entry.name, name) == 0) return entry.value;
  }
  return nullptr;
}

}  // extern "C"
