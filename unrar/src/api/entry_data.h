// Running one entry's packed data through decryption and the decoder (or
// the plain copy of stored entries) into a sink that checksums it.
#pragma once

#include <string>

#include "api/archive_handle.h"
#include "extract/extract_target.h"
#include "hash/data_hasher.h"

namespace unrar {

// Receives an entry's unpacked bytes: checksums them and passes them on to
// the output file, a bounded memory buffer, or nowhere, reporting progress.
// A large entry's checksumming and writing go to the handle's second thread
// (see WritePipeline); progress is still reported here, on the caller's
// thread, block by block as the decoder gives them.
class EntrySink : public ByteSink {
 public:
  EntrySink(ArchiveHandle& h, bool withBlake2, bool reportProgress, bool withChecksum14 = false)
      : handle_(h), hasher_(withBlake2, withChecksum14), report_(reportProgress) {}
  ~EntrySink() override;  // drops work still queued for the entry
  EntrySink(const EntrySink&) = delete;
  EntrySink& operator=(const EntrySink&) = delete;

  void toFile(ExtractTarget* target) { target_ = target; }
  void toMemory(std::string* buffer, size_t limit) {
    memory_ = buffer;
    memoryLimit_ = limit;
  }

  // The bytes to come were decoded and their checksum checked already
  // (on the second thread): they are written and reported here as they
  // come, with no hashing and no hand-over to the write pipeline.
  void alreadyVerified() { verified_ = true; }

  // The entry's unpacked size from its header, when known: only entries
  // large enough to gain from it use the second thread.
  void expectSize(uint64_t size, bool known) {
    expected_ = size;
    expectedKnown_ = known;
  }

  bool write(const uint8_t* data, size_t n) override;
  // Where the next bytes may be read to so that write() need not copy them
  // (n: room there), or null: then any buffer will do.
  uint8_t* space(size_t& n);
  // Ends the entry's output: with keep, waits until everything queued is
  // hashed and written (ERAR_EWRITE when a write failed); otherwise drops
  // what is queued. ERAR_SUCCESS when nothing was queued.
  int finish(bool keep);
  // A progress report for an entry that produced no data.
  bool reportOnceIfSilent();

  // Complete only after finish(true).
  DataHasher& hasher() { return hasher_; }
  uint64_t written() const { return written_; }
  int stopCode() const { return stopCode_; }

 private:
  ArchiveHandle& handle_;
  DataHasher hasher_;
  bool report_;
  bool reported_ = false;
  ExtractTarget* target_ = nullptr;
  std::string* memory_ = nullptr;
  size_t memoryLimit_ = 0;
  uint64_t written_ = 0;
  int stopCode_ = 0;
  uint64_t expected_ = 0;
  bool expectedKnown_ = false;
  bool verified_ = false;     // the data's checksum was checked before it came here
  bool switchTried_ = false;  // asked once per entry: after finish() nothing goes to the second thread
  WritePipeline* pipeline_ = nullptr;  // set once the entry's data goes to the second thread
  bool hashHere_ = false;  // with pipeline_: this thread hashes (stored data going to a file)

  // Reports a block to the caller's callbacks; false when told to stop.
  bool report(const uint8_t* data, size_t n);
  // Hands the entry to the second thread once it is known to be large
  // enough (n: the bytes about to be written); false when it stays here.
  // copying: the bytes must be copied into its buffers (not read there).
  bool pipelineFor(size_t n, bool copying);
};

// Whether the entry has data in the archive: not a folder, not a link
// recorded in its header.
bool hasPackedData(const EntryHeader& e);

// Decrypts (when needed) and unpacks the current entry into the sink and
// checks its checksum. ERAR_* code.
int unpackEntry(ArchiveHandle& h, const EntryHeader& e, EntrySink& sink);

// What a decoder needs to know of an entry; memoryLimit: the caller's
// ceiling for the window (0: the decoder's default).
DecodeParams decodeParamsFor(const EntryHeader& e, uint64_t memoryLimit);

// Compares the hashed data with the checksum of the entry's last part
// (dec: the decryption that keys the stored checksum, or null). ERAR_* code.
int checkDigest(const EntryHeader& last, DataHasher& hasher, const DecryptingSource* dec);

}  // namespace unrar
