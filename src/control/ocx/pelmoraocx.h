/* Pelmora.ocx: the C entry points of the control file, for containers that
   load it with dlopen. No C++ exception leaves any of them: a failure is
   their status.

   A host reaches the dispatch interface _Pelmora through the exported
   functions over the control's dispatch table, PelmoraIdOfName and
   PelmoraInvoke, by name and by dispatch id, each call returning the member's
   status. The control that CreateInstance hands out is also a QObject whose
   properties and invokables carry the same names; none of them throws, and
   its properties LastErrorNumber and LastErrorDescription tell the outcome of
   the last call made there. */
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
#define PELMORA_E_INVALIDARG ((PelmoraStatus)0x80070057u)
#define PELMORA_E_POINTER ((PelmoraStatus)0x80004003u)
#define PELMORA_E_FAIL ((PelmoraStatus)0x80004005u)
#define PELMORA_CLASS_E_CLASSNOTAVAILABLE ((PelmoraStatus)0x80040111u)
#define PELMORA_SELFREG_E_CLASS ((PelmoraStatus)0x80040201u)

/* The class factory of the control. */
typedef struct PelmoraClassFactory PelmoraClassFactory;
struct PelmoraClassFactory {
  /* Creates a control (a QWidget*) as a child of parentWindow: a QWidget
     given as its QObject*, or null. Needs the container's QApplication, on
     its thread (E_UNEXPECTED else); a parent that is no widget is
     E_INVALIDARG. The control lives until the container deletes it or its
     parent. */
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

/* The kinds of call of PelmoraInvoke. */
#define PELMORA_DISPATCH_METHOD 1
#define PELMORA_DISPATCH_PROPERTYGET 2
#define PELMORA_DISPATCH_PROPERTYPUT 4
#define PELMORA_DISPATCH_PROPERTYPUTREF 8

/* The status of a member that failed with the runtime's or the data source's
   error number (380 Invalid property value, 6 Overflow, 3022, ...), and back. */
#define PELMORA_ERROR_STATUS(number) ((PelmoraStatus)(0x800A0000u | ((uint32_t)(number)&0xFFFFu)))
#define PELMORA_ERROR_NUMBER(status) ((int32_t)((uint32_t)(status)&0xFFFFu))

/* The dispatch id of a member of _Pelmora, the name compared without case;
   -1 for a name the interface lacks. */
int32_t PelmoraIdOfName(const char* name);
/* Calls member dispId of control (the QWidget* that CreateInstance gave) as
   kind. arguments is a const QVariantList* (the indexes, then a put's value;
   null for none), result a QVariant* that receives a get's value (Booleans as
   the 16-bit -1 and 0), or null. Returns S_OK, or PELMORA_ERROR_STATUS of the
   failure's number (438 for a member the control lacks, 450 for a wrong
   number of arguments) with its description, in UTF-8, in description when
   that is not null and descriptionSize is not 0; E_POINTER without a control
   that is a Pelmora, E_INVALIDARG for an unknown kind, E_UNEXPECTED off the
   control's thread. */
PelmoraStatus PelmoraInvoke(void* control, int32_t dispId, int32_t kind, const void* arguments, void* result,
                            char* description, uint32_t descriptionSize);

#ifdef __cplusplus
}
#endif

#endif
