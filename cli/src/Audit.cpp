/*
 * Audits the gathered sets one after another and writes a report for each as soon as it is ready.
 * run keeps the queue, the totals and the exit code; auditSet runs a silent Session over one set
 * and fills the report from what the component, the session and an EntryWatch learned. The watch
 * is fed by handlers hooked into the component while the session runs, so its counts are complete
 * only after the session's run and a last finishSniff. A set that proves to be a lone archive
 * sends its other files back to the queue.
 */
#include "Audit.h"

#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <set>

#include "ContentKinds.h"
#include "EntryReader.h"
#include "Json.h"
#include "Listing.h"
#include "Terminal.h"
#include "platform/text.h"

namespace cli {
namespace {

// Entries named like archives that are looked into without --test, at most:
// each look reads the archive up to that entry.
constexpr size_t kNameCandidatesLooked = 64;

// What the session's events tell about the entries while it runs.
struct EntryWatch {
  // Once set, no further entry is counted, and the candidates met before it are not looked into.
  bool listingBroken = false;
  uint64_t files = 0;
  uint64_t images = 0;
  uint64_t codePageNames = 0;
  std::set<std::string> codePages;
  std::vector<TRARFileItem> nameCandidates;  // named like archives (headers-only audit)
  // --test: the first bytes of the entry being read.
  uint64_t sniffedEntry = 0;
  // Kept from the start of the entry, because its kind is settled when the next entry's data
  // arrives and the component has already moved on.
  std::string sniffedName;
  std::string firstBytes;
  std::vector<NestedArchive> nested;

  void listed(const TRARFileItem& item, bool lookAtNames) {
    if (listingBroken || item.Directory) return;
    ++files;
    if (isPageImageName(item.FileName)) ++images;
    if (!item.NameCodePage.empty()) {
      ++codePageNames;
      codePages.insert(item.NameCodePage);
    }
    if (lookAtNames && item.LinkTarget.empty() && mayBeArchiveName(item.FileName))
      nameCandidates.push_back(item);
  }
  // Settles the kind of the entry whose bytes were gathered. Number 0 means that no entry is open,
  // so a second call does nothing.
  void finishSniff() {
    if (sniffedEntry == 0) return;
    const std::string kind = archiveKind(firstBytes);
    if (!kind.empty()) nested.push_back({sniffedName, kind});
    sniffedEntry = 0;
    firstBytes.clear();
  }
  void data(const TRAR& rar, const unsigned char* bytes, size_t size) {
    // Data comes in pieces with no mark for the end of an entry; a change of entry number closes
    // the one before.
    if (rar.CurrentEntryNumber() != sniffedEntry) {
      finishSniff();
      sniffedEntry = rar.CurrentEntryNumber();
      sniffedName = platform::utf16ToUtf8(rar.CurrentFileName());
    }
    // Adds up pieces until there are enough bytes for a signature, so one split over two pieces is
    // still recognised.
    if (firstBytes.size() < kSignatureBytes)
      firstBytes.append(reinterpret_cast<const char*>(bytes), std::min(size, kSignatureBytes - firstBytes.size()));
  }
};

// Gap names from ArchiveSets and names reported by the session go through this, so that one volume
// spelled in two ways is listed once.
std::string normalPath(const std::string& path) {
  return std::filesystem::path(path).lexically_normal().string();
}

std::string fileStart(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {};
  char head[8] = {};
  const size_t got = std::fread(head, 1, sizeof head, file);
  std::fclose(file);
  return std::string(head, got);
}

// The words for a set that is not whole: the first failed entry of a test,
// else what broke the run, else what the listing met.
std::string problemOf(const Session& session, bool tested) {
  const EntryResults& results = session.results();
  if (tested && results.failed() > 0)
    return results.failed() == 1 ? results.firstFailure()
                                 : std::to_string(results.failed()) + " entries failed, the first " +
                                       results.firstFailure();
  if (tested && !results.runFailures().empty()) return results.runFailures().front();
  return failureMessage(session.outcome(), false);
}

}  // namespace

// The caller passes `lone` as false; it is raised only for a set of more than one file. All early
// settings must be made before the Session is built, and the component is read while that Session
// still exists.
AuditReport Audit::auditSet(const ArchiveSet& set, bool& lone) {
  AuditReport report;
  report.path = set.volumes.front();
  report.volumes = set.volumes;
  report.tested = options_.testData;

  Options options = options_;
  options.command = options_.testData ? Command::Test : Command::Info;
  options.archive = set.volumes.front();
  options.json = false;
  options.quiet = true;
  options.paths.clear();

  // Nothing is asked: a password or a volume that is not at hand is refused,
  // and the set reported as such.
  Environment env;
  env.out = env_.out;
  env.inputFd = env_.inputFd;
  env.libraryName = env_.libraryName;
  // What the session prints goes here, so that it does not mix with the report. Declared before
  // the session, the sink is closed only after the session is gone.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> sink(std::fopen("/dev/null", "w"), &std::fclose);
  if (sink) env.out = sink.get();
  // Filled in when the session calls env.watch; the report below is read through it.
  TRAR* rar = nullptr;
  EntryWatch watch;
  const bool lookAtNames = !options_.testData;
  env.watch = [&](TRAR& component) {
    rar = &component;
    auto onError = component.OnError;
    // The session's own handler is still called, both here and for OnListFile, since its results
    // and outcome are used below.
    component.OnError = [onError, &watch](TRAR* sender, int32_t code, TRAROperation operation) {
      if (code != ERAR_SUCCESS && operation == roListFiles) watch.listingBroken = true;
      onError(sender, code, operation);
    };
    auto onListFile = component.OnListFile;
    component.OnListFile = [onListFile, &watch, lookAtNames](TRAR* sender, const TRARFileItem& item) {
      onListFile(sender, item);
      watch.listed(item, lookAtNames);
    };
    if (options_.testData)
      component.OnData = [&watch](TRAR* sender, const unsigned char* bytes, size_t size) {
        watch.data(*sender, bytes, size);
      };
  };
  Session session(options, env);
  report.exitCode = session.run();
  // No later entry closes the last one, so without this call an archive stored as the last entry
  // would be missed.
  watch.finishSniff();

  const TRARArchiveInformation& info = *rar->ArchiveInformation();
  const Outcome& outcome = session.outcome();
  const std::string start = fileStart(report.path);
  const bool notRar = outcome.openResult == ERAR_BAD_ARCHIVE;
  if (notRar && (start.rfind("MZ", 0) == 0 || start.rfind("\x7f" "ELF", 0) == 0)) {
    // An executable with no archive inside.
    report.archive = false;
    // A plain program is not a failure, so whatever code the session gave is dropped and run
    // counts the file among the others.
    report.exitCode = kExitOk;
    lone = set.volumes.size() > 1;
    return report;
  }
  // The component marks a set by what it read: more than one volume, a split
  // entry, a volume it asked for, or volumes before the one it started at.
  const bool volumeSet = info.Volumes() > 1 || info.MultiVolume() || outcome.volumeRefused || info.EarlierVolumes() > 0;
  // The files were grouped by name alone. When the archive opened but shows no sign of being
  // split, the name was misleading: only the first file belongs to this report, and the gaps
  // guessed from names are ignored below.
  if (set.volumes.size() > 1 && info.Opened() && !volumeSet && !notRar) {
    lone = true;
    report.volumes.resize(1);
  }
  // Version 2.9 becomes 29; 0 means that no entry told a version.
  const uint32_t version = info.ArchiverMajorVersion() * 10 + info.ArchiverMinorVersion();
  if (version > 0) {
    report.format = formatName(version);
    // Versions before 1.5 store no version of their own.
    report.version = version < 15 ? "1.4"
                                  : std::to_string(info.ArchiverMajorVersion()) + "." +
                                        std::to_string(info.ArchiverMinorVersion());
  } else if (!notRar) {
    // The signature decides when no entry could, for instance when the headers stay locked. A file
    // that is no RAR archive keeps an empty format, which auditResultWord shows as "NOT RAR".
    const std::string kind = archiveKind(start);
    report.format = kind.rfind("RAR", 0) == 0 ? kind : "RAR";
  }
  report.selfExtracting = info.SFX();
  report.solid = info.Solid();
  // Negative values are raised to 0 first; cast directly, -1 would become 18446744073709551615.
  report.dictionary = static_cast<uint64_t>(std::max<int64_t>(info.DictionarySize(), 0));
  report.encryptedData = info.Encryption();
  report.encryptedHeaders = info.HeaderEncrypted();
  report.entries = static_cast<uint64_t>(std::max(info.TotalFiles(), 0));
  report.packed = static_cast<uint64_t>(std::max<int64_t>(info.CompressedSize(), 0));
  report.unpacked = static_cast<uint64_t>(std::max<int64_t>(info.UnCompressedSize(), 0));
  report.files = watch.files;
  report.images = watch.images;
  // More than half must be images: 6 of 10 files make a comic, 5 of 10 do not.
  report.comic = watch.images > 0 && watch.images * 2 > watch.files;
  report.codePageNames = watch.codePageNames;
  report.codePages.assign(watch.codePages.begin(), watch.codePages.end());
  if (report.tested) {
    report.testedOk = session.results().ok();
    report.testedFailed = session.results().failed();
  }

  if (!lone) {
    std::set<std::string> missing;
    for (const std::string& gap : set.gaps) missing.insert(normalPath(gap));
    if (!info.MissingVolume().empty()) missing.insert(normalPath(info.MissingVolume()));
    if (outcome.volumeRefused && !outcome.missingVolume.empty()) missing.insert(normalPath(outcome.missingVolume));
    report.missingVolumes.assign(missing.begin(), missing.end());
  }
  if (report.exitCode != kExitOk) report.problem = problemOf(session, report.tested);
  // Gaps known only from file names do not fail the session, so the code is raised here. A set
  // that already failed keeps its own code and problem.
  if (report.exitCode == kExitOk && !report.missingVolumes.empty()) {
    report.exitCode = kExitVolume;
    report.problem = "volumes of the set are missing";
  }

  report.nested = std::move(watch.nested);
  // Without --test the data is not read; entries named like archives are
  // looked into, each up to its first bytes, where that is cheap: not in a
  // solid archive (everything before the entry would be decoded), not when
  // encrypted (no password is asked).
  if (!report.tested && !watch.nameCandidates.empty()) {
    size_t looked = 0;
    for (const TRARFileItem& item : watch.nameCandidates) {
      // With 70 readable candidates, 64 are looked into and 6 are counted as unchecked.
      if (report.solid || item.Encrypted || !info.Opened() || watch.listingBroken ||
          looked == kNameCandidatesLooked) {
        ++report.nestedUnchecked;
        continue;
      }
      ++looked;
      EntryReadRequest request;
      request.EntryName = item.FileNameW;
      request.ListedSize = item.UnCompressedSize;
      request.MaxBytes = kSignatureBytes;
      const EntryReadResult read = ReadEntry(*rar, request);
      // Truncated is as good as Read, because MaxBytes stops the read after the signature.
      if (read.Status == EntryReadStatus::Read || read.Status == EntryReadStatus::Truncated) {
        const std::string kind = archiveKind(read.Data);
        if (!kind.empty()) report.nested.push_back({item.FileName, kind});
      } else {
        ++report.nestedUnchecked;
      }
    }
  }
  return report;
}

// The status line is cleared first so that the report does not run into it, and the flush lets
// each report appear while the audit goes on.
void Audit::emit(const AuditReport& report) {
  const std::string text = options_.json ? auditJson(report) : auditTableRows(report);
  clearStatusLine();
  std::fwrite(text.data(), 1, text.size(), env_.out);
  std::fflush(env_.out);
}

int Audit::run() {
  AuditInputs inputs = gatherAuditInputs(options_.paths, options_.recursive);
  int exitCode = kExitOk;
  auto account = [&exitCode](int code) {
    if (code == kExitOk) return;
    // The first problem sets the code and further ones of the same kind keep it; a different kind
    // turns it into kExitDamaged, where it stays. Password twice gives kExitPassword, password and
    // then volume gives kExitDamaged.
    exitCode = exitCode == kExitOk || exitCode == code ? code : kExitDamaged;
  };
  for (const std::string& path : inputs.missing) {
    writeError("quillfen-cli: " + printable(path) + ": no such file or folder\n");
    account(kExitDamaged);
  }
  if (!options_.json) {
    std::fputs(auditTableHead().c_str(), env_.out);
    std::fflush(env_.out);
  }
  std::deque<ArchiveSet> queue(inputs.sets.begin(), inputs.sets.end());
  uint64_t sets = 0;
  uint64_t whole = 0;
  uint64_t others = 0;
  size_t done = 0;
  size_t total = queue.size();
  while (!queue.empty()) {
    // Looked at between sets. An interrupted audit ends without the totals, with 130 for signal 2.
    if (const int signal = interruptSignal(); signal != 0) {
      clearStatusLine();
      writeError("quillfen-cli: interrupted\n");
      return 128 + signal;
    }
    ArchiveSet set = std::move(queue.front());
    queue.pop_front();
    if (env_.errorIsTerminal && total > 1) {
      std::string name = printable(set.volumes.front());
      // Keeps the end of a long path, which holds the file name: 3 dots and 57 characters make 60.
      if (name.size() > 60) name = "..." + name.substr(name.size() - 57);
      showStatusLine("audit: " + std::to_string(done + 1) + "/" + std::to_string(total) + " " + name);
    }
    bool lone = false;
    const AuditReport report = auditSet(set, lone);
    ++done;
    if (lone) {
      // The others named like its volumes are archives (or files) of their own.
      for (size_t i = set.volumes.size(); i-- > 1;) queue.push_front(ArchiveSet{{set.volumes[i]}, {}});
      total += set.volumes.size() - 1;
    }
    emit(report);
    // Leaves out the exit code and the set totals, so files that are no archive do not make an
    // audit fail.
    if (!report.archive) {
      ++others;
      continue;
    }
    ++sets;
    if (report.exitCode == kExitOk) ++whole;
    account(report.exitCode);
  }
  clearStatusLine();
  for (const std::string& other : inputs.others) {
    AuditReport report;
    report.path = other;
    report.archive = false;
    emit(report);
    ++others;
  }
  // The JSON output has neither head nor foot, so each of its lines is a document.
  if (!options_.json) {
    const std::string foot = "\n" + auditTableFoot(sets, whole, others);
    std::fputs(foot.c_str(), env_.out);
  }
  std::fflush(env_.out);
  return exitCode;
}

}  // namespace cli
