/*
 * Brings a mount from its options to a filled index, stopping at the first step that fails with a
 * logged reason and an exit code. The steps share the set and the index, and their order matters.
 * The first volume is found before the keyring identity and the cache path are derived from it.
 * The password is settled before stored link targets are decoded, and a new index is kept only
 * once those targets are in it.
 */
#include "MountSetup.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include "EntryDecoder.h"
#include "ErrorText.h"
#include "IndexBuilder.h"
#include "IndexCache.h"
#include "Keyring.h"
#include "MemoryCeiling.h"
#include "MountLog.h"
#include "RAR_DLL.h"
#include "SetIdentity.h"
#include "Terminal.h"

namespace mount {
namespace {

// A link whose stored target is longer than this many bytes is left out of the mount.
constexpr size_t kMaxLinkTarget = 4096;
// Proving a password reads the entry to its end (the older family has no
// check value); a larger entry of the newer family is proven by its check
// value, which the library tests before the first byte.
constexpr uint64_t kWholeProofLimit = uint64_t{16} << 20;

// The wrong password's line; one from the keyring says how to get past it.
std::string wrongPassword(bool fromKeyring) {
  return fromKeyring ? ": wrong password (the one the keyring keeps for this archive; give another with "
                       "--password-stdin, or remove it with File > Forget Password in quillfen)"
                     : ": wrong password";
}

// Empty when the path does not resolve, which the caller must test for. Symbolic links are
// resolved as well, so the result names the real file.
std::string absolutePath(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return {};
  return resolved;
}

// Moves set.firstVolume from the volume given to the first of its set. When the library lacks the
// function, fails or names nothing, both fields stay as they were and the given volume serves as
// the start.
void findSetStart(ArchiveSet& set) {
  if (RARFindFirstVolumeFn == nullptr) return;
  // The spare 256 bytes leave room for a volume name longer than the one given.
  const size_t capacity = set.firstVolume.size() + 256;
  std::vector<char> first(capacity), missing(capacity);
  RARFirstVolumeData data{};
  data.ArcName = set.firstVolume.data();
  data.FirstVolume = first.data();
  data.FirstVolumeSize = unsigned(capacity);
  data.MissingVolume = missing.data();
  data.MissingVolumeSize = unsigned(capacity);
  if (RARFindFirstVolumeFn(&data) != ERAR_SUCCESS || first[0] == '\0') return;
  // Assigned only after the call, because data.ArcName points into this string's own buffer.
  set.firstVolume.assign(first.data());
  set.missingBefore.assign(missing.data());
}

// Reads the whole entry, or its first bytes; the library's code (0: read).
int readThrough(ArchiveSet& set, const EntryData& data, const std::string& name, uint64_t limit, std::string* out) {
  EntryDecoder decoder(set, data, name, true);
  std::vector<char> buffer(65536);
  const uint64_t end = std::min(data.size, limit);
  // Moves on by what each read returned, so short reads are fine. With full reads 150000 bytes
  // take three: 65536, 65536 and 18928. An empty entry is not read at all and counts as success.
  for (uint64_t at = 0; at < end;) {
    const long n = decoder.read(buffer.data(), size_t(std::min<uint64_t>(buffer.size(), end - at)), at);
    // Data that ends before the expected size is a failure too: when the decoder reports no code
    // of its own, ERAR_BAD_DATA stands in, so the caller does not mistake a cut entry for a whole
    // one.
    if (n <= 0) return decoder.failure() != 0 ? decoder.failure() : ERAR_BAD_DATA;
    if (out != nullptr) out->append(buffer.data(), size_t(n));
    at += uint64_t(n);
  }
  return ERAR_SUCCESS;
}

// The encrypted file that proves the password cheapest: in a solid
// archive the first (the ones before it would be decoded too), else the
// smallest.
const Node* proofEntry(const ArchiveIndex& index, bool solid) {
  const Node* best = nullptr;
  for (size_t i = 0; i < index.size(); ++i) {
    const Node& node = index.node(uint32_t(i));
    // A file that needs a missing volume could fail for that reason and prove nothing about the
    // password. When no file qualifies the result is null and the caller skips the proof.
    if (node.kind != NodeKind::File || !node.data.encrypted || node.data.missingVolume != 0) continue;
    // For sizes 900, 40 and 40 at ordinals 0, 1 and 2, a solid archive gives the 900-byte file;
    // otherwise it is the 40-byte one met first, since an equal size does not replace it.
    const bool better = best == nullptr || (solid ? node.data.ordinal < best->data.ordinal
                                                  : node.data.size < best->data.size);
    if (better) best = &node;
  }
  return best;
}

// A link that cannot be read or points outside is logged and passed over; it does not stop the
// mount.
void readStoredLinkTargets(ArchiveSet& set, ArchiveIndex& index, const std::vector<uint32_t>& links) {
  for (uint32_t at : links) {
    Node& node = index.node(at);
    const std::string path = index.pathOf(at);
    std::string target;
    // The size is tested first, so no decoder is started for an empty or oversized entry, and the
    // limit passed on can never cut a target short.
    if (node.data.size == 0 || node.data.size > kMaxLinkTarget ||
        readThrough(set, node.data, path, kMaxLinkTarget, &target) != ERAR_SUCCESS) {
      logLine("'" + path + "' is left out: its link target cannot be read");
      continue;
    }
    const size_t slash = path.rfind('/');
    // The target is judged from the link's own folder: "docs/a" for "docs/a/link", the empty
    // string for a link at the top. An empty target read back afterwards means it was refused.
    index.setLinkTarget(at, linkTargetInside(slash == std::string::npos ? std::string() : path.substr(0, slash), target));
    if (index.linkTarget(node).empty()) logLine("'" + path + "' is left out: its target '" + target + "' lies outside the mount");
  }
}

// The index kept by an earlier mount, when it still matches the set.
bool readKeptIndex(const std::string& path, const ArchiveSet& set, ArchiveIndex& index, IndexResult& built) {
  if (path.empty()) return false;
  CachedFacts kept;
  std::string why;
  if (!loadIndex(path, set, index, kept, why)) {
    traceLine("the kept index is not used (" + why + "): reading the headers");
    return false;
  }
  traceLine("the index is read from " + path);
  // headersEncrypted and linksToRead stay as the caller made them: an index is kept only for
  // unencrypted headers, and after its link targets were read.
  built.status = IndexStatus::Built;
  built.anyEncryptedFile = kept.anyEncryptedFile;
  built.solid = kept.solid;
  built.notes = std::move(kept.notes);
  built.notesLeftOut = kept.notesLeftOut;
  return true;
}

// The counterpart of readKeptIndex: a fact added to one has to be added to the other. A failed
// save is only traced, since the mount works without it.
void keepIndex(const std::string& path, const ArchiveSet& set, const ArchiveIndex& index, const IndexResult& built) {
  CachedFacts facts;
  facts.anyEncryptedFile = built.anyEncryptedFile;
  facts.solid = built.solid;
  facts.notes = built.notes;
  facts.notesLeftOut = built.notesLeftOut;
  std::string why;
  if (saveIndex(path, set, index, facts, why))
    traceLine("the index is kept in " + path);
  else
    traceLine("the index is not kept: " + why);
}

}  // namespace

int prepareMount(const MountOptions& options, TRAR& library, ArchiveSet& set, ArchiveIndex& index) {
  // The keyring was asked (once), and the password handed over came from it.
  struct KeptState {
    // Set before the lookup, so a second call of askPassword goes past the keyring to the
    // terminal.
    bool asked = false;
    // Makes wrongPassword say that the refused password came from the keyring.
    bool used = false;
  };
  // Shared, because the callback stored in the set is a copy and the flags it sets are read
  // further down.
  const auto kept = std::make_shared<KeptState>();
  library.LoadDLL();
  if (!library.IsDLLLoaded() || RARGetExtractPathFn == nullptr) {
    logLine("the RAR library libunrar.so cannot be loaded, or is too old for mounting");
    return kExitFailed;
  }
  set.firstVolume = absolutePath(options.archive);
  // Describes the volume given, not the first one found later; its modification time becomes the
  // root folder's when the index is built.
  struct stat facts {};
  if (set.firstVolume.empty() || stat(set.firstVolume.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) {
    logLine("cannot open " + options.archive + ": no such file, or not a regular file");
    return kExitFailed;
  }
  findSetStart(set);
  set.maxMemoryMiB = options.maxMemoryMiB != 0 ? options.maxMemoryMiB : kDefaultMaxMemoryMiB;

  // This branch installs no askPassword, so the password read here is the only one tried.
  if (options.passwordFromStdin) {
    auto line = cli::readLine(STDIN_FILENO, false, {}, UNRAR_PASSWORD_CAPACITY - 1);
    if (!line || line->empty()) {
      logLine("--password-stdin: no password on standard input");
      return kExitPassword;
    }
    set.password = *line;
  } else {
    // The password the desktop's keyring keeps for the set comes first, then
    // (on a terminal) the user is asked. --password-stdin passes the keyring by.
    const std::string archive = options.archive;
    const bool terminal = cli::isTerminal(STDIN_FILENO);
    // Identity and archive name are captured by value, and the identity is taken after
    // findSetStart, from the set's first volume. An empty result means there is no password.
    set.askPassword = [archive, terminal, identity = SetIdentityOf(set.firstVolume), kept] {
      std::string password;
      if (!kept->asked && !identity.empty()) {
        kept->asked = true;
        std::string problem;
        const keyring::Status status = keyring::Find(identity, password, &problem);
        if (status == keyring::Status::Done) {
          kept->used = true;
          return password;
        }
        if (status == keyring::Status::Unavailable && terminal) logLine(keyring::kUnavailableText);
      }
      if (!terminal) return std::string();
      auto line = cli::readLine(STDIN_FILENO, true, "Password for " + archive + ": ", UNRAR_PASSWORD_CAPACITY - 1);
      return line ? *line : std::string();
    };
  }

  const std::string cachePath = indexCachePath(set.firstVolume);
  IndexResult built;
  const bool fromCache = readKeptIndex(cachePath, set, index, built);
  if (!fromCache) {
    // Starts afresh, so nothing from a refused kept index remains.
    index = ArchiveIndex();
    index.node(ArchiveIndex::kRoot).mtime = int64_t(facts.st_mtim.tv_sec);
    index.addVolume(set.firstVolume);  // the set's identity starts with it
    built = buildIndex(set, index, int64_t(facts.st_mtim.tv_sec));
  }
  switch (built.status) {
    case IndexStatus::Built: break;
    case IndexStatus::NoPassword:
      logLine(options.archive + ": the archive's names are encrypted; give the password on a terminal or with --password-stdin");
      return kExitPassword;
    case IndexStatus::WrongPassword:
      logLine(options.archive + wrongPassword(kept->used));
      return kExitPassword;
    case IndexStatus::Failed:
      logLine(options.archive + ": " + built.error);
      return kExitFailed;
  }
  // A kept index brings its notes along, so the entries left out are named on later mounts too.
  for (const std::string& note : built.notes) logLine(note);
  if (built.notesLeftOut > 0) logLine("... and " + std::to_string(built.notesLeftOut) + " more entries left out or unreadable");

  // Encrypted headers could not have been read without the right password, so they need no further
  // proof.
  if (built.anyEncryptedFile && !built.headersEncrypted) {
    if (set.password.empty() && set.askPassword) set.password = set.askPassword();
    if (set.password.empty()) {
      logLine(options.archive + ": the archive's files are encrypted; give the password on a terminal or with --password-stdin");
      return kExitPassword;
    }
    if (const Node* proof = proofEntry(index, built.solid)) {
      // A 20 MiB file of the newer family is read for one byte; one of the older family, or a file
      // of up to 16 MiB, is read whole.
      const uint64_t limit = proof->data.newFamily && proof->data.size > kWholeProofLimit ? 1 : proof->data.size;
      const int code = readThrough(set, proof->data, std::string(index.name(*proof)), limit, nullptr);
      // Without a check value a wrong password shows up as damaged data, so these codes count
      // against the password. Other failures say nothing about it and do not stop the mount.
      if (textformat::IsPasswordVerdict(code) || code == ERAR_BAD_DATA || code == ERAR_UNKNOWN) {
        logLine(options.archive + (code == ERAR_BAD_PASSWORD_OR_DATA ? ": " + textformat::ErrorCodeText(code)
                                                                     : wrongPassword(kept->used)));
        return kExitPassword;
      }
    }
  }
  // Follows the proof because a stored target may itself be encrypted.
  readStoredLinkTargets(set, index, built.linksToRead);
  if (!fromCache && !built.headersEncrypted && !cachePath.empty()) keepIndex(cachePath, set, index, built);
  // Nobody is there to answer once mounted.
  set.askPassword = nullptr;
  return kExitOk;
}

}  // namespace mount
