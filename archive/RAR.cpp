// TRAR's life cycle, library binding and error dispatch.
#include "RAR.h"

#include "RAR_DLL.h"
#include "platform/dynamic_library.h"
#include "platform/hooks.h"

namespace {

constexpr int kOldestSupportedDllVersion = 4;
// Names the library by its file name on this system.
constexpr const char* kOutdatedLibraryMessage = "please download the newest \"libunrar.so\" file. See " QUILLFEN_LIBRARY_URL;

bool isFatalError(int32_t code) {
  switch (code) {
    case ERAR_NO_MEMORY:
    case ERAR_BAD_DATA:
    case ERAR_UNKNOWN_FORMAT:
    case ERAR_EOPEN:
    case ERAR_ECREATE:
    case ERAR_ECLOSE:
    case ERAR_EREAD:
    case ERAR_EWRITE:
    case ERAR_SMALL_BUF:
    case ERAR_UNKNOWN:
    case ERAR_BAD_PASSWORD:
    case ERAR_BAD_PASSWORD_OR_DATA:
    case 99:
      return true;
    default:
      return false;
  }
}

}  // namespace

void TRARArchiveInformation::Reset() { *this = TRARArchiveInformation{}; }

TRAR::TRAR(TComponent* AOwner) : TComponent(AOwner) {
  FArchiveInformation = new TRARArchiveInformation;
  FReadMultiVolumeToEnd = false;
  FCallbackTarget = this;
  FDllName = "libunrar.so";
}

TRAR::~TRAR() {
  delete[] FCommentBuffer;
  FCommentBuffer = nullptr;
  delete FArchiveInformation;
  FArchiveInformation = nullptr;
  UnloadDLL();
}

void TRAR::LoadDLL() {
  // A second load must not leave the first handle behind.
  if (FDllHandle != nullptr) UnloadDLL();
  FDllHandle = platform::loadLibrary(FDllName);
  if (FDllHandle == nullptr) return;
  RARDllLoaded = true;
  if (!ResolveRAREntryPoints(FDllHandle)) {
    UnloadDLL();
    return;
  }
  if (RARGetDllVersionFn() < kOldestSupportedDllVersion) {
    platform::showMessageBox(kOutdatedLibraryMessage, "error");
  }
}

void TRAR::UnloadDLL() {
  // Only this instance's own handle is freed: another instance may have set
  // the shared flag while this one never loaded anything.
  if (RARDllLoaded && FDllHandle != nullptr) {
    platform::freeLibrary(FDllHandle);
    FDllHandle = nullptr;
  }
}

void TRAR::DoError(int32_t ErrorCode, TRAROperation Operation) {
  if (isFatalError(ErrorCode)) FAbort = true;
  if (OnError) OnError(this, ErrorCode, Operation);
}
