/*
 * Binds the RAR library's functions at run time, looking each one up by name and storing its
 * address in a process-wide pointer. Required and optional lookups run in one pass, but only the
 * required ones decide the result. The version query uses a library handle of its own and leaves
 * the shared pointers alone.
 */
#include "RAR_DLL.h"

#include "platform/dynamic_library.h"

TRAROpenArchive RAROpenArchiveFn = nullptr;
TRAROpenArchiveEx RAROpenArchiveExFn = nullptr;
TRARCloseArchive RARCloseArchiveFn = nullptr;
TRARReadHeader RARReadHeaderFn = nullptr;
TRARReadHeaderEx RARReadHeaderExFn = nullptr;
TRARProcessFile RARProcessFileFn = nullptr;
TRARSetCallback RARSetCallbackFn = nullptr;
TRARSetChangeVolProc RARSetChangeVolProcFn = nullptr;
TRARSetProcessDataProc RARSetProcessDataProcFn = nullptr;
TRARSetPassword RARSetPasswordFn = nullptr;
TRARGetDllVersion RARGetDllVersionFn = nullptr;
TRARGetExtractPath RARGetExtractPathFn = nullptr;
TRARFindFirstVolume RARFindFirstVolumeFn = nullptr;
TRARGetSetIdentity RARGetSetIdentityFn = nullptr;
TRARGetEntryCipher RARGetEntryCipherFn = nullptr;
TRAROpenCipher RAROpenCipherFn = nullptr;
TRARDecryptBlocks RARDecryptBlocksFn = nullptr;
TRARCloseCipher RARCloseCipherFn = nullptr;
TRARTryPasswords RARTryPasswordsFn = nullptr;

bool RARDllLoaded = false;

namespace {

template <typename Fn>
bool resolve(platform::LibraryHandle library, const char* name, Fn& target) {
  // A failed lookup still overwrites the target with null, so no pointer from a previously
  // resolved library survives. The cast checks nothing: the alias must match the exported
  // signature.
  target = reinterpret_cast<Fn>(platform::resolveSymbol(library, name));
  return target != nullptr;
}

}  // namespace

bool ResolveRAREntryPoints(platform::LibraryHandle Library) {
  bool all = true;
  // The &= form keeps calling resolve after a miss, so one missing name does not leave later
  // pointers unfilled.
  all &= resolve(Library, "RAROpenArchive", RAROpenArchiveFn);
  all &= resolve(Library, "RAROpenArchiveEx", RAROpenArchiveExFn);
  all &= resolve(Library, "RARCloseArchive", RARCloseArchiveFn);
  all &= resolve(Library, "RARReadHeader", RARReadHeaderFn);
  all &= resolve(Library, "RARReadHeaderEx", RARReadHeaderExFn);
  all &= resolve(Library, "RARProcessFile", RARProcessFileFn);
  all &= resolve(Library, "RARSetCallback", RARSetCallbackFn);
  all &= resolve(Library, "RARSetChangeVolProc", RARSetChangeVolProcFn);
  all &= resolve(Library, "RARSetProcessDataProc", RARSetProcessDataProcFn);
  all &= resolve(Library, "RARSetPassword", RARSetPasswordFn);
  all &= resolve(Library, "RARGetDllVersion", RARGetDllVersionFn);
  resolve(Library, "RARGetExtractPath", RARGetExtractPathFn);
  resolve(Library, "RARFindFirstVolume", RARFindFirstVolumeFn);
  resolve(Library, "RARGetSetIdentity", RARGetSetIdentityFn);
  const bool cipher = resolve(Library, "RARGetEntryCipher", RARGetEntryCipherFn) &
                      resolve(Library, "RAROpenCipher", RAROpenCipherFn) &
                      resolve(Library, "RARDecryptBlocks", RARDecryptBlocksFn) &
                      resolve(Library, "RARCloseCipher", RARCloseCipherFn);
  if (!cipher) {  // a partial set is no set
    // Clearing all four lets a test of one pointer stand for the set: otherwise a library lacking
    // only RARCloseCipher would offer a cipher that could be opened but not closed.
    RARGetEntryCipherFn = nullptr;
    RAROpenCipherFn = nullptr;
    RARDecryptBlocksFn = nullptr;
    RARCloseCipherFn = nullptr;
  }
  resolve(Library, "RARTryPasswords", RARTryPasswordsFn);
  return all;
}

int LibraryInterfaceVersion(const std::string& FileName) {
  const platform::LibraryHandle library = platform::loadLibrary(FileName);
  if (library == nullptr) return 0;
  // A local pointer, so the question does not replace RARGetDllVersionFn.
  TRARGetDllVersion version = nullptr;
  const int answer = resolve(library, "RARGetDllVersion", version) ? version() : 0;
  // Freed only after the call, since version points into the library's code.
  platform::freeLibrary(library);
  return answer;
}
