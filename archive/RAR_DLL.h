// The RAR library's entry points, shared by every TRAR: one variable per
// entry point, filled by the last load, and the flag that a library has ever
// been loaded.
#pragma once

#include "platform/dynamic_library.h"
#include "unrar.h"

using TRAROpenArchive = RARHANDLE (*)(RAROpenArchiveData*);
using TRAROpenArchiveEx = RARHANDLE (*)(RAROpenArchiveDataEx*);
using TRARCloseArchive = int (*)(RARHANDLE);
using TRARReadHeader = int (*)(RARHANDLE, RARHeaderData*);
using TRARReadHeaderEx = int (*)(RARHANDLE, RARHeaderDataEx*);
using TRARProcessFile = int (*)(RARHANDLE, int, char*, char*);
using TRARSetCallback = void (*)(RARHANDLE, UNRARCALLBACK, intptr_t);
using TRARSetChangeVolProc = void (*)(RARHANDLE, CHANGEVOLPROC);
using TRARSetProcessDataProc = void (*)(RARHANDLE, PROCESSDATAPROC);
using TRARSetPassword = void (*)(RARHANDLE, char*);
using TRARGetDllVersion = int (*)();
using TRARGetExtractPath = unsigned int (*)(const char*, char*, unsigned int);
using TRARFindFirstVolume = int (*)(RARFirstVolumeData*);
using TRARGetSetIdentity = int (*)(const char*, char*, unsigned int);
using TRARGetEntryCipher = int (*)(RARHANDLE, RAREntryCipherData*);
using TRAROpenCipher = RARCIPHER (*)(const RAREntryCipherData*, const char*, int*);
using TRARDecryptBlocks = int (*)(RARCIPHER, const unsigned char*, unsigned char*, unsigned int);
using TRARCloseCipher = void (*)(RARCIPHER);
using TRARTryPasswords = int (*)(RARHANDLE, RARPasswordTrialData*);

extern TRAROpenArchive RAROpenArchiveFn;
extern TRAROpenArchiveEx RAROpenArchiveExFn;
extern TRARCloseArchive RARCloseArchiveFn;
extern TRARReadHeader RARReadHeaderFn;
extern TRARReadHeaderEx RARReadHeaderExFn;
extern TRARProcessFile RARProcessFileFn;
extern TRARSetCallback RARSetCallbackFn;
extern TRARSetChangeVolProc RARSetChangeVolProcFn;
extern TRARSetProcessDataProc RARSetProcessDataProcFn;
extern TRARSetPassword RARSetPasswordFn;
extern TRARGetDllVersion RARGetDllVersionFn;
// Optional: null when the library lacks it (interface versions before 10).
extern TRARGetExtractPath RARGetExtractPathFn;
// Optional: null when the library predates it.
extern TRARFindFirstVolume RARFindFirstVolumeFn;
// Optional: null when the library predates it (interface versions before 13).
extern TRARGetSetIdentity RARGetSetIdentityFn;
// Optional, all four or none: null when the library predates interface
// version 13 (no decryption from the middle of an entry).
extern TRARGetEntryCipher RARGetEntryCipherFn;
extern TRAROpenCipher RAROpenCipherFn;
extern TRARDecryptBlocks RARDecryptBlocksFn;
extern TRARCloseCipher RARCloseCipherFn;
// Optional: null before interface version 13.
extern TRARTryPasswords RARTryPasswordsFn;

// Set by the first complete or partial load of any instance; never cleared.
extern bool RARDllLoaded;

// Resolves all eleven entry points of the library into the variables above,
// in the interface's order, and the optional ones, which may be missing.
// False, with the variables that did resolve left filled, when one of the
// eleven is missing.
bool ResolveRAREntryPoints(platform::LibraryHandle Library);

// The interface version that the library FileName answers, loaded on its own
// for the question and unloaded again; 0 when it cannot be loaded or lacks
// the entry point.
int LibraryInterfaceVersion(const std::string& FileName);
