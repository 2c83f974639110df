/*
 * Converts archives by extracting each one whole into a private folder and packing the result into
 * a ZIP. For one archive, convertOne settles the target name, runs an extracting Session with
 * adjusted options, builds the ZIP items from the entries that session reported, and writes them
 * under a temporary name. The rename to the target comes last, so the final name appears only on a
 * finished ZIP. The private folder and the temporary file lie in the target's folder, and
 * Leftovers removes them on the way out.
 */
#include "Convert.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "ArchiveFolderName.h"
#include "ContentKinds.h"
#include "ExtractPath.h"
#include "Listing.h"
#include "Terminal.h"
#include "ZipOutput.h"
#include "platform/files.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

bool interrupted() { return interruptSignal() != 0; }

// A folder and a file beside the ZIP that are removed however the
// conversion ends, unless it is kept.
struct Leftovers {
  std::string folder;
  std::string file;
  // An empty string means there is nothing to remove. The error code overload keeps remove_all
  // from throwing file system errors out of a destructor.
  ~Leftovers() {
    std::error_code ignored;
    if (!folder.empty()) fs::remove_all(folder, ignored);
    if (!file.empty()) ::unlink(file.c_str());
  }
};

// Whether any part of Relative below Base is a link: the ZIP takes no data
// from outside the folder the archive was extracted into.
bool passesThroughLink(const fs::path& base, const std::string& relative) {
  fs::path path = base;
  for (const fs::path& part : fs::path(relative)) {
    path /= part;
    std::error_code error;
    // symlink_status looks at the link itself, where status would follow it. A part whose status
    // cannot be read is treated like a link.
    if (fs::is_symlink(fs::symlink_status(path, error)) || error) return true;
  }
  return false;
}

// Renames From to To unless To exists; false with errno set otherwise.
bool renameNew(const std::string& from, const std::string& to) {
  // The kernel checks for the name and renames in one step, so a file created in between is not
  // overwritten.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Other errors go back to the caller with errno untouched; convertOne tells EEXIST apart from
  // the rest.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: a hard link fails on an
  // existing name just the same.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

}  // namespace

int Convert::convertOne(const std::string& archive) {
  auto failed = [&archive](const std::string& why, int code) {
    writeError("quillfen-cli: " + printable(archive) + ": not converted: " + why + "\n");
    return code;
  };
  if (platform::folderExists(archive)) return failed("is a folder, not an archive file", kExitDamaged);
  if (!platform::fileExists(archive)) return failed("no such archive file", kExitDamaged);

  std::string folder = options_.outputDir;
  if (folder.empty()) {
    folder = fs::path(archive).parent_path().string();
    if (folder.empty()) folder = ".";
  }
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !platform::folderExists(folder))
    return failed("cannot create the folder " + printable(folder) + (error ? ": " + error.message() : ""), kExitWrite);
  const std::string target = (fs::path(folder) / (FolderNameForArchive(archive) + "." + options_.convertTo)).string();
  // Checking now saves a useless extraction; renameNew checks again at the end. With
  // symlink_status even a dangling link counts as existing.
  if (fs::exists(fs::symlink_status(target, error)))
    return failed(printable(target) + " exists; it is not replaced", kExitWrite);

  Leftovers leftovers;
  std::string staging = (fs::path(folder) / ".quillfen-convert-XXXXXX").string();
  // mkdtemp writes the chosen name over the X characters, which is why staging is a modifiable
  // string and is copied to leftovers only afterwards.
  if (!::mkdtemp(staging.data())) return failed("cannot make a private folder in " + printable(folder) + ": " + std::strerror(errno), kExitWrite);
  leftovers.folder = staging;

  // x into the private folder, stopping at the first entry that fails.
  Options options = options_;
  options.command = Command::Extract;
  options.archive = archive;
  options.outputDir = staging;
  options.overwrite = OverwriteMode::Always;
  options.stopOnError = true;
  options.quiet = true;
  options.json = false;
  options.paths.clear();
  Environment env = env_;
  env.outIsTerminal = false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> sink(std::fopen("/dev/null", "w"), &std::fclose);
  // The session's normal output goes to /dev/null. sink is declared before session and so is
  // closed only after session is destroyed.
  if (sink) env.out = sink.get();
  std::vector<TRARFileItem> entries;
  TRAR* rar = nullptr;
  env.watch = [&](TRAR& component) {
    rar = &component;
    // The handler already set is kept and called first; the wrapper only adds a copy of each item
    // to entries.
    auto onListFile = component.OnListFile;
    component.OnListFile = [onListFile, &entries](TRAR* sender, const TRARFileItem& item) {
      onListFile(sender, item);
      entries.push_back(item);
    };
  };
  Session session(options, env);
  const int extracted = session.run();
  if (extracted != kExitOk) return failed("the archive could not be read whole (see above); no ZIP was written", extracted);
  if (interrupted()) return 128 + interruptSignal();

  // The entries in the archive's order, under the paths extraction wrote.
  std::vector<ZipItem> items;
  items.reserve(entries.size());
  size_t links = 0;
  for (const TRARFileItem& entry : entries) {
    if (!entry.LinkTarget.empty()) {
      ++links;
      continue;
    }
    const std::optional<std::string> path = ExtractPathOf(entry.FileName);
    if (!path) return failed("the RAR library cannot tell where entries are extracted to", kExitDamaged);
    // An entry without a path of its own has nothing to put into the ZIP.
    if (path->empty()) continue;
    if (passesThroughLink(staging, *path)) return failed(printable(entry.FileName) + " lies below a link", kExitDamaged);
    ZipItem item;
    // In a ZIP a trailing slash marks a folder, which has no data and therefore no source.
    item.name = entry.Directory ? *path + "/" : *path;
    item.source = entry.Directory ? std::string() : (fs::path(staging) / *path).string();
    item.unixTime = entry.UnixTime;
    item.store = isPageImageName(*path);
    items.push_back(std::move(item));
  }

  std::string temporary = (fs::path(folder) / ("." + fs::path(target).filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return failed("cannot create a file in " + printable(folder) + ": " + std::strerror(errno), kExitWrite);
  leftovers.file = temporary;
  // The ZIP gets the mode a new file gets, not the private one of a
  // temporary file.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  ::close(fd);
  std::string problem;
  StopOnInterrupt stopOnInterrupt;
  if (!writeZip(temporary, items, interrupted, problem)) {
    // Asked first, because an interrupted write also returns false and must give the signal's
    // code, on which run stops.
    if (interrupted()) return failed("interrupted", 128 + interruptSignal());
    return failed(printable(problem), kExitWrite);
  }
  // The comparison comes before the rename, so a ZIP that fails it is removed and never gets the
  // target's name.
  if (options_.verify && !verifyZip(temporary, items, problem)) return failed(printable(problem), kExitWrite);
  if (!renameNew(temporary, target)) {
    if (errno == EEXIST) return failed(printable(target) + " exists; it is not replaced", kExitWrite);
    return failed("cannot name the ZIP " + printable(target) + ": " + std::strerror(errno), kExitWrite);
  }
  // The file now has its final name, so only the private folder is left to the destructor.
  leftovers.file.clear();

  const TRARArchiveInformation& info = *rar->ArchiveInformation();
  if (info.Encryption() || info.HeaderEncrypted())
    writeError("quillfen-cli: " + printable(target) + ": note: the ZIP is not encrypted; its contents can be read without a password\n");
  if (links > 0)
    writeError("quillfen-cli: " + printable(archive) + ": " + std::to_string(links) +
               (links == 1 ? " link was" : " links were") + " left out (a ZIP for readers holds files only)\n");
  if (!options_.quiet) {
    const std::string line = "Converted " + printable(archive) + " to " + printable(target) + " (" +
                             std::to_string(items.size()) + " entries" + (options_.verify ? ", verified" : "") + ")\n";
    std::fputs(line.c_str(), env_.out);
    std::fflush(env_.out);
  }
  return kExitOk;
}

int Convert::run() {
  int exitCode = kExitOk;
  for (const std::string& archive : options_.paths) {
    const int code = convertOne(archive);
    // Signal codes are 128 plus the signal number, such as 130 for Ctrl+C, and end the whole run.
    // Any other failure lets the next archive have its turn.
    if (code > 128) return code;  // interrupted
    // Failures of one kind keep their code and mixed ones become kExitDamaged: 3 and 3 give 3,
    // while 3 and 4 give kExitDamaged. A later success does not reset the code.
    if (code != kExitOk) exitCode = exitCode == kExitOk || exitCode == code ? code : kExitDamaged;
  }
  return exitCode;
}

}  // namespace cli
