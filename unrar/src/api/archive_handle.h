// The state behind one RARHANDLE: the reader, the caller's callbacks and
// password, the entry last reported and the decoders kept across entries.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/entry_memory.h"
#include "api/lookahead_worker.h"
#include "api/write_pipeline.h"
#include "extract/extracted_files.h"
#include "extract/folder_cache.h"
#include "reader/archive_reader.h"
#include "unpack/decoder.h"
#include "unrar.h"

namespace unrar {

// How far a look for an entry to decode ahead went without finding one.
struct LookaheadScan {
  std::string volume;
  uint64_t end = 0;  // data position of the last entry it saw
};

class ArchiveHandle final : public ReaderEvents {
 public:
  explicit ArchiveHandle(unsigned openMode);
  ~ArchiveHandle() override;  // wipes the password

  bool askVolume(std::string& name) override;
  bool volumeChanged(const std::string& name) override;
  bool askPassword(std::string& answer) override;
  // Reports unpacked bytes; false when the caller asks to stop.
  bool reportProgress(const uint8_t* data, size_t n);
  // Asked during work that gives no output and may take seconds (between
  // slices of a key derivation; while waiting for an entry the second thread
  // is decoding): sends an empty progress report at most every kPollInterval,
  // so a caller can stop it (answering -1) and a window stays responsive.
  // False to stop.
  bool pollCaller();
  static constexpr std::chrono::milliseconds kPollInterval{50};
  // The decoder for an algorithm version, kept for the archive's life so
  // solid entries continue from the previous one; null when none exists.
  Decoder* decoderFor(unsigned unpackVersion);
  // The second thread that hashes and writes large entries, started on the
  // first call; null in single-threaded mode or when no thread can be had.
  WritePipeline* writePipeline();
  // Whether entries may be decoded ahead on a second thread: a non-solid
  // archive with plain headers, opened for testing and extraction, with
  // threads allowed.
  bool lookaheadAllowed() const;
  // That thread, started on the first call; null when not allowed or when
  // no thread can be had.
  LookaheadWorker* lookahead();
  // The thread when it runs already, else null.
  LookaheadWorker* startedLookahead() { return lookahead_.get(); }
  // The password for encrypted data: the one set, else asked for.
  bool obtainPassword();
  // Replaces the password for encrypted data, leaving no copy of the old one.
  void setPassword(const std::string& newPassword);

  unsigned mode;
  ArchiveReader reader{*this};
  UNRARCALLBACK callback = nullptr;
  intptr_t userData = 0;
  CHANGEVOLPROC changeVolProc = nullptr;
  PROCESSDATAPROC processDataProc = nullptr;
  std::string password;
  bool haveHeader = false;   // a header was reported and not processed yet
  EntryHeader current;
  bool solidBroken = false;  // a compressed entry was passed over without decoding
  bool passwordRejected = false;  // the last entry failed in a way a wrong password explains
  bool passwordCertain = false;   // ... and the format says so (its check value refused it)
  bool passwordCodes = false;     // the caller takes ERAR_BAD_PASSWORD[_OR_DATA] (RAR_OPEN_PASSWORD_CODES)
  std::string path;               // the volume the caller opened
  std::vector<uint8_t> copyBuffer;  // reused for stored data
  uint64_t memoryLimit = 0;  // the caller's ceiling for a dictionary, bytes; 0: default
  SolidRunMemory listedNeeds;  // each read header's memory need, for the header record
  bool useWorkerThread = workerThreadAllowed();  // false: everything runs on the caller's thread
  LookaheadScan lookaheadScan;  // spares looking again over entries already judged
  FolderCache folders;  // destination folders kept open from one extracted entry to the next
  ExtractedFiles extracted;  // the files this handle wrote: the only sources of links and copies

 private:
  bool volumeMessage(std::string& name, int kind);
  std::chrono::steady_clock::time_point lastPoll_{};  // paces pollCaller()
  std::map<unsigned, std::unique_ptr<Decoder>> decoders_;
  bool pipelineTried_ = false;  // start() is tried once: a failure is not retried per entry
  // The threads last: joined first on destruction, while nothing they may
  // still hold is gone.
  std::unique_ptr<WritePipeline> pipeline_;
  bool lookaheadTried_ = false;  // like pipelineTried_
  std::unique_ptr<LookaheadWorker> lookahead_;
};

}  // namespace unrar
