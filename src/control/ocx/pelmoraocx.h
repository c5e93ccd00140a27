/* Pelmora.ocx: the C entry points of the control file, for containers that
   load it with dlopen. */
#ifndef PELMORA_OCX_H
#define PELMORA_OCX_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t PelmoraStatus;

#define PELMORA_S_OK ((PelmoraStatus)0)
#define PELMORA_S_FALSE ((PelmoraStatus)1)
#define PELMORA_E_UNEXPECTED ((PelmoraStatus)0x8000FFFFu)
#define PELMORA_E_POINTER ((PelmoraStatus)0x80004003u)
#define PELMORA_E_FAIL ((PelmoraStatus)0x80004005u)
#define PELMORA_CLASS_E_CLASSNOTAVAILABLE ((PelmoraStatus)0x80040111u)
#define PELMORA_SELFREG_E_CLASS ((PelmoraStatus)0x80040201u)

/* The class factory of the control. */
typedef struct PelmoraClassFactory PelmoraClassFactory;
struct PelmoraClassFactory {
  /* Creates a control (a QWidget*) as a child of parentWindow (a QWidget*, or
     null). Needs the container's QApplication, on its thread. The control
     lives until the container deletes it or its parent. */
  PelmoraStatus (*CreateInstance)(PelmoraClassFactory* self, void* parentWindow, void** control);
  /* Keeps the file loaded while lock is non-zero, counted. */
  PelmoraStatus (*LockServer)(PelmoraClassFactory* self, int lock);
  uint32_t (*AddRef)(PelmoraClassFactory* self);
  uint32_t (*Release)(PelmoraClassFactory* self);
};

/* S_OK when no control, factory reference or lock is alive, S_FALSE else. */
PelmoraStatus DllCanUnloadNow(void);
/* The factory of the class with the given identifier ("{...}"), referenced
   once; CLASS_E_CLASSNOTAVAILABLE for another class. */
PelmoraStatus DllGetClassObject(const char* classId, PelmoraClassFactory** factory);
/* Records the control in the per-user registry file; SELFREG_E_CLASS when
   that file can't be written. */
PelmoraStatus DllRegisterServer(void);
/* Removes exactly what DllRegisterServer recorded. */
PelmoraStatus DllUnregisterServer(void);
/* A value of the version block ("ProductName", "FileVersion",
   "ProductVersion", "FileVersionNumber", "InternalName", "OriginalFilename", "Language",
   "CodePage", "OLESelfRegister"); null for another name. */
const char* PelmoraVersionValue(const char* name);

#ifdef __cplusplus
}
#endif

#endif
