// Extracting and testing: one library request per entry.
#include "RAR.h"
#include "RAR_DLL.h"
#include "RAR_Header.h"
#include "RAR_Internal.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

constexpr char kPathDelimiter = '/';

}  // namespace

bool TRAR::Extract(const std::string& DestPath, bool RestoreFolder, const std::vector<std::u16string>* Files) {
  // An empty destination would write into the working folder.
  if (DestPath.empty()) return false;
  if (!platform::fileExists(FArchiveInformation->FFileName)) return false;
  FAbort = false;
  if (!OpenArchive(true)) return false;
  if (FAbort) {
    CloseArchive();
    return false;
  }
  std::string destination = DestPath;
  if (destination.back() != kPathDelimiter) destination += kPathDelimiter;
  const std::u16string destinationW = platform::utf8ToUtf16(destination);
  FCallbackTarget = this;
  RARSetCallbackFn(FArchiveHandle, RARCallbackProc, reinterpret_cast<intptr_t>(FCallbackTarget));
  FArchiveBytesDone = 0;

  bool result = true;
  int code = ERAR_SUCCESS;
  RunThenClose(
      [&] {
        while (code == ERAR_SUCCESS && result) {
          code = RARReadHeaderExFn(FArchiveHandle, &FHeaderData);
          if (code == ERAR_END_ARCHIVE) break;
          if (code != ERAR_SUCCESS) {
            // No request on a header that failed to read: its data cannot
            // be trusted to be written.
            result = false;
            DoError(code, roExtract);
            break;
          }
          FFileBytesDone = 0;
          FFileBytesTotal = HeaderUnpSize(FHeaderData);
          FCurrentFileName = HeaderFileNameW(FHeaderData);
          TRARReplace action = rrOverwrite;
          const std::string storedName = HeaderFileName(FHeaderData);
          const std::u16string storedNameW = platform::utf8ToUtf16(storedName);

          if (!FileInList(storedNameW, Files)) {
            code = RARProcessFileFn(FArchiveHandle, RAR_SKIP, nullptr, nullptr);
          } else {
            const std::string target =
                RestoreFolder ? destination + storedName
                              : platform::utf16ToUtf8(destinationW + LastNameComponent(storedNameW));
            const std::u16string targetW = platform::utf8ToUtf16(target);
            TRARReplaceData existing{target, FileSizeOf(targetW), FileDateTimeOf(targetW)};
            TRARReplaceData incoming{RestoreFolder ? storedName : platform::utf16ToUtf8(LastNameComponent(storedNameW)),
                                     static_cast<int64_t>(HeaderUnpSize(FHeaderData)),
                                     platform::dosToDateTime(FHeaderData.FileTime)};
            if (platform::fileExists(target) && OnReplace) OnReplace(this, existing, incoming, action);
            switch (action) {
              case rrCancel:
                FAbort = true;
                break;
              case rrOverwrite:
                if (RestoreFolder)
                  code = RARProcessFileFn(FArchiveHandle, RAR_EXTRACT, destination.data(), nullptr);
                else if (!IsFolderEntry(FHeaderData))
                  code = RARProcessFileFn(FArchiveHandle, RAR_EXTRACT, nullptr, const_cast<char*>(target.c_str()));
                break;
              case rrSkip:
                code = RARProcessFileFn(FArchiveHandle, RAR_SKIP, destination.data(), nullptr);
                break;
            }
          }
          if (code != ERAR_SUCCESS) {
            result = false;
            DoError(code, roExtract);
          }
          if (FAbort) result = false;
        }
      },
      [this] { CloseArchive(); });
  if (FAbort) result = false;
  return result;
}

bool TRAR::Test() {
  if (!platform::fileExists(FArchiveInformation->FFileName)) return false;
  FAbort = false;
  if (!OpenArchive(true)) return false;
  if (FAbort) {
    CloseArchive();
    return false;
  }
  FCallbackTarget = this;
  RARSetCallbackFn(FArchiveHandle, RARCallbackProc, reinterpret_cast<intptr_t>(FCallbackTarget));
  FArchiveBytesDone = 0;

  bool result = true;
  int code = ERAR_SUCCESS;
  RunThenClose(
      [&] {
        while (code == ERAR_SUCCESS && result) {
          code = RARReadHeaderExFn(FArchiveHandle, &FHeaderData);
          if (code == ERAR_END_ARCHIVE) break;
          if (code != ERAR_SUCCESS) {
            result = false;
            DoError(code, roTest);
            break;
          }
          FFileBytesDone = 0;
          FFileBytesTotal = HeaderUnpSize(FHeaderData);
          FCurrentFileName = HeaderFileNameW(FHeaderData);
          code = RARProcessFileFn(FArchiveHandle, RAR_TEST, nullptr, nullptr);
          if (code != ERAR_SUCCESS) {
            result = false;
            DoError(code, roTest);
          }
          if (FAbort) result = false;
        }
      },
      [this] { CloseArchive(); });
  return result;
}
