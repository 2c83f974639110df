// Extracting and testing: one library request per entry.
#include <cerrno>
#include <optional>
#include <unordered_set>

#include "ExistingFiles.h"
#include "ExtractPath.h"
#include "RAR.h"
#include "RAR_DLL.h"
#include "RAR_Header.h"
#include "RAR_Internal.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

constexpr char kPathDelimiter = '/';

// Where below the destination an entry extracted under its stored name
// goes: the library cleans the name itself (it drops "..", roots, drive
// letters and empty parts, and '\\' separates), and tells the result, so the
// replace check looks at the very file that extraction replaces. Empty when
// the name leaves nothing to extract to. A library without that entry point
// (an earlier interface) is given the stored name as it is.
std::string StoredNameTarget(const std::string& StoredName) {
  const std::optional<std::string> path = ExtractPathOf(StoredName);
  return path ? *path : StoredName;
}

}  // namespace

bool TRAR::ProcessEntries(TRAROperation Operation, const std::function<int()>& HandleEntry,
                          const std::unordered_set<std::u16string>* Wanted) {
  if (!BeginOperation(true)) return false;
  FArchiveBytesDone = 0;

  bool result = true;
  RunThenClose(
      [&] {
        // The library passes over the parts of an entry whose start is in a
        // volume before the first one read: such an entry cannot be had. It
        // fails here, at its place (before any other), and the rest of the
        // set is read on.
        for (const std::u16string& name : FEntriesStartingEarlier) {
          if (Wanted != nullptr && !Wanted->contains(name)) continue;
          FFileBytesDone = 0;
          FFileBytesTotal = 0;
          FCurrentFileName = name;
          FCurrentIsFolder = false;
          ++FCurrentEntryNumber;
          FLastErrorAtHeader = false;
          result = false;
          DoError(ERAR_EOPEN, Operation);
          if (!FAbortRequested) FAbort = false;
        }
        while (!FAbortRequested) {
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
          FCurrentIsFolder = IsFolderEntry(FHeaderData);
          ++FCurrentEntryNumber;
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
  // A selection may name every entry below a folder: look names up in a set
  // rather than walking the list once per header.
  std::unordered_set<std::u16string> wanted;
  if (Files != nullptr) wanted.insert(Files->begin(), Files->end());
  ExistingFiles onDisk;

  bool result = ProcessEntries(
      roExtract,
      [&]() -> int {
        // Names are selected by the wide name the listing gave out; files are
        // made under the 8-bit name, which keeps bytes that are not UTF-8.
    const std::string storedName = HeaderFileName(FHeaderData);
    if (Files != nullptr && !wanted.contains(FCurrentFileName)) return RARProcessFileFn(FArchiveHandle, RAR_SKIP, nullptr, nullptr);

    const std::string lastComponent = LastNameComponent(storedName);
    // A flat target is the destination plus one name; a name that is no file
    // name would point at the destination itself or its parent.
    if (!RestoreFolder && !IsFolderEntry(FHeaderData) &&
        (lastComponent.empty() || lastComponent == "." || lastComponent == ".."))
      return ERAR_ECREATE;
    const std::string below = RestoreFolder ? StoredNameTarget(storedName) : lastComponent;
    const std::string target = below.empty() ? std::string() : destination + below;
    TRARReplace action = rrOverwrite;
    // The file system is asked about a target only when its folder, read
    // once, holds that name (or the run wrote it): a new file costs no
    // query. It is asked the way the library writes: folder by folder
    // below the destination, so the answer holds at any depth, and about
    // the name itself, so a link there (dangling, or to a folder) is
    // something extraction would replace, as a file is.
    std::optional<platform::EntryFacts> there;
    if (OnReplace && !target.empty() && onDisk.MayExist(target)) there = platform::entryBelow(destination, below);
    if (there && !there->folder) {
      const TRARReplaceData existing{target, static_cast<int64_t>(there->size), LastWriteDateTime(there->lastWrite),
                                      onDisk.WrittenThisRun(target)};
      const TRARReplaceData incoming{
          RestoreFolder ? storedName : lastComponent,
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
    if (!RestoreFolder && IsFolderEntry(FHeaderData)) return ERAR_SUCCESS;  // flat: no request, no folder
    if (OnReplace) onDisk.NoteWritten(target);
    // A failed write leaves its cause in errno for OnError, which runs right
    // after the request; what earlier file queries left there is cleared.
    errno = 0;
    if (RestoreFolder) return RARProcessFileFn(FArchiveHandle, RAR_EXTRACT, destination.data(), nullptr);
    return RARProcessFileFn(FArchiveHandle, RAR_EXTRACT, nullptr, const_cast<char*>(target.c_str()));
      },
      Files != nullptr ? &wanted : nullptr);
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
