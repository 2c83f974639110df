#include "api/entry_data.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "crypt/decryption.h"

namespace unrar {
namespace {

constexpr size_t kCopyBlock = 1024 * 1024;
// Entries producing less than this are hashed and written on the caller's
// thread: handing a block or two to the second thread costs more than it
// saves.
constexpr uint64_t kPipelineThreshold = 256 * 1024;

// The current entry's packed bytes, across volumes.
class ReaderSource : public ByteSource {
 public:
  explicit ReaderSource(ArchiveReader& r) : reader_(r) {}
  size_t read(uint8_t* buf, size_t n) override { return reader_.readData(buf, n); }
  bool failed() const override { return reader_.dataError() != ERAR_SUCCESS; }

 private:
  ArchiveReader& reader_;
};

// limit: bytes to pass on at most (decrypted data carries cipher padding
// after the entry's own bytes). The buffer is the handle's, grown to the
// largest entry seen (at most one block) and kept, so an archive of many
// small entries costs no allocation or zero-filling per entry.
int copyStored(ByteSource& src, EntrySink& sink, uint64_t limit, uint64_t packedSize,
               std::vector<uint8_t>& buf) {
  const size_t wanted = static_cast<size_t>(std::clamp<uint64_t>(packedSize, 4096, kCopyBlock));
  while (limit > 0) {
    // Read straight into the second thread's buffer when the entry goes there.
    size_t room = 0;
    uint8_t* into = sink.space(room);
    if (!into) {
      if (buf.size() < wanted) buf.resize(wanted);
      into = buf.data();
      room = buf.size();
    }
    const size_t got = src.read(into, static_cast<size_t>(std::min<uint64_t>(room, limit)));
    if (got == 0) return ERAR_SUCCESS;
    if (!sink.write(into, got)) return sink.stopCode();
    limit -= got;
  }
  return ERAR_SUCCESS;
}

int decodeResultCode(DecodeResult r, const ReaderSource& raw, ArchiveReader& reader, const EntrySink& sink) {
  switch (r) {
    case DecodeResult::Ok: return ERAR_SUCCESS;
    case DecodeResult::NoMemory: return ERAR_NO_MEMORY;
    case DecodeResult::Stopped: return sink.stopCode() ? sink.stopCode() : ERAR_UNKNOWN;
    case DecodeResult::ReadError: return raw.failed() ? reader.dataError() : ERAR_EREAD;
    case DecodeResult::BadData: return raw.failed() ? reader.dataError() : ERAR_BAD_DATA;
  }
  return ERAR_UNKNOWN;
}

}  // namespace

int checkDigest(const EntryHeader& last, DataHasher& hasher, const DecryptingSource* dec) {
  // A keyed checksum the crypto library could not compute fails the entry:
  // its data was never checked.
  if (last.hasBlake2) {
    const Blake2Digest plain = hasher.blake2();
    Blake2Digest digest = plain;
    if (dec && !dec->storedBlake2(plain, last.crypt, digest)) return ERAR_UNKNOWN;
    if (digest != last.blake2) return ERAR_BAD_DATA;
  } else if (last.hasCrc) {
    const uint32_t plain = hasher.crc();
    uint32_t crc = plain;
    if (dec && !dec->storedCrc(plain, last.crypt, crc)) return ERAR_UNKNOWN;
    if (crc != last.crc) return ERAR_BAD_DATA;
  } else if (last.hasChecksum14) {
    if (hasher.checksum14() != last.crc) return ERAR_BAD_DATA;
  }
  return ERAR_SUCCESS;
}

DecodeParams decodeParamsFor(const EntryHeader& e, uint64_t memoryLimit) {
  DecodeParams params;
  params.unpackedSize = e.unpSize;
  params.unpackedSizeKnown = e.unpSizeKnown;
  params.solid = e.solid;
  params.dictionarySize = e.dictSize;
  params.algorithmVersion = e.algorithm;
  params.memoryLimit = memoryLimit;
  return params;
}

bool hasPackedData(const EntryHeader& e) {
  return !e.directory && (e.redirType == RAR_REDIR_NONE || e.linkTargetInData);
}

EntrySink::~EntrySink() {
  if (pipeline_) pipeline_->discard();
}

int EntrySink::finish(bool keep) {
  if (!pipeline_) return ERAR_SUCCESS;
  WritePipeline* p = pipeline_;
  pipeline_ = nullptr;
  if (!keep) {
    p->discard();
    return ERAR_SUCCESS;
  }
  return p->drain() ? ERAR_SUCCESS : ERAR_EWRITE;
}

bool EntrySink::pipelineFor(size_t n, bool copying) {
  // The switch to the second thread happens at most once per entry, before
  // its first block or once it has grown large; what went before was hashed
  // and written here, so the order of the bytes is kept. When only a CRC-32
  // is left for it (testing), copying the blocks over costs more than it saves.
  // Bytes read straight into its buffers (not copying) leave this thread idle
  // between reads: when they go to a file, it hashes them itself and the
  // second thread only writes, the longer of the two jobs; when testing,
  // hashing is the second thread's whole job.
  if (!pipeline_ && !memory_ && !switchTried_ && !verified_ && (target_ || hasher_.costly() || !copying) &&
      (expectedKnown_ ? expected_ : written_ + n) >= kPipelineThreshold) {
    switchTried_ = true;
    pipeline_ = handle_.writePipeline();
    if (pipeline_) {
      hashHere_ = !copying && target_;
      pipeline_->begin(hashHere_ ? nullptr : &hasher_, target_);
    }
  }
  return pipeline_ != nullptr;
}

uint8_t* EntrySink::space(size_t& n) { return pipelineFor(0, false) ? pipeline_->space(n) : nullptr; }

bool EntrySink::write(const uint8_t* data, size_t n) {
  const bool pipelined = pipeline_ || pipelineFor(n, true);
  written_ += n;
  if (pipelined) {
    // The caller sees each block before it is handed on, so the second
    // thread never reads bytes a callback is still looking at.
    if (!report(data, n)) return false;
    if (hashHere_) hasher_.update(data, n);
    if (!pipeline_->push(data, n)) {
      stopCode_ = ERAR_EWRITE;
      return false;
    }
    return true;
  }
  if (!verified_) hasher_.update(data, n);
  if (target_ && !target_->write(data, n)) {
    stopCode_ = ERAR_EWRITE;
    return false;
  }
  if (memory_) {
    if (memory_->size() + n > memoryLimit_) {
      stopCode_ = ERAR_BAD_DATA;
      return false;
    }
    memory_->append(reinterpret_cast<const char*>(data), n);
  }
  return report(data, n);
}

bool EntrySink::report(const uint8_t* data, size_t n) {
  if (!report_) return true;
  reported_ = true;
  if (handle_.reportProgress(data, n)) return true;
  stopCode_ = ERAR_UNKNOWN;
  return false;
}

bool EntrySink::reportOnceIfSilent() {
  static const uint8_t kNothing = 0;
  if (!report_ || reported_) return true;
  reported_ = true;
  return handle_.reportProgress(&kNothing, 0);
}

int unpackEntry(ArchiveHandle& h, const EntryHeader& e, EntrySink& sink) {
  ReaderSource raw(h.reader);
  ByteSource* src = &raw;
  std::unique_ptr<DecryptingSource> dec;
  h.passwordRejected = false;
  h.passwordCertain = false;
  if (e.encrypted) {
    if (!h.obtainPassword()) return ERAR_UNKNOWN;
    CryptStatus status = CryptStatus::Unsupported;
    dec = makeDecryptingSource(raw, h.reader.facts().family, e.crypt, h.password, h.reader.keyCache(), status);
    if (!dec) {
      h.passwordRejected = status == CryptStatus::BadPassword;
      h.passwordCertain = h.passwordRejected;
      if (status == CryptStatus::Stopped) return ERAR_UNKNOWN;
      return h.passwordRejected ? ERAR_BAD_DATA : ERAR_UNKNOWN_FORMAT;
    }
    src = dec.get();
  }
  sink.expectSize(e.unpSize, e.unpSizeKnown);
  int rc = ERAR_SUCCESS;
  if (e.method == 0x30) {
    const bool padded = dec && e.unpSizeKnown;
    rc = copyStored(*src, sink, padded ? e.unpSize : UINT64_MAX, e.packSize, h.copyBuffer);
    if (rc == ERAR_SUCCESS && raw.failed()) rc = h.reader.dataError();
    if (rc == ERAR_SUCCESS && e.unpSizeKnown && sink.written() != e.unpSize) rc = ERAR_BAD_DATA;
  } else {
    Decoder* decoder = h.decoderFor(e.algorithm);
    if (!decoder) return ERAR_UNKNOWN_FORMAT;
    if (e.solid && h.solidBroken) {
      // The stream broke before this entry: in an archive that cannot check
      // passwords, that may be the password's doing as much as damage.
      if (dec && e.crypt.check.empty()) h.passwordRejected = true;
      return ERAR_BAD_DATA;
    }
    const DecodeParams params = decodeParamsFor(e, h.memoryLimit);
    try {
      rc = decodeResultCode(decoder->decode(*src, sink, params), raw, h.reader, sink);
    } catch (const std::bad_alloc&) {
      rc = ERAR_NO_MEMORY;
    }
    h.solidBroken = rc != ERAR_SUCCESS;
  }
  // The digest is complete only once the second thread has caught up; a
  // write it failed is reported here when the decoder did not see it first.
  const int finished = sink.finish(rc == ERAR_SUCCESS);
  if (rc == ERAR_SUCCESS) rc = finished;
  if (rc == ERAR_SUCCESS) rc = checkDigest(h.reader.currentPart(), sink.hasher(), dec.get());
  // Without a password check value, bad data in an encrypted entry may just
  // mean the password does not fit this entry.
  if (rc == ERAR_BAD_DATA && dec && e.crypt.check.empty()) h.passwordRejected = true;
  return rc;
}

}  // namespace unrar
