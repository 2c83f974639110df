// Opening an archive and listing its entries into the information object.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "RAR.h"
#include "RAR_DLL.h"
#include "RAR_Header.h"
#include "RAR_Internal.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

constexpr unsigned int kCommentBufferSize = 65536;
// Whole stored names up to this many bytes; the record's own field holds 1,023.
constexpr unsigned int kLongNameBufferSize = 65536;
constexpr int32_t kNoLibraryOrHandle = 99;
constexpr unsigned int kCommentNone = 0;
constexpr unsigned int kCommentRead = 1;
constexpr unsigned int kDirectoryDictionaryCode = 7;
constexpr unsigned int kLinkTargetCapacity = 4096;
constexpr size_t kVolumeNameSlack = 256;

// Archive-wide sums stop at the largest signed 64-bit value instead of
// overflowing, so sizes a hostile header states never turn negative.
void AddSaturating(int64_t& sum, uint64_t value) {
  const uint64_t room = static_cast<uint64_t>(INT64_MAX) - static_cast<uint64_t>(sum);
  sum = value >= room ? INT64_MAX : sum + static_cast<int64_t>(value);
}

}  // namespace

bool TRAR::OpenFile(const std::u16string& FileName) {
  FArchiveInformation->Reset();
  if (!IsDLLLoaded()) LoadDLL();
  if (!IsDLLLoaded()) {
    DoError(kNoLibraryOrHandle, roInitArchive);
    return false;
  }
  FArchiveInformation->FFileName = platform::utf16ToUtf8(FileName);
  FEntriesStartingEarlier.clear();
  FindSetStart();
  const bool result = ListFiles();
  FArchiveInformation->FOpened = true;
  return result;
}

void TRAR::FindSetStart() {
  if (RARFindFirstVolumeFn == nullptr) return;
  TRARArchiveInformation& info = *FArchiveInformation;
  // The paths found lie in the given one's folder; their names are about as
  // long as its own.
  const size_t capacity = info.FFileName.size() + kVolumeNameSlack;
  std::vector<char> first(capacity), missing(capacity);
  RARFirstVolumeData data{};
  data.ArcName = info.FFileName.data();
  data.FirstVolume = first.data();
  data.FirstVolumeSize = static_cast<unsigned int>(capacity);
  data.MissingVolume = missing.data();
  data.MissingVolumeSize = static_cast<unsigned int>(capacity);
  // Nothing found (not an archive, unreadable): the listing meets the same
  // fault and reports it.
  if (RARFindFirstVolumeFn(&data) != ERAR_SUCCESS || first[0] == '\0') return;
  info.FFileName.assign(first.data(), strnlen(first.data(), capacity));
  info.FMissingVolume.assign(missing.data(), strnlen(missing.data(), capacity));
  info.FEarlierVolumes = data.VolumeNumber;
}

bool TRAR::BeginOperation(bool ExtractMode) {
  if (!platform::fileExists(FArchiveInformation->FFileName)) return false;
  FAbort = false;
  FAbortRequested = false;
  FLastErrorAtHeader = false;
  FSplitStartSeen = false;
  FEntryHeaderRead = false;
  FCurrentFileName.clear();
  FCurrentIsFolder = false;
  FCurrentEntryNumber = 0;
  if (!OpenArchive(ExtractMode)) return false;
  if (FAbort) {
    CloseArchive();
    return false;
  }
  FCallbackTarget = this;
  FLinkTargetBuffer.assign(kLinkTargetCapacity, u'\0');
  FHeaderData.RedirName = FLinkTargetBuffer.data();
  FHeaderData.RedirNameSize = kLinkTargetCapacity;
  RARSetCallbackFn(FArchiveHandle, RARCallbackProc, reinterpret_cast<intptr_t>(FCallbackTarget));
  return true;
}

bool TRAR::ListFiles() {
  if (!BeginOperation(false)) return false;

  bool result = true;
  int code = ERAR_SUCCESS;
  RunThenClose(
      [&] {
        while (code == ERAR_SUCCESS && result) {
          code = RARReadHeaderExFn(FArchiveHandle, &FHeaderData);
          if (code == ERAR_END_ARCHIVE) break;
          DoError(code, roListFiles);
          // A header that failed to read holds no entry (the record keeps
          // the previous one, or nothing): it is neither listed nor counted.
          if (code != ERAR_SUCCESS) {
            result = false;
            break;
          }
          ProcessFileHeader();
          code = RARProcessFileFn(FArchiveHandle, RAR_SKIP, nullptr, nullptr);
          if (code != ERAR_SUCCESS) result = false;
          DoError(code, roListFiles);
          // An abort from a handler ends the listing at the next entry.
          if (FAbort) result = false;
        }
      },
      [this] { CloseArchive(); });
  return result;
}

bool TRAR::OpenArchive(bool ExtractMode) {
  TRARArchiveInformation& info = *FArchiveInformation;
  FOpenArchiveData.OpenResult = 0;
  FOpenArchiveData.CmtState = 0;
  if (ExtractMode)
    FOpenArchiveData.OpenMode = RAR_OM_EXTRACT;
  else
    FOpenArchiveData.OpenMode = FReadMultiVolumeToEnd ? RAR_OM_LIST_INCSPLIT : RAR_OM_LIST;
  FOpenArchiveData.ArcName = info.FFileName.data();
  if (FCommentBuffer == nullptr) FCommentBuffer = new char[kCommentBufferSize]();
  FOpenArchiveData.CmtBuf = FCommentBuffer;
  FOpenArchiveData.CmtBufSize = kCommentBufferSize;
  FOpenArchiveData.MaxMemoryMiB = FMaxMemoryMiB;
  FOpenArchiveData.NameEncoding = FNameEncoding.empty() ? nullptr : FNameEncoding.c_str();
  // A wrong password is told apart from damage where the format can tell.
  FOpenArchiveData.OpenFlags = RAR_OPEN_PASSWORD_CODES;
  if (FLongNameBuffer.empty()) FLongNameBuffer.resize(kLongNameBufferSize);
  FHeaderData.FileNameLong = FLongNameBuffer.data();
  FHeaderData.FileNameLongSize = kLongNameBufferSize;

  FArchiveHandle = RAROpenArchiveExFn(&FOpenArchiveData);
  if (FArchiveHandle == nullptr) {
    DoError(kNoLibraryOrHandle, roInitArchive);
    return false;
  }

  const unsigned int flags = FOpenArchiveData.Flags;
  if (flags & RAR_ARC_COMMENT) info.FArchiveComment = true;
  if (flags & RAR_ARC_LOCKED) info.FLocked = true;
  if (flags & RAR_ARC_SOLID) info.FSolid = true;
  if (flags & RAR_ARC_SIGNED) info.FSigned = true;
  if (flags & RAR_ARC_RECOVERY) info.FRecovery = true;
  if (flags & RAR_ARC_ENCHEADERS) info.FHeaderEncrypted = true;
  info.FSFX = IsExecutableFile(platform::utf8ToUtf16(info.FFileName));

  // The comment is no part of the entries: whatever became of it, the
  // archive stays open and its entries are listed, tested and extracted.
  const unsigned int commentState = FOpenArchiveData.CmtState;
  info.FCommentCut = false;
  info.FCommentDamaged = false;
  switch (commentState) {
    case kCommentNone:
      info.FComment.clear();
      info.FArchiveComment = false;
      break;
    case ERAR_SMALL_BUF:
      // A comment longer than the buffer: its beginning, which the library
      // put in the buffer, is kept and marked as cut.
      info.FCommentCut = true;
      [[fallthrough]];
    case kCommentRead:
      // The library promises a terminating zero; never read past the buffer
      // if it did not write one.
      info.FComment.assign(FCommentBuffer, strnlen(FCommentBuffer, kCommentBufferSize));
      info.FArchiveComment = true;
      break;
    default:
      // Damaged (checksum, stream), too large to decode within bounds,
      // without a decoder, or encrypted: there is a comment that cannot be
      // shown.
      info.FComment.clear();
      info.FArchiveComment = true;
      info.FCommentDamaged = true;
      break;
  }
  return true;
}

bool TRAR::CloseArchive() {
  const int code = RARCloseArchiveFn(FArchiveHandle);
  if (code == ERAR_ECLOSE) DoError(code, roInitArchive);
  return code == ERAR_SUCCESS;
}

void TRAR::ProcessFileHeader() {
  TRARArchiveInformation& info = *FArchiveInformation;
  const RARHeaderDataEx& h = FHeaderData;
  const bool continuedFromPrevious = (h.Flags & RAR_HDR_SPLIT_BEFORE) != 0;
  const bool continuedOnNext = (h.Flags & RAR_HDR_SPLIT_AFTER) != 0;
  uint64_t packSize = HeaderPackSize(h);
  bool startsInMissingVolume = false;
  const std::string volume(h.ArcName, strnlen(h.ArcName, sizeof h.ArcName));
  if (info.FVolumes == 0 || volume != FListedVolume) {
    ++info.FVolumes;
    FListedVolume = volume;
  }
  // Every part of a split entry tells its entry's need.
  info.FMemoryNeedMiB = std::max(info.FMemoryNeedMiB, HeaderMemoryNeedMiB(h, RARGetDllVersionFn()));

  // In this mode the library reports every part of a split entry; the parts
  // are summed and the entry is accounted once, at its last part.
  if (FReadMultiVolumeToEnd) {
    if (continuedOnNext && !continuedFromPrevious) {
      FSplitPackSize = packSize;
      FSplitStartSeen = true;
      return;
    }
    if (continuedOnNext && continuedFromPrevious) {
      // The first part met of an entry that began before the opened volume;
      // it stays so marked through all its middle parts.
      if (!FSplitStartSeen) {
        FSplitPackSize = 0;
        FSplitStartMissing = true;
      }
      FSplitPackSize += packSize;
      FSplitStartSeen = true;
      return;
    }
    if (continuedFromPrevious) {
      packSize += FSplitStartSeen ? FSplitPackSize : 0;
      startsInMissingVolume = !FSplitStartSeen || FSplitStartMissing;
    }
    FSplitStartSeen = false;
    FSplitStartMissing = false;
  }

  if (info.FArchiverMajorVersion * 10 + info.FArchiverMinorVersion < h.UnpVer) {
    info.FArchiverMinorVersion = h.UnpVer % 10;
    info.FArchiverMajorVersion = (h.UnpVer - info.FArchiverMinorVersion) / 10;
  }
  if (h.Flags & RAR_HDR_ENCRYPTED) info.FEncryption = true;
  if (h.Flags & RAR_HDR_SOLID) info.FSolid = true;
  const std::u16string hostText = HostOSText(h.HostOS);
  info.FHostOS = hostText;
  if (!IsFolderEntry(h)) {
    ++info.FTotalFiles;
    const unsigned int dictionaryCode = (h.Flags & RAR_HDR_DICT_MASK) >> 5;
    if (dictionaryCode != kDirectoryDictionaryCode)
      info.FDictionarySize = static_cast<int64_t>(HeaderDictionarySize(h));
  }
  const uint64_t unpSize = HeaderUnpSize(h);
  AddSaturating(info.FCompressedSize, packSize);
  AddSaturating(info.FUnCompressedSize, unpSize);
  if (continuedFromPrevious || continuedOnNext) info.FMultiVolume = true;
  if (h.CmtSize > 0) info.FFileComment = true;

  TRARFileItem item;
  item.FileName = HeaderFileName(h);
  item.FileNameW = HeaderFileNameW(h);
  item.CompressedSize = packSize;
  item.UnCompressedSize = unpSize;
  item.HostOS = hostText;
  item.CRC32 = CRC32Text(h.FileCRC);
  item.Attributes = h.FileAttr;
  // Entry comments are never requested (the record's comment buffer is
  // null), so Comment stays empty.
  item.Time = platform::dosToDateTime(h.FileTime);
  item.CompressionMethod = h.Method;
  item.ArchiverVersion = h.UnpVer;
  item.Encrypted = (h.Flags & RAR_HDR_ENCRYPTED) != 0;
  item.Directory = IsFolderEntry(h);
  item.DictionarySize = IsFolderEntry(h) ? 0 : HeaderDictionarySize(h);
  item.UnixTime = static_cast<int64_t>(static_cast<uint64_t>(h.MtimeHigh) << 32 | h.MtimeLow);
  item.VolumeName = volume;
  item.NameCodePage = HeaderNameCodePage(h, RARGetDllVersionFn());
  item.StartsInMissingVolume = startsInMissingVolume;
  if (h.RedirType != RAR_REDIR_NONE && h.RedirName != nullptr) {
    const std::u16string_view stored(h.RedirName, h.RedirNameSize);
    item.LinkTarget = stored.substr(0, stored.find(u'\0'));
    h.RedirName[0] = u'\0';  // the next header may carry no target
  }
  if (startsInMissingVolume) FEntriesStartingEarlier.push_back(item.FileNameW);
  if (OnListFile) OnListFile(this, item);
}
