#include "api/entry_processor.h"

#include <new>

#include "api/entry_data.h"
#include "api/entry_lookahead.h"
#include "extract/extract_target.h"

namespace unrar {
namespace {

constexpr size_t kMaxLinkTarget = 4096;
// How often one entry may ask for another password after the one it was
// given did not fit.
constexpr int kPasswordRetries = 3;

// Target text of a link recorded in the header, in '/' form. Links written
// on Windows may carry a "\??\" prefix; what remains is judged like any target.
std::string headerLinkTarget(const EntryHeader& e) {
  std::string t = e.redirTarget;
  if (e.redirType == RAR_REDIR_WINSYMLINK || e.redirType == RAR_REDIR_JUNCTION) {
    if (t.rfind("\\??\\", 0) == 0) t.erase(0, 4);
    for (char& c : t)
      if (c == '\\') c = '/';
  }
  return t;
}

// Passing over an entry. In a solid archive opened for extraction, the
// skipped entry is still decoded (into nothing) so the next one can follow.
int skipEntry(ArchiveHandle& h, const EntryHeader& e) {
  passOverAhead(h);
  if (!hasPackedData(e) || e.method == 0x30) return ERAR_SUCCESS;
  const bool solidArchive = h.reader.facts().flags & RAR_ARC_SOLID;
  if (h.mode != RAR_OM_EXTRACT || !solidArchive || e.encrypted || !h.decoderFor(e.algorithm)) {
    h.solidBroken = true;
    return ERAR_SUCCESS;
  }
  EntrySink discard(h, false, false);
  unpackEntry(h, e, discard);  // a failure marks the solid chain broken
  return ERAR_SUCCESS;
}

int linkFromHeader(const EntryHeader& e, ExtractTarget& target) {
  switch (e.redirType) {
    case RAR_REDIR_HARDLINK: return target.linkToExtracted(e.redirTarget, false, e);
    case RAR_REDIR_FILECOPY: return target.linkToExtracted(e.redirTarget, true, e);
    default: return target.createSymlink(headerLinkTarget(e));
  }
}

int testOrExtract(ArchiveHandle& h, const EntryHeader& e, bool extract, const char* destPath,
                  const char* destName) {
  if (e.splitBefore) return ERAR_BAD_ARCHIVE;  // its start lies in an earlier volume
  ExtractTarget target(h.folders, h.extracted);
  if (extract)
    if (const int rc = target.prepare(e.name, destPath, destName)) return rc;

  EntrySink sink(h, e.hasBlake2, true, e.hasChecksum14);
  if (!hasPackedData(e)) {
    int rc = ERAR_SUCCESS;
    if (extract) rc = e.directory ? target.createFolder(e) : linkFromHeader(e, target);
    if (rc == ERAR_SUCCESS && !sink.reportOnceIfSilent()) rc = ERAR_UNKNOWN;
    return rc;
  }
  std::string linkText;
  if (e.linkTargetInData) {
    sink.toMemory(&linkText, kMaxLinkTarget);
  } else if (extract) {
    if (const int rc = target.beginFile(e)) return rc;
    sink.toFile(&target);
  }
  if (const int rc = unpackOrReplay(h, e, sink)) return rc;  // target's destructor drops the temporary file
  if (!sink.reportOnceIfSilent()) return ERAR_UNKNOWN;
  // A link target kept as data is judged like one kept in a header.
  if (e.linkTargetInData && holdsZeroByte(linkText)) return ERAR_BAD_DATA;
  if (!extract) return ERAR_SUCCESS;
  return e.linkTargetInData ? target.createSymlink(linkText) : target.commitFile(e);
}

// Entries of one archive may use different passwords. When the password in
// use does not fit an entry, the caller is asked for another one and the
// entry is read again from its start; the failed attempt's output is already
// gone (the target drops its temporary file). Not possible for an entry that
// continues a solid stream or spans volumes.
int testOrExtractAskingAgain(ArchiveHandle& h, const EntryHeader& e, bool extract, const char* destPath,
                             const char* destName) {
  int rc = testOrExtract(h, e, extract, destPath, destName);
  for (int retry = 0; retry < kPasswordRetries; ++retry) {
    if (rc != ERAR_BAD_DATA || !h.passwordRejected || e.solid || !h.reader.rewindData()) break;
    std::string another;
    if (!h.askPassword(another)) break;
    h.setPassword(another);
    wipe(another);
    rc = testOrExtract(h, e, extract, destPath, destName);
  }
  return rc;
}

}  // namespace

int processEntry(ArchiveHandle& h, int operation, const char* destPath, const char* destName) {
  if (!h.haveHeader) return ERAR_UNKNOWN;
  h.haveHeader = false;
  const EntryHeader e = h.current;
  try {
    switch (operation) {
      case RAR_SKIP: return skipEntry(h, e);
      case RAR_TEST: return testOrExtractAskingAgain(h, e, false, destPath, destName);
      case RAR_EXTRACT: return testOrExtractAskingAgain(h, e, true, destPath, destName);
      default: return ERAR_UNKNOWN;
    }
  } catch (const std::bad_alloc&) {
    return ERAR_NO_MEMORY;
  }
}

}  // namespace unrar
