// The library callback: turns the library's messages into TRAR events and
// the abort flag into a stop answer.
#include <algorithm>
#include <cstring>
#include <string.h>

#include "RAR.h"
#include "platform/text.h"

namespace {

constexpr int kGoOn = 0;
constexpr int kStop = -1;

// Copies text into a library buffer of the given capacity: at most
// capacity - 1 bytes and a terminating zero. Nothing for no buffer.
void copyIntoBuffer(char* buffer, std::size_t capacity, const std::string& text) {
  if (buffer == nullptr || capacity == 0) return;
  const std::size_t n = std::min(text.size(), capacity - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

}  // namespace

int RARCallbackProc(unsigned int msg, intptr_t UserData, intptr_t P1, intptr_t P2) {
  TRAR* self = reinterpret_cast<TRAR*>(UserData);
  if (self == nullptr) return kStop;
  TRARArchiveInformation& info = *self->FArchiveInformation;
  int answer = kGoOn;
  bool cancel = false;

  // Handlers run inside the library's call; an exception must not unwind
  // through the library, so it stops the operation instead.
  try {
    switch (msg) {
      case UCM_CHANGEVOLUME: {
        char* buffer = reinterpret_cast<char*>(P1);
        if (P2 != RAR_VOL_ASK) break;
        // While the first listing runs, a missing volume is refused without
        // asking unless the component reads multi-volume archives to the end.
        if (!info.FOpened && !self->FReadMultiVolumeToEnd) {
          answer = kStop;
          break;
        }
        const std::string required =
            buffer != nullptr ? std::string(buffer, strnlen(buffer, UNRAR_VOLNAME_CAPACITY)) : std::string();
        std::string workingName = required;
        if (self->OnNextVolumeRequired) {
          std::string newName;
          self->OnNextVolumeRequired(self, required, newName, cancel);
          workingName = newName;
        }
        copyIntoBuffer(buffer, UNRAR_VOLNAME_CAPACITY, workingName);
        if (cancel) answer = kStop;
        break;
      }
      case UCM_PROCESSDATA: {
        const auto size = static_cast<uint64_t>(P2 > 0 ? P2 : 0);
        self->FFileBytesDone += size;
        self->FArchiveBytesDone += size;
        if (self->OnData && size > 0) self->OnData(self, reinterpret_cast<const unsigned char*>(P1), size);
        if (self->OnProgress)
          self->OnProgress(self, self->FCurrentFileName, static_cast<uint64_t>(info.FUnCompressedSize),
                           self->FArchiveBytesDone, self->FFileBytesTotal, self->FFileBytesDone);
        break;
      }
      case UCM_NEEDPASSWORD: {
        // Encrypted headers are asked for before the operation's first
        // header, also when an opened archive is read again.
        const bool headerPassword = !info.FOpened || !self->FEntryHeaderRead;
        std::string fileName;
        if (headerPassword) {
          info.FHeaderEncrypted = true;
          fileName = info.FFileName;
        } else {
          fileName = platform::utf16ToUtf8(self->FCurrentFileName);
        }
        std::string password;
        if (self->OnPasswordRequired) self->OnPasswordRequired(self, headerPassword, fileName, password, cancel);
        copyIntoBuffer(reinterpret_cast<char*>(P1), P2 > 0 ? static_cast<std::size_t>(P2) : 0, password);
        // The library keeps its own copy; this one is overwritten.
        if (!password.empty()) ::explicit_bzero(password.data(), password.size());
        if (cancel) answer = kStop;
        break;
      }
      default:
        break;
    }
  } catch (...) {
    self->FAbort = true;
    self->FAbortRequested = true;
  }
  if (self->FAbort) answer = kStop;
  return answer;
}
