// Extracting and testing: one library request per entry.
#include <cerrno>
#include <unordered_set>

#include "RAR.h"
#include "RAR_DLL.h"
#include "RAR_Header.h"
#include "RAR_Internal.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

constexpr char kPathDelimiter = '/';

}  // namespace

bool TRAR::ProcessEntries(TRAROperation Operation, const std::function<int()>& HandleEntry) {
  if (!BeginOperation(true)) return false;
  FArchiveBytesDone = 0;

  bool result = true;
  RunThenClose(
      [&] {
        for (;;) {
          int code = RARReadHeaderExFn(FArchiveHandle, &FHeaderData);
          if (code == ERAR_END_ARCHIVE) break;
          if (code != ERAR_SUCCESS) {
            // No request on a header that failed to read: its data cannot
            // be trusted to be written or tested, nor the next header found.
            result = false;
            FLastErrorAtHeader = true;
            DoError(code, Operation);
            break;
          }
          FFileBytesDone = 0;
          FFileBytesTotal = HeaderUnpSize(FHeaderData);
          FCurrentFileName = HeaderFileNameW(FHeaderData);
          FEntryHeaderRead = true;
          code = HandleEntry();
          if (code != ERAR_SUCCESS) {
            result = false;
            FLastErrorAtHeader = false;
            DoError(code, Operation);
            if (FStopOnFirstError) break;
            // Going on: the failure belongs to this entry alone (the reader
            // finds the next header by the sizes of this one). A fatal code
            // set the abort flag in DoError; only the host's own abort or
            // cancel still ends the run.
            if (!FAbortRequested) FAbort = false;
          }
          if (FAbort) {
            result = false;
            break;
          }
        }
      },
      [this] { CloseArchive(); });
  return result;
}

bool TRAR::Extract(const std::string& DestPath, bool RestoreFolder, const std::vector<std::u16string>* Files) {
  // An empty destination would write into the working folder.
  if (DestPath.empty()) return false;
  std::string destination = DestPath;
  if (destination.back() != kPathDelimiter) destination += kPathDelimiter;
  const std::u16string destinationW = platform::utf8ToUtf16(destination);
  // A selection may name every entry below a folder: look names up in a set
  // rather than walking the list once per header.
  std::unordered_set<std::u16string> wanted;
  if (Files != nullptr) wanted.insert(Files->begin(), Files->end());

  bool result = ProcessEntries(roExtract, [&]() -> int {
    const std::string storedName = HeaderFileName(FHeaderData);
    const std::u16string storedNameW = platform::utf8ToUtf16(storedName);
    if (Files != nullptr && !wanted.contains(storedNameW)) return RARProcessFileFn(FArchiveHandle, RAR_SKIP, nullptr, nullptr);

    const std::u16string lastComponent = LastNameComponent(storedNameW);
    // A flat target is the destination plus one name; a name that is no file
    // name would point at the destination itself or its parent.
    if (!RestoreFolder && !IsFolderEntry(FHeaderData) &&
        (lastComponent.empty() || lastComponent == u"." || lastComponent == u".."))
      return ERAR_ECREATE;
    const std::string target =
        RestoreFolder ? destination + storedName : platform::utf16ToUtf8(destinationW + lastComponent);
    TRARReplace action = rrOverwrite;
    // One query per entry: the facts of the file that is there are gathered
    // only when there is one to ask about.
    if (OnReplace && platform::fileExists(target)) {
      const std::u16string targetW = platform::utf8ToUtf16(target);
      const TRARReplaceData existing{target, FileSizeOf(targetW), FileDateTimeOf(targetW)};
      const TRARReplaceData incoming{
          RestoreFolder ? storedName : platform::utf16ToUtf8(lastComponent),
          static_cast<int64_t>(HeaderUnpSize(FHeaderData)), platform::dosToDateTime(FHeaderData.FileTime)};
      OnReplace(this, existing, incoming, action);
    }
    switch (action) {
      case rrCancel:
        FAbort = true;
        FAbortRequested = true;
        return ERAR_SUCCESS;
      case rrSkip:
        return RARProcessFileFn(FArchiveHandle, RAR_SKIP, destination.data(), nullptr);
      case rrOverwrite:
        break;
    }
    // A failed write leaves its cause in errno for OnError, which runs right
    // after the request; what earlier file queries left there is cleared.
    errno = 0;
    if (RestoreFolder) return RARProcessFileFn(FArchiveHandle, RAR_EXTRACT, destination.data(), nullptr);
    // Flat extraction passes folders over: no request, no folder.
    if (IsFolderEntry(FHeaderData)) return ERAR_SUCCESS;
    return RARProcessFileFn(FArchiveHandle, RAR_EXTRACT, nullptr, const_cast<char*>(target.c_str()));
  });
  // A close error reported after the loop also fails the extraction.
  if (FAbort) result = false;
  return result;
}

bool TRAR::Test() {
  return ProcessEntries(roTest, [this] { return RARProcessFileFn(FArchiveHandle, RAR_TEST, nullptr, nullptr); });
}

bool TRAR::Test(const std::vector<std::u16string>& Files) {
  std::unordered_set<std::u16string> left(Files.begin(), Files.end());
  bool failed = false;
  bool stoppedAfterLast = false;
  const bool result = ProcessEntries(roTest, [&]() -> int {
    if (left.erase(HeaderFileNameW(FHeaderData)) == 0) return RARProcessFileFn(FArchiveHandle, RAR_SKIP, nullptr, nullptr);
    const int code = RARProcessFileFn(FArchiveHandle, RAR_TEST, nullptr, nullptr);
    if (code != ERAR_SUCCESS) {
      failed = true;
    } else if (left.empty() && !FAbort) {
      // Everything asked for is tested: the run ends here, as a success.
      stoppedAfterLast = true;
      FAbort = true;
    }
    return code;
  });
  if (!stoppedAfterLast) return result;
  FAbort = false;
  return !failed;
}
