// Test helpers around the library's C interface: an open archive that
// closes itself, header walks, a recording callback and scratch folders.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "unrar.h"

namespace unrartest {

namespace fs = std::filesystem;

// Everything a callback was told, and how it should answer.
struct CallbackLog {
  std::vector<std::string> notified;  // RAR_VOL_NOTIFY names
  std::vector<std::string> asked;     // RAR_VOL_ASK names
  uint64_t processed = 0;
  int processCalls = 0;
  int passwordAsks = 0;
  std::function<int(char* name)> onAsk;  // default: stop
  int stopProcessingAfter = -1;          // answer -1 once this many blocks were seen
  std::string password;                  // answer to UCM_NEEDPASSWORD (empty: refuse)
  std::vector<std::string> laterPasswords;  // answers to the second, third... request
};

// Answers the library's callbacks from the CallbackLog whose address travels in `user`. Archive
// hands over that address when it opens, so the log has to outlive the Archive. A result of -1
// stops the operation and 0 lets it go on.
inline int recordingCallback(unsigned msg, intptr_t user, intptr_t p1, intptr_t p2) {
  auto* log = reinterpret_cast<CallbackLog*>(user);
  switch (msg) {
    case UCM_CHANGEVOLUME: {
      char* name = reinterpret_cast<char*>(p1);
      if (p2 == RAR_VOL_NOTIFY) {
        log->notified.emplace_back(name);
        return 0;
      }
      log->asked.emplace_back(name);
      // The handler gets the library's own buffer, not the logged copy, so whatever it writes
      // there leaves the recorded name as it was asked.
      return log->onAsk ? log->onAsk(name) : -1;
    }
    case UCM_PROCESSDATA:
      log->processed += static_cast<uint64_t>(p2);
      ++log->processCalls;
      // The block has been counted by now: with stopProcessingAfter = 1 the first call passes (1 >
      // 1 is false) and the second is refused. 0 refuses the first block, a negative value none. A
      // refused block's bytes are still in `processed`.
      if (log->stopProcessingAfter >= 0 && log->processCalls > log->stopProcessingAfter) return -1;
      return 0;
    case UCM_NEEDPASSWORD:
    {
      ++log->passwordAsks;
      // Request 2 maps to laterPasswords[0] and request 3 to [1]. On request 1 the subtraction
      // wraps to a huge value, which is why passwordAsks > 1 is tested first. Once the list is
      // used up, `password` answers again.
      const size_t later = static_cast<size_t>(log->passwordAsks) - 2;
      const std::string& answer =
          log->passwordAsks > 1 && later < log->laterPasswords.size() ? log->laterPasswords[later] : log->password;
      if (answer.empty()) return -1;
      snprintf(reinterpret_cast<char*>(p1), static_cast<size_t>(p2), "%s", answer.c_str());
      return 0;
    }
    default:
      return 0;
  }
}

struct Entry {
  std::string name;
  std::u16string nameW;
  unsigned flags = 0;
  uint64_t unpSize = 0;
  uint64_t packSize = 0;
  unsigned crc = 0, hostOS = 0, unpVer = 0, method = 0, attr = 0, fileTime = 0;
  unsigned hashType = 0, redirType = 0, dictSize = 0;
  std::u16string redirName;
  std::string nameCodePage;  // the record's NameCodePage
  int processResult = 0;
  // The folder mark is one value of a field several bits wide, so the whole masked field is
  // compared.
  bool isDir() const { return (flags & RAR_HDR_DICT_MASK) == RAR_HDR_DIRECTORY; }
};

struct Walk {
  int openResult = 0;
  unsigned arcFlags = 0;
  unsigned cmtState = 0;
  std::string comment;
  std::vector<Entry> entries;
  // Stays 0 when the archive did not open, so look at openResult first. After a loop it holds
  // ERAR_END_ARCHIVE or the error that cut the walk short.
  int endCode = 0;  // what ended the header loop
};

class Archive {
 public:
  Archive(const fs::path& path, unsigned mode, CallbackLog* log = nullptr, unsigned cmtBufSize = 65536,
          const char* nameEncoding = nullptr)
      : cmt_(cmtBufSize + 1, '\0') {
    RAROpenArchiveDataEx d{};
    d.NameEncoding = nameEncoding;
    path_ = path.string();
    d.ArcName = path_.data();
    d.OpenMode = mode;
    // The vector is one zero byte longer than the size announced, so the text stays terminated,
    // and with size 0 commentBuffer() still yields an empty string.
    d.CmtBuf = cmtBufSize ? cmt_.data() : nullptr;
    d.CmtBufSize = cmtBufSize;
    if (log) {
      // Set before the open, so that requests made while opening reach the log too.
      d.Callback = recordingCallback;
      d.UserData = reinterpret_cast<intptr_t>(log);
    }
    h_ = RAROpenArchiveEx(&d);
    openResult = static_cast<int>(d.OpenResult);
    flags = d.Flags;
    cmtState = d.CmtState;
    cmtSize = d.CmtSize;
  }
  ~Archive() {
    if (h_) RARCloseArchive(h_);
  }
  RARHANDLE handle() const { return h_; }
  const char* commentBuffer() const { return cmt_.data(); }

  // Reads every header and applies `op` to each entry (destination for
  // RAR_EXTRACT).
  Walk walk(int op = RAR_SKIP, const fs::path& dest = {}) {
    Walk w;
    w.openResult = openResult;
    w.arcFlags = flags;
    w.cmtState = cmtState;
    w.comment = cmt_.data();
    if (!h_) return w;
    auto hd = std::make_unique<RARHeaderDataEx>();
    std::u16string redir(1024, u'\0');
    for (;;) {
      *hd = RARHeaderDataEx{};
      // The reset above cleared this pointer and its size, so both are set again for each header.
      hd->RedirName = redir.data();
      hd->RedirNameSize = static_cast<unsigned>(redir.size());
      const int rc = RARReadHeaderEx(h_, hd.get());
      if (rc != ERAR_SUCCESS) {
        // A damaged header ends the walk as well; a test that needs the entries behind one has to
        // loop over handle() itself.
        w.endCode = rc;
        break;
      }
      Entry e;
      e.name = hd->FileName;
      e.nameW = hd->FileNameW;
      e.nameCodePage = hd->NameCodePage;
      e.flags = hd->Flags;
      // Widened before the shift, since shifting a 32-bit value by 32 is undefined. High 1 and low
      // 0 give 4294967296.
      e.unpSize = hd->UnpSize | (uint64_t{hd->UnpSizeHigh} << 32);
      e.packSize = hd->PackSize | (uint64_t{hd->PackSizeHigh} << 32);
      e.crc = hd->FileCRC;
      e.hostOS = hd->HostOS;
      e.unpVer = hd->UnpVer;
      e.method = hd->Method;
      e.attr = hd->FileAttr;
      e.fileTime = hd->FileTime;
      e.hashType = hd->HashType;
      e.redirType = hd->RedirType;
      e.redirName = redir.c_str();
      e.dictSize = hd->DictSize;
      std::string destStr = dest.string();
      // A failure is only recorded and the loop goes on to the next header. An empty `dest` is
      // passed as null.
      e.processResult = RARProcessFile(h_, op, dest.empty() ? nullptr : destStr.data(), nullptr);
      w.entries.push_back(std::move(e));
    }
    return w;
  }

  int openResult = 0;
  unsigned flags = 0;
  unsigned cmtState = 0;
  unsigned cmtSize = 0;

 private:
  std::string path_;
  std::vector<char> cmt_;
  RARHANDLE h_ = nullptr;
};

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("unrar-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~ScratchDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& s) const { return path_ / s; }

 private:
  fs::path path_;
};

// A file that cannot be opened reads as an empty string, so check existence separately where that
// matters.
inline std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces existing content; the parent folder must already exist.
inline void writeFile(const fs::path& p, const std::string& data) {
  std::ofstream out(p, std::ios::binary);
  out << data;
}

// Every file below `root`, as paths relative to it.
inline std::vector<std::string> listTree(const fs::path& root) {
  std::vector<std::string> out;
  // Folders are listed as well as files, and linked folders are not entered.
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it)
    out.push_back(fs::relative(it->path(), root).string());
  // Directory iteration has no fixed order; sorting lets tests compare against a literal list.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace unrartest
