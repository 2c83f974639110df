#include "api/entry_lookahead.h"

#include <algorithm>
#include <optional>

#include "api/lookahead_worker.h"
#include "unpack/memory_bound.h"

namespace unrar {
namespace {

// Entries producing less than this are decoded on the caller's thread even
// when the second one is free. Measured with pipeline_bench --copies on ten
// equal entries: 3 KB each ran 1.6x slower on two threads, 8 KB each 1.3x
// faster on an idle machine but slower on a busy one; twice that is safe.
constexpr uint64_t kMinAhead = 16 * 1024;
// Most unpacked bytes held in memory for an entry decoded ahead.
constexpr uint64_t kMaxAhead = uint64_t{64} << 20;
// File headers looked at past the current entry for one to hand over.
constexpr int kLookAheadBlocks = 16;

// Whether the caller's thread would run a decoder for the entry (stored
// data is only copied; folders and links have no data).
bool needsDecoding(const EntryHeader& e) { return hasPackedData(e) && e.method != 0x30; }

// The memory a decoder may take for the entry.
uint64_t memoryFor(const EntryHeader& e) {
  return decoderMemoryBound(e.algorithm, e.dictSize, e.unpSize, e.unpSizeKnown);
}

// Whether the second thread may take the entry: it must stand alone (no
// solid stream, no other volume, no password), fit the memory ceiling
// together with what the caller's decoder may take (window and model), and
// be large enough to pay for the hand-over.
bool worthDecodingAhead(const EntryHeader& e, const EntryHeader& current, uint64_t memoryLimit) {
  if (!needsDecoding(e) || e.linkTargetInData || e.redirType != RAR_REDIR_NONE) return false;
  if (e.encrypted || e.solid || e.splitBefore || e.splitAfter || !e.unpSizeKnown) return false;
  if (e.unpSize < kMinAhead || e.unpSize > kMaxAhead) return false;
  return memoryLimit == 0 || memoryFor(current) + memoryFor(e) <= memoryLimit;
}

// Work of decoding an entry, in bytes of output (the packed size when the
// header does not know the output's).
uint64_t workOf(const EntryHeader& e) { return e.unpSizeKnown ? e.unpSize : e.packSize; }

// Hands the second thread an entry further on, chosen so that the caller has
// at least as much decoding of its own to do before it reaches that entry
// (the current one, when decodingCurrent, and those in between): then the
// caller seldom waits for the result. With entries of equal size this
// alternates: the caller decodes one, the second thread the next.
//
// An entry is taken only once the next entry that is decoded is seen and
// does not continue the window (the per-entry solid bit, which an archive
// not flagged solid may still carry): that one needs the caller's decoder to
// have seen its predecessor, and whether the predecessor came from the
// second thread would otherwise depend on timing. The last decoded entry of
// a single-volume archive has no such successor and may be taken.
void planAhead(ArchiveHandle& h, const EntryHeader& current, bool decodingCurrent) {
  if (LookaheadWorker* running = h.startedLookahead(); running && !running->idle()) return;
  const std::string& volume = h.reader.volumeName();
  // A look that found nothing is not repeated for the entries it already
  // saw: an archive of many small entries pays for each header once.
  LookaheadScan& seen = h.lookaheadScan;
  if (seen.volume == volume && h.reader.entryDataStart() < seen.end) return;
  uint64_t callerWork = decodingCurrent ? workOf(current) : 0;
  uint64_t judged = 0;  // data position of the last entry judged for good
  AheadJob job;
  std::optional<AheadJob> pending;  // a candidate waiting to see the header after it
  bool found = false;
  const bool reachedEnd = h.reader.lookAhead(kLookAheadBlocks, [&](const EntryHeader& next, uint64_t dataStart) {
    if (pending) {
      // Entries without decoding (stored data, folders, links) leave the
      // window alone: the one that matters is the next decoded entry.
      if (!needsDecoding(next)) return true;
      if (!next.solid) {
        job = std::move(*pending);
        found = true;
        return false;
      }
      // The caller decodes the candidate itself, so its window is there.
      callerWork += std::min(workOf(pending->header), UINT64_MAX - callerWork);
      judged = pending->dataStart;
      pending.reset();
    }
    if (needsDecoding(next) && callerWork >= workOf(next) && worthDecodingAhead(next, current, h.memoryLimit)) {
      pending = AheadJob{};
      pending->header = next;
      pending->dataStart = dataStart;
      return true;
    }
    judged = dataStart;
    if (needsDecoding(next)) callerWork += std::min(workOf(next), UINT64_MAX - callerWork);
    return true;
  });
  if (!found && pending && reachedEnd && !(h.reader.facts().flags & RAR_ARC_VOLUME)) {
    job = std::move(*pending);
    found = true;
  }
  if (!found) {
    seen.volume = volume;
    seen.end = judged;
    return;
  }
  LookaheadWorker* worker = h.lookahead();
  if (!worker) return;
  job.volume = volume;
  // The second decoder gets what the caller's may not take, so the two
  // together stay under the ceiling whatever either stream asks for.
  job.memoryLimit = h.memoryLimit == 0 ? 0 : h.memoryLimit - memoryFor(current);
  worker->post(std::move(job));
}

// Gives the caller the entry decoded ahead as if it were decoded now: the
// same blocks through the same sink (progress, file, stop), minus the
// checksum, which the second thread checked.
int replay(ArchiveHandle& h, const DecodedEntry& done, EntrySink& sink) {
  sink.alreadyVerified();
  const uint8_t* at = done.bytes.get();
  for (const size_t n : done.blocks) {
    if (!sink.write(at, n)) return sink.stopCode();
    at += n;
  }
  // This thread's decoders did not see the entry: nothing may continue from
  // their state as if they had (a non-solid archive has no such entry).
  h.solidBroken = true;
  return ERAR_SUCCESS;
}

}  // namespace

int unpackOrReplay(ArchiveHandle& h, const EntryHeader& e, EntrySink& sink) {
  if (!h.lookaheadAllowed()) return unpackEntry(h, e, sink);
  if (LookaheadWorker* worker = h.startedLookahead()) {
    bool stopped = false;
    auto done = worker->claim(h.reader.volumeName(), h.reader.entryDataStart(), e, [&h] { return h.pollCaller(); },
                              stopped);
    if (stopped) return ERAR_UNKNOWN;  // as when stopped from a progress report while decoding
    if (done) {
      planAhead(h, e, false);
      return replay(h, *done, sink);
    }
  }
  if (needsDecoding(e)) planAhead(h, e, true);
  return unpackEntry(h, e, sink);
}

void passOverAhead(ArchiveHandle& h) {
  if (LookaheadWorker* worker = h.startedLookahead())
    worker->pass(h.reader.volumeName(), h.reader.entryDataStart());
}

}  // namespace unrar
