// Running a whole archive through the C interface with the library's second
// thread allowed or not, and recording what the caller saw: each entry's
// result, the progress blocks it was given (sizes and a CRC-32 of their
// bytes) and whether any callback arrived on another thread.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "api/write_pipeline.h"
#include "hash/crc32.h"
#include "rar_session.h"

namespace unrartest {

// What the callback saw, and the one progress call it answers with -1.
struct Observed {
  std::thread::id caller = std::this_thread::get_id();
  bool offThread = false;   // a callback arrived on another thread
  uint64_t processed = 0;   // bytes reported so far
  int calls = 0;            // progress calls with data in the current entry
  int stopAtCall = -1;      // 1-based call with data to answer -1; 0: the first empty
                            // report; -1: never
  uint32_t crc = 0;         // of the bytes reported in the current entry
  std::vector<size_t> blocks;  // sizes reported in the current entry
};

inline int observingCallback(unsigned msg, intptr_t user, intptr_t p1, intptr_t p2) {
  auto* o = reinterpret_cast<Observed*>(user);
  if (std::this_thread::get_id() != o->caller) o->offThread = true;
  if (msg != UCM_PROCESSDATA) return -1;
  const auto n = static_cast<size_t>(p2);
  // An empty report carries no data: the library only asks whether to go on
  // while it works (or waits) without output, as often as time dictates.
  if (n == 0) return o->stopAtCall == 0 ? -1 : 0;
  o->processed += n;
  o->crc = unrar::crc32Update(o->crc, reinterpret_cast<const uint8_t*>(p1), n);
  o->blocks.push_back(n);
  return ++o->calls == o->stopAtCall ? -1 : 0;
}

struct Outcome {
  int openResult = 0;
  std::vector<std::string> names;
  std::vector<int> results;
  std::vector<uint64_t> reported;        // progress bytes per entry
  std::vector<uint32_t> reportedCrc;     // CRC-32 of those bytes per entry
  std::vector<std::vector<size_t>> blocks;  // progress block sizes per entry
  bool offThread = false;
};

// Opens the archive with the chosen threading and applies `op` to every
// entry; `stopInEntry`/`stopAtCall`: answer -1 to that progress call of
// that entry (0-based entry, 1-based call); `skipEntry`: pass over that
// entry instead.
inline Outcome run(const fs::path& archive, bool threaded, int op, const fs::path& dest, int stopInEntry = -1,
                   int stopAtCall = -1, int skipEntry = -1) {
  unrar::setWorkerThreadAllowed(threaded);
  Observed seen;
  RAROpenArchiveDataEx d{};
  std::string name = archive.string();
  d.ArcName = name.data();
  d.OpenMode = RAR_OM_EXTRACT;
  d.Callback = observingCallback;
  d.UserData = reinterpret_cast<intptr_t>(&seen);
  RARHANDLE h = RAROpenArchiveEx(&d);
  unrar::setWorkerThreadAllowed(true);
  Outcome out;
  out.openResult = static_cast<int>(d.OpenResult);
  if (!h) return out;
  std::string destStr = dest.string();
  RARHeaderDataEx hd{};
  while (RARReadHeaderEx(h, &hd) == ERAR_SUCCESS) {
    const int index = static_cast<int>(out.names.size());
    seen.calls = 0;
    seen.crc = 0;
    seen.blocks.clear();
    seen.stopAtCall = index == stopInEntry ? stopAtCall : -1;
    const uint64_t before = seen.processed;
    out.names.push_back(hd.FileName);
    const int thisOp = index == skipEntry ? RAR_SKIP : op;
    out.results.push_back(RARProcessFile(h, thisOp, dest.empty() ? nullptr : destStr.data(), nullptr));
    out.reported.push_back(seen.processed - before);
    out.reportedCrc.push_back(seen.crc);
    out.blocks.push_back(seen.blocks);
  }
  RARCloseArchive(h);
  out.offThread = seen.offThread;
  return out;
}

}  // namespace unrartest
