// The script of the fake RAR library: what it answers and what it saw.
// The fake exports the library's C interface plus FakeUnrarScriptInstance();
// a test loads the fake by path (the same handle the component gets) and
// edits the one script object before it drives the component.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "unrar.h"

// One callback message that the fake sends while it reads a header or
// processes an entry.
struct FakeCallback {
  unsigned int Message = UCM_PROCESSDATA;
  intptr_t Mode = 0;             // UCM_CHANGEVOLUME: RAR_VOL_ASK or RAR_VOL_NOTIFY
  std::string VolumeName;        // UCM_CHANGEVOLUME: text put into the name buffer
  intptr_t DataSize = 0;         // UCM_PROCESSDATA: block size
  unsigned int PasswordBufferSize = UNRAR_PASSWORD_CAPACITY;  // UCM_NEEDPASSWORD

  static FakeCallback Data(intptr_t size) { return {UCM_PROCESSDATA, 0, {}, size, UNRAR_PASSWORD_CAPACITY}; }
  static FakeCallback Volume(intptr_t mode, std::string name) {
    return {UCM_CHANGEVOLUME, mode, std::move(name), 0, UNRAR_PASSWORD_CAPACITY};
  }
  static FakeCallback Password(unsigned int bufferSize = UNRAR_PASSWORD_CAPACITY) {
    return {UCM_NEEDPASSWORD, 0, {}, 0, bufferSize};
  }
};

struct FakeHeader {
  std::string FileName;
  std::u16string FileNameW;
  unsigned int Flags = 0;
  uint64_t PackSize = 0;
  uint64_t UnpSize = 0;
  unsigned int HostOS = RAR_HOST_WINDOWS;
  unsigned int FileCRC = 0;
  unsigned int FileTime = 0;
  unsigned int UnpVer = 29;
  unsigned int Method = 0x33;
  unsigned int FileAttr = 0x20;
  unsigned int CmtSize = 0;
  unsigned int RedirType = RAR_REDIR_NONE;
  std::u16string RedirTarget;        // copied into the caller's RedirName buffer, cut to fit
  unsigned int DictSize = 0;         // KiB; 0 as a library without the field leaves it
  unsigned int MemoryNeedMiB = 0;    // what unpacking the entry takes, as the library tells it
  int ReadResult = ERAR_SUCCESS;     // returned by the read of this header (the record is filled all the same)
  int ProcessResult = ERAR_SUCCESS;  // returned by every request on this entry...
  std::optional<int> SkipResult;     // ...except a skip when this is set
  int ProcessErrno = 0;              // left in errno by a failed request, as a failed write would
  std::vector<FakeCallback> OnRead;     // sent while this header is read
  std::vector<FakeCallback> OnProcess;  // sent while this entry is tested or extracted
  std::string Content;                  // written by an extract request
};

// One call of an entry point, as the component made it.
struct FakeCall {
  std::string Function;  // "open", "setcallback", "read", "process", "close"
  int Operation = -1;    // process: RAR_SKIP, RAR_TEST, RAR_EXTRACT
  std::string Entry;     // process: the entry it applies to
  bool HasDestPath = false;
  std::string DestPath;
  bool HasDestName = false;
  std::string DestName;
};

// What the component answered to one callback message.
struct FakeAnswer {
  unsigned int Message = 0;
  int Result = 0;
  std::string BufferText;  // volume name or password in the buffer afterwards
  bool Overrun = false;    // bytes written past the buffer's size
};

struct FakeUnrarScript {
  // Answers.
  int Version = RAR_DLL_VERSION;
  bool OpenFails = false;  // null handle
  unsigned int OpenResult = ERAR_SUCCESS;
  unsigned int ArchiveFlags = 0;
  unsigned int CommentState = 0;
  std::string Comment;
  std::vector<FakeHeader> Headers;
  int EndResult = ERAR_END_ARCHIVE;  // returned by the read after the last header
  int CloseResult = ERAR_SUCCESS;
  bool WriteFiles = true;            // extract requests create the files
  // RARFindFirstVolume: the volume to start from (none: the name asked
  // about), the missing one before it, its number and the result.
  std::optional<std::string> FirstVolume;
  std::string MissingVolume;
  unsigned int FirstVolumeNumber = 0;
  int FirstVolumeResult = ERAR_SUCCESS;

  // Records.
  std::vector<FakeCall> Calls;
  std::vector<FakeAnswer> Answers;
  std::string OpenedName;
  std::vector<std::string> FirstVolumeQueries;  // the names RARFindFirstVolume was asked about
  bool OpenedNameWideWasNull = true;
  unsigned int OpenedMode = 0;
  unsigned int OpenedCommentBufferSize = 0;
  unsigned int OpenedMaxMemoryMiB = 0;
  int OpenHandles = 0;  // opened and not yet closed

  void Reset() { *this = FakeUnrarScript{}; }
  int Count(const std::string& function) const {
    int n = 0;
    for (const auto& call : Calls) n += call.Function == function ? 1 : 0;
    return n;
  }
  std::vector<FakeCall> Processes() const {
    std::vector<FakeCall> out;
    for (const auto& call : Calls)
      if (call.Function == "process") out.push_back(call);
    return out;
  }
};

extern "C" UNRAR_API FakeUnrarScript* FakeUnrarScriptInstance(void);
