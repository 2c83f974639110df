/*
 * Opens the archive set through the UnRAR library and answers its callbacks. The constructor
 * passes this as user data, so the static callback can reach the object's state; volume requests,
 * password requests and decoded data all arrive there. Returning -1 ends the library's request,
 * and the destructor closes the handle if the open succeeded.
 */
#include "ArchiveSet.h"

#include <algorithm>
#include <cstring>

#include "RAR_DLL.h"

namespace mount {

SetHandle::SetHandle(ArchiveSet& set, unsigned openMode) : set_(set) {
  RAROpenArchiveDataEx data{};
  data.ArcName = set_.firstVolume.data();
  data.OpenMode = openMode;
  data.Callback = &SetHandle::callback;
  data.UserData = reinterpret_cast<intptr_t>(this);
  data.MaxMemoryMiB = set_.maxMemoryMiB;
  // A wrong password is told apart from damage where the format can tell.
  data.OpenFlags = RAR_OPEN_PASSWORD_CODES;
  handle_ = RAROpenArchiveExFn(&data);
  // A null handle with a zero result still has to read as a failure, so it becomes ERAR_UNKNOWN.
  openResult_ = handle_ == nullptr ? int(data.OpenResult != 0 ? data.OpenResult : ERAR_UNKNOWN) : 0;
  archiveFlags_ = data.Flags;
}

SetHandle::~SetHandle() {
  if (handle_ != nullptr) RARCloseArchiveFn(handle_);
}

int SetHandle::callback(unsigned int msg, intptr_t userData, intptr_t p1, intptr_t p2) {
  auto* self = reinterpret_cast<SetHandle*>(userData);
  if (self == nullptr || self->stopped_) return -1;
  switch (msg) {
    case UCM_CHANGEVOLUME:
      // Volumes are never asked for: the one missing is remembered for the
      // log line, and the request ends.
      if (p2 != RAR_VOL_ASK) return 0;
      if (const char* name = reinterpret_cast<const char*>(p1))
        self->missingVolume_.assign(name, strnlen(name, UNRAR_VOLNAME_CAPACITY));
      return -1;
    case UCM_NEEDPASSWORD: {
      // The answer is kept in the shared set, so later handles do not ask again.
      if (self->set_.password.empty() && self->set_.askPassword) self->set_.password = self->set_.askPassword();
      if (self->set_.password.empty() || p1 == 0 || p2 <= 0) {
        self->passwordMissing_ = true;
        return -1;
      }
      char* buffer = reinterpret_cast<char*>(p1);
      // One byte is kept for the terminator: a buffer of 8 takes at most 7 bytes.
      const size_t n = std::min(self->set_.password.size(), size_t(p2) - 1);
      std::memcpy(buffer, self->set_.password.data(), n);
      buffer[n] = '\0';
      return 0;
    }
    case UCM_PROCESSDATA:
      if (p2 > 0 && self->sink_ && !self->sink_(reinterpret_cast<const unsigned char*>(p1), size_t(p2))) return -1;
      // Checked again because stop may have been called while the sink was running.
      return self->stopped_ ? -1 : 0;
    default:
      return 0;
  }
}

}  // namespace mount
