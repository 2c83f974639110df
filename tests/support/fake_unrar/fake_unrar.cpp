// A scriptable stand-in for the RAR library: it answers what the script in
// fake_unrar_script.h says and records what it was asked.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "extract/safe_path.h"
#include "fake_unrar_script.h"

namespace {

// Tests and entry points share this one object through FakeUnrarScriptInstance(). An edit takes
// effect at the next call, and the records pile up across archives until Reset().
FakeUnrarScript g_script;
// Only the address matters: it serves as the non-null handle of every successful open. The entry
// points ignore the handle they are given.
int g_handleToken = 0;

// Reading position and callback of the open archive. next moves on only when an entry is processed
// or read past. pending tells RARReadHeaderEx which of the two has happened.
struct FakeArchive {
  std::size_t next = 0;  // index of the next header to read
  bool pending = false;  // a header was read and not yet processed
  UNRARCALLBACK callback = nullptr;
  intptr_t userData = 0;
};
// There is one state for all handles, so a second open replaces the position and callback of the
// first.
FakeArchive g_archive;

constexpr std::size_t kGuard = 16;
constexpr unsigned char kGuardByte = 0xA5;

void record(FakeCall call) { g_script.Calls.push_back(std::move(call)); }
void record(const char* function) {
  FakeCall call;
  call.Function = function;
  record(std::move(call));
}

// Hands the component a buffer with a guard area behind it, and records what
// it left there and whether it wrote beyond the size it was given.
int sendBuffered(unsigned int message, std::size_t size, const std::string& initial, intptr_t p2) {
  // The guard byte fills the whole buffer, not just the tail. With a size of 0 the guard begins at
  // the first byte, and a callback that writes anything else there shows up as an overrun.
  std::vector<char> buffer(size + kGuard, static_cast<char>(kGuardByte));
  if (size > 0) {
    // One byte is kept for the terminator, so an initial text of 10 characters in a buffer of 8
    // arrives as its first 7.
    const std::size_t n = std::min(initial.size(), size - 1);
    std::memcpy(buffer.data(), initial.data(), n);
    buffer[n] = '\0';
  }
  const int result = g_archive.callback(message, g_archive.userData, reinterpret_cast<intptr_t>(buffer.data()), p2);
  FakeAnswer answer{message, result, {}, false};
  // strnlen stops at size, so text that the callback left unterminated is recorded without running
  // into the guard.
  answer.BufferText.assign(buffer.data(), strnlen(buffer.data(), size));
  answer.Overrun = std::any_of(buffer.begin() + static_cast<std::ptrdiff_t>(size), buffer.end(),
                               [](char c) { return static_cast<unsigned char>(c) != kGuardByte; });
  g_script.Answers.push_back(answer);
  return result;
}

// Sends the messages; the first stop answer ends the call with the code the
// real library gives for it.
int sendAll(const std::vector<FakeCallback>& messages) {
  for (const auto& m : messages) {
    // Without a callback the message is dropped: no answer is recorded and the call goes on as if
    // nothing had stopped it.
    if (g_archive.callback == nullptr) continue;
    int result = 0;
    switch (m.Message) {
      case UCM_CHANGEVOLUME:
        result = sendBuffered(m.Message, UNRAR_VOLNAME_CAPACITY, m.VolumeName, m.Mode);
        // Only -1 counts as a stop. A refused volume gives ERAR_EOPEN, while a refused password or
        // data block gives ERAR_UNKNOWN.
        if (result == -1) return ERAR_EOPEN;
        break;
      case UCM_NEEDPASSWORD:
        result = sendBuffered(m.Message, m.PasswordBufferSize, {}, static_cast<intptr_t>(m.PasswordBufferSize));
        if (result == -1) return ERAR_UNKNOWN;
        break;
      default: {
        static const unsigned char block[1] = {0};
        result = g_archive.callback(m.Message, g_archive.userData, reinterpret_cast<intptr_t>(block), m.DataSize);
        g_script.Answers.push_back({m.Message, result, {}, false});
        if (result == -1) return ERAR_UNKNOWN;
      }
    }
  }
  return ERAR_SUCCESS;
}

template <std::size_t N, typename Char>
void copyName(Char (&target)[N], const std::basic_string<Char>& source) {
  // N counts the terminator, so a longer name is cut to N - 1 characters and still ends in zero.
  const std::size_t n = std::min(source.size(), N - 1);
  std::copy_n(source.begin(), n, target);
  target[n] = 0;
}

void fill(RARHeaderDataEx& d, const FakeHeader& h) {
  // The comment and link-target buffers belong to the caller. Their pointers and the size are
  // saved here because the memset below would erase them.
  char* cmtBuf = d.CmtBuf;
  char16_t* redirName = d.RedirName;
  const unsigned int redirSize = d.RedirNameSize;
  std::memset(&d, 0, sizeof d);
  d.CmtBuf = cmtBuf;
  d.RedirName = redirName;
  d.RedirNameSize = redirSize;
  copyName(d.ArcName, g_script.OpenedName);
  copyName(d.FileName, h.FileName);
  copyName(d.FileNameW, h.FileNameW);
  d.Flags = h.Flags;
  // The 64-bit sizes are split into two 32-bit halves: 5 GiB is 0x140000000, which gives
  // 0x40000000 here and 1 in PackSizeHigh.
  d.PackSize = static_cast<unsigned int>(h.PackSize);
  d.PackSizeHigh = static_cast<unsigned int>(h.PackSize >> 32);
  d.UnpSize = static_cast<unsigned int>(h.UnpSize);
  d.UnpSizeHigh = static_cast<unsigned int>(h.UnpSize >> 32);
  d.HostOS = h.HostOS;
  d.FileCRC = h.FileCRC;
  d.FileTime = h.FileTime;
  d.UnpVer = h.UnpVer;
  d.Method = h.Method;
  d.FileAttr = h.FileAttr;
  d.CmtSize = h.CmtSize;
  d.RedirType = h.RedirType;
  if (redirName != nullptr && redirSize > 0) {
    // redirSize counts char16_t units, not bytes. With a size of 4 the target "abcdef" becomes
    // "abc" and a terminator.
    const size_t n = std::min<size_t>(h.RedirTarget.size(), redirSize - 1);
    std::copy_n(h.RedirTarget.data(), n, redirName);
    redirName[n] = u'\0';
  }
  d.DictSize = h.DictSize;
  d.MemoryNeedMiB = h.MemoryNeedMiB;
}

// All bits of RAR_HDR_DIRECTORY must be set, as some of them alone do not make a folder. FileAttr
// must equal 0x10 exactly, so 0x30 does not count.
bool isFolder(const FakeHeader& h) { return (h.Flags & RAR_HDR_DIRECTORY) == RAR_HDR_DIRECTORY || h.FileAttr == 0x10; }

void writeEntry(const FakeHeader& h, const char* destPath, const char* destName) {
  namespace fs = std::filesystem;
  // An explicit destName is the full target and destPath is then ignored. Otherwise the stored
  // name goes through the component's own cleaning before it is joined to destPath.
  fs::path target = destName != nullptr ? fs::path(destName)
                                         : fs::path(destPath ? destPath : "") / unrar::cleanStoredPathText(h.FileName);
  std::error_code ec;
  if (isFolder(h) && destName == nullptr) {
    fs::create_directories(target, ec);
    return;
  }
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // The stream is a temporary, closed at the end of this statement, so the content is written out
  // before the request returns.
  std::ofstream(target, std::ios::binary | std::ios::trunc) << h.Content;
}

}  // namespace

extern "C" {

UNRAR_API FakeUnrarScript* FakeUnrarScriptInstance(void) { return &g_script; }

// The old call fails for any input. It leaves its own name in the records, so a test can tell
// which entry point was used.
UNRAR_API RARHANDLE RAROpenArchive(RAROpenArchiveData* data) {
  record("open-old");
  data->OpenResult = ERAR_UNKNOWN_FORMAT;
  return nullptr;
}

UNRAR_API RARHANDLE RAROpenArchiveEx(RAROpenArchiveDataEx* data) {
  record("open");
  g_script.OpenedName = data->ArcName ? data->ArcName : "";
  g_script.OpenedNameWideWasNull = data->ArcNameW == nullptr;
  g_script.OpenedMode = data->OpenMode;
  g_script.OpenedCommentBufferSize = data->CmtBufSize;
  g_script.OpenedMaxMemoryMiB = data->MaxMemoryMiB;
  // A failed open returns before OpenHandles is raised, so it needs no close. An OpenResult of
  // zero is replaced here, because a null handle has to come with an error.
  if (g_script.OpenFails) {
    data->OpenResult = g_script.OpenResult ? g_script.OpenResult : ERAR_UNKNOWN_FORMAT;
    return nullptr;
  }
  // This path returns a handle even when OpenResult is an error, so a script can combine the two.
  data->OpenResult = g_script.OpenResult;
  data->Flags = g_script.ArchiveFlags;
  data->CmtState = g_script.CommentState;
  data->CmtSize = 0;
  const bool withText = g_script.CommentState == 1 || g_script.CommentState == ERAR_SMALL_BUF;  // cut: what fits
  if (data->CmtBuf != nullptr && data->CmtBufSize > 0 && withText) {
    // CmtSize counts the terminator: a comment of 10 characters in a buffer of 8 gives 7
    // characters and a CmtSize of 8.
    const std::size_t n = std::min<std::size_t>(g_script.Comment.size(), data->CmtBufSize - 1);
    std::memcpy(data->CmtBuf, g_script.Comment.data(), n);
    data->CmtBuf[n] = '\0';
    data->CmtSize = static_cast<unsigned int>(n + 1);
  }
  g_archive = FakeArchive{0, false, data->Callback, data->UserData};
  ++g_script.OpenHandles;
  return &g_handleToken;
}

UNRAR_API int RARCloseArchive(RARHANDLE) {
  record("close");
  // Balanced opens and closes bring the count back to 0; one close too many makes it negative.
  --g_script.OpenHandles;
  return g_script.CloseResult;
}

UNRAR_API int RARReadHeader(RARHANDLE, RARHeaderData*) {
  record("read-old");
  return ERAR_UNKNOWN;
}

// Ends with EndResult once next is past the last header, and repeats it on further reads. If a
// callback stops the read, pending stays false and the record is not filled, so the next read
// meets the same header again.
UNRAR_API int RARReadHeaderEx(RARHANDLE, RARHeaderDataEx* data) {
  record("read");
  // Like the real library, reading on without a request skips the entry.
  if (g_archive.pending) {
    ++g_archive.next;
    g_archive.pending = false;
  }
  if (g_archive.next >= g_script.Headers.size()) return g_script.EndResult;
  const FakeHeader& h = g_script.Headers[g_archive.next];
  if (const int stopped = sendAll(h.OnRead); stopped != ERAR_SUCCESS) return stopped;
  fill(*data, h);
  // Set before ReadResult is returned, so a header that reports an error still counts as read and
  // the following read moves past it.
  g_archive.pending = true;
  return h.ReadResult;
}

UNRAR_API int RARProcessFile(RARHANDLE, int operation, char* destPath, char* destName) {
  FakeCall call;
  call.Function = "process";
  call.Operation = operation;
  call.HasDestPath = destPath != nullptr;
  call.DestPath = destPath ? destPath : "";
  call.HasDestName = destName != nullptr;
  call.DestName = destName ? destName : "";
  // A request past the last header is still recorded, with an empty Entry.
  if (g_archive.next >= g_script.Headers.size()) {
    record(call);
    return ERAR_UNKNOWN;
  }
  // The position moves on before the outcome is known, so a request that fails or is stopped uses
  // up its entry too.
  const FakeHeader& h = g_script.Headers[g_archive.next++];
  g_archive.pending = false;
  call.Entry = h.FileName;
  record(call);
  // A skip ends here: it sends no messages, writes no file and leaves errno alone.
  if (operation == RAR_SKIP) return h.SkipResult.value_or(h.ProcessResult);
  if (const int stopped = sendAll(h.OnProcess); stopped != ERAR_SUCCESS) return stopped;
  if (operation == RAR_EXTRACT && g_script.WriteFiles && h.ProcessResult == ERAR_SUCCESS)
    writeEntry(h, destPath, destName);
  // Set after the callbacks and any file writing, since either could change errno on the way.
  if (h.ProcessErrno != 0) errno = h.ProcessErrno;
  return h.ProcessResult;
}

// Replaces the callback taken over at open. A null one silences all later messages.
UNRAR_API void RARSetCallback(RARHANDLE, UNRARCALLBACK callback, intptr_t userData) {
  record("setcallback");
  g_archive.callback = callback;
  g_archive.userData = userData;
}

UNRAR_API void RARSetChangeVolProc(RARHANDLE, CHANGEVOLPROC) { record("setchangevolproc"); }
UNRAR_API void RARSetProcessDataProc(RARHANDLE, PROCESSDATAPROC) { record("setprocessdataproc"); }

#ifndef FAKE_UNRAR_WITHOUT_SET_PASSWORD
// Only the call is recorded, not the password. Defining the macro builds a fake that lacks this
// export.
UNRAR_API void RARSetPassword(RARHANDLE, char*) { record("setpassword"); }
#endif

UNRAR_API int RARGetDllVersion(void) { return g_script.Version; }

// Returns the full length of the cleaned name without its terminator, even when the copy is cut.
// For "dir/file" and a pathSize of 5 the buffer gets "dir/" and the result is 8. A null path only
// asks for the length.
UNRAR_API unsigned int RARGetExtractPath(const char* storedName, char* path, unsigned int pathSize) {
  const std::string clean = unrar::cleanStoredPathText(storedName ? storedName : "");
  if (path != nullptr && pathSize > 0) {
    const std::size_t n = std::min<std::size_t>(clean.size(), pathSize - 1);
    std::memcpy(path, clean.data(), n);
    path[n] = '\0';
  }
  return static_cast<unsigned int>(clean.size());
}

// Queries go to FirstVolumeQueries, not to Calls, and are recorded even when the scripted result
// is an error.
UNRAR_API int RARFindFirstVolume(RARFirstVolumeData* data) {
  g_script.FirstVolumeQueries.push_back(data->ArcName);
  if (g_script.FirstVolumeResult != ERAR_SUCCESS) return g_script.FirstVolumeResult;
  const std::string first = g_script.FirstVolume.value_or(data->ArcName);
  // The comparison is >= because the terminator needs a byte: a name of 10 characters takes a
  // buffer of 11. Both names are checked before either is copied, so a short buffer leaves the
  // output untouched.
  if (first.size() >= data->FirstVolumeSize || g_script.MissingVolume.size() >= data->MissingVolumeSize)
    return ERAR_SMALL_BUF;
  std::memcpy(data->FirstVolume, first.c_str(), first.size() + 1);
  std::memcpy(data->MissingVolume, g_script.MissingVolume.c_str(), g_script.MissingVolume.size() + 1);
  data->VolumeNumber = g_script.FirstVolumeNumber;
  return ERAR_SUCCESS;
}

}  // extern "C"
