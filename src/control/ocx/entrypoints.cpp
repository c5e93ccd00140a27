// The exported C entry points of Pelmora.ocx. No exception leaves them.
#include "classfactory.h"
#include "control/dispatchtable.h"
#include "control/pelmora.h"
#include "control/registration.h"
#include "control/typelibrary.h"
#include "pelmoraocx.h"

#include <QFileInfo>
#include <QThread>
#include <QUuid>
#include <algorithm>
#include <cstring>
#include <dlfcn.h>

namespace {

// The path of this file, as the registry records it.
QString ServerPath() {
  // dladdr finds the loaded object that holds this function's address, so the path is that of this
  // file and not of the host program. A return of 0 means nothing was found and gives an empty
  // path.
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&DllRegisterServer), &info) || !info.dli_fname) return {};
  // The loader can report a relative name, as it was given to dlopen; it is resolved against the
  // directory current at this call.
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

// Copies text, cut to fit and always ended, into a caller's buffer.
void CopyDescription(const QString& text, char* buffer, uint32_t size) {
  // size is unsigned, so for 0 the size - 1 below would wrap round to a huge length.
  if (!buffer || size == 0) return;
  const QByteArray utf8 = text.toUtf8();
  // One byte is kept for the terminator: with size 8, a longer text gives 7 bytes and the '\0' at
  // index 7.
  const std::size_t length = std::min<std::size_t>(std::size_t(utf8.size()), size - 1);
  std::memcpy(buffer, utf8.constData(), length);
  buffer[length] = '\0';
}

PelmoraStatus Dispatch(void* target, int32_t dispId, int32_t kind, const void* arguments, void* result,
                       char* description, uint32_t descriptionSize) {
  // Emptied before any check, so the early returns below can't leave the text of an earlier
  // failure in the caller's buffer.
  CopyDescription(QString(), description, descriptionSize);
  // The cast from void* is unchecked: target has to have been passed as a QWidget*, not as a
  // pointer to another base. qobject_cast then gives null for a widget of another class.
  auto* control = target ? qobject_cast<pelmora::Pelmora*>(static_cast<QWidget*>(target)) : nullptr;
  if (!control) return PELMORA_E_POINTER;
  if (QThread::currentThread() != control->thread()) return PELMORA_E_UNEXPECTED;
  const QVariantList none;
  // Both branches are lvalues of one type, so args refers to the caller's list without a copy, or
  // to none, which has to outlive it.
  const QVariantList& args = arguments ? *static_cast<const QVariantList*>(arguments) : none;
  QVariant ignored;
  QVariant& value = result ? *static_cast<QVariant*>(result) : ignored;
  pelmora::DispatchTable table(*control);
  pelmora::DispatchTable::Status status;
  // kind is compared whole, not as a set of flags: 1 | 2 is 3, matches no case and ends as
  // PELMORA_E_INVALIDARG.
  switch (kind) {
    case PELMORA_DISPATCH_METHOD:
      status = table.Call(dispId, args);
      break;
    case PELMORA_DISPATCH_PROPERTYGET:
      status = table.Get(dispId, args, value);
      break;
    case PELMORA_DISPATCH_PROPERTYPUT:
    case PELMORA_DISPATCH_PROPERTYPUTREF:
      status = table.Put(dispId, args);
      break;
    default:
      return PELMORA_E_INVALIDARG;
  }
  if (status.Succeeded()) return PELMORA_S_OK;
  CopyDescription(status.description, description, descriptionSize);
  // The low 16 bits carry the number: 438 is 0x1B6 and gives 0x800A01B6, from which
  // PELMORA_ERROR_NUMBER reads 438 again.
  return PELMORA_ERROR_STATUS(status.number);
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) PelmoraStatus DllCanUnloadNow(void) {
  // PELMORA_S_FALSE is 1, not a negative failure code, so a host has to compare with PELMORA_S_OK.
  return pelmora::ClassFactory::CanUnload() ? PELMORA_S_OK : PELMORA_S_FALSE;
}

__attribute__((visibility("default"))) PelmoraStatus DllGetClassObject(const char* classId,
                                                                       PelmoraClassFactory** factory) {
  if (!factory) return PELMORA_E_POINTER;
  *factory = nullptr;
  if (!classId) return PELMORA_E_POINTER;
  try {
    // Compared as QUuid values, so the case of the hex digits in classId makes no difference.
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
    // A false result and an exception end in the same status.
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

__attribute__((visibility("default"))) int32_t PelmoraIdOfName(const char* name) {
  if (!name) return pelmora::DispatchTable::kUnknownId;
  try {
    return pelmora::DispatchTable::IdOfName(QString::fromUtf8(name));
  } catch (...) {
    return pelmora::DispatchTable::kUnknownId;
  }
}

__attribute__((visibility("default"))) PelmoraStatus PelmoraInvoke(void* control, int32_t dispId, int32_t kind,
                                                                   const void* arguments, void* result,
                                                                   char* description, uint32_t descriptionSize) {
  try {
    return Dispatch(control, dispId, kind, arguments, result, description, descriptionSize);
  } catch (...) {
    return PELMORA_E_FAIL;
  }
}

__attribute__((visibility("default"))) const char* PelmoraVersionValue(const char* name) {
  if (!name) return nullptr;
  for (const VersionValue& entry : kVersionBlock) {
    // The comparison minds case, unlike PelmoraIdOfName. The returned pointer is to a string
    // literal: the caller must not free it, nor use it once the file is unloaded.
    if (std::strcmp(entry.name, name) == 0) return entry.value;
  }
  return nullptr;
}

}  // extern "C"
