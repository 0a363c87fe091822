// Basic types, status codes and the export macro of the host interface.
#pragma once
#include <windows.h>
#include <stddef.h>

#ifdef HOSTCORE_BUILD
#define HOST_API __declspec(dllexport)
#else
#define HOST_API __declspec(dllimport)
#endif

namespace Adesk {
typedef unsigned char UInt8;
typedef short Int16;
typedef unsigned short UInt16;
typedef int Int32;
typedef unsigned int UInt32;
typedef bool Boolean;
} // namespace Adesk

namespace Acad {
// Status of a host operation; 0 is success.
enum ErrorStatus {
    eOk = 0,
    eNotImplemented = 1,
    eInvalidInput = 2,
    eOutOfMemory = 3,
    eKeyNotFound = 4,
    eDuplicateRecordName = 5,
    eInvalidSymbolTableName = 6,
    eWasOpenForWrite = 7,
    eWasOpenForRead = 8,
    eNotOpenForWrite = 9,
    eWasNotOpen = 10,
    eNullObjectId = 11,
    eNotInDatabase = 12,
    eAlreadyInDb = 13,
    eInvalidLayer = 14,
    eLayerFrozen = 15,
    eOutOfRange = 16,
    eDuplicateKey = 17,
    eHasChildren = 18,
    eNotThatKindOfClass = 19,
    eFileNotFound = 20,
    eNotOpenForRead = 21,
    // The entity is on a locked layer and stays there.
    eOnLockedLayer = 22,
    // The layer an entity was to be moved onto is locked.
    eTargetLayerLocked = 23,
    // A drawing file that cannot be read as a drawing, or written back.
    eFileAccessErr = 24,
};
} // namespace Acad

namespace AcRx {
enum AppMsgCode {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
    kDependencyMsg = 10,
    kNoDependencyMsg = 11,
    kOleUnloadAppMsg = 12,
    kPreQuitMsg = 13,
    kInitDialogMsg = 14,
    kEndDialogMsg = 15,
};
enum AppRetCode { kRetOK = 0, kRetError = 3 };
enum Ordering { kLessThan = -1, kEqual = 0, kGreaterThan = 1, kNotOrderable = 2 };
} // namespace AcRx

// The API version the host speaks: 16 in the upper half.
#define ACRX_API_VERSION_R16 0x00100000u
