/*
 * Maps an entry's stored name to the extracted file that may be handed to the desktop. Find cleans
 * the name, walks it part by part below the canonical folder, resolves links, and then checks
 * place, kind and spelling in that order. The first check that fails sets Why and leaves Path
 * empty; Reason turns Why into text. Find can change the disk: a file whose path is not UTF-8 is
 * moved before its path is returned.
 */
#include "StagedEntry.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ExtractPath.h"
#include "platform/text.h"

namespace {

QString Tr(const char* Text) { return QCoreApplication::translate("StagedEntry", Text); }

// Splits at slashes and drops empty parts, so "a//b/" gives "a" and "b".
std::vector<std::string> Parts(const std::string& Path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= Path.size()) {
    // Without a further slash, find gives npos and min cuts it to the size; start then becomes
    // size + 1 and ends the loop.
    const std::size_t end = std::min(Path.find('/', start), Path.size());
    if (end > start) parts.push_back(Path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool Exists(const std::string& Path) {
  struct stat st{};
  // lstat looks at the link itself, so a link with a missing target still exists here; Find
  // notices it when the path does not resolve.
  return ::lstat(Path.c_str(), &st) == 0;
}

// The name in Folder that the listing shows as Shown: the same bytes, or
// bytes that are no UTF-8 and show as Shown (the listing gives such bytes
// as the Latin-1 characters of their values). Empty when there is none.
std::string NameShownAs(const std::string& Folder, const std::string& Shown) {
  // An exact match wins and saves reading the folder.
  if (Exists(Folder + '/' + Shown)) return Shown;
  const std::u16string wanted = platform::utf8ToUtf16(Shown);
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(Folder.c_str()), ::closedir);
  if (!dir) return {};
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name != "." && name != ".." && platform::nameToUtf16(name) == wanted) return name;
  }
  return {};
}

std::string Canonical(const std::string& Path) {
  // realpath allocates the result with malloc when given a null buffer, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> resolved(::realpath(Path.c_str(), nullptr), std::free);
  return resolved ? std::string(resolved.get()) : std::string();
}

bool IsUtf8(const std::string& Text) {
  return platform::utf16ToUtf8(platform::utf8ToUtf16(Text)) == Text;
}

// Moves Path (inside Folder) to a new subfolder of Folder under the name the
// list shows, which is UTF-8. Empty when that fails.
std::string MovedToShownName(const std::string& Folder, const std::string& Path) {
  const std::string shownFolder = Folder + "/.shown-names";
  // An earlier move may have made this folder already, so EEXIST is no failure.
  if (::mkdir(shownFolder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  std::string unique = shownFolder + "/XXXXXX";
  // mkdtemp writes the random name into the string in place. A folder of its own for each move
  // keeps two files with the same shown name apart.
  if (::mkdtemp(unique.data()) == nullptr) return {};
  const std::string target =
      unique + '/' + platform::utf16ToUtf8(platform::nameToUtf16(Path.substr(Path.rfind('/') + 1)));
  // A rename, not a copy: afterwards the file is gone from its old place.
  return ::rename(Path.c_str(), target.c_str()) == 0 ? target : std::string();
}

}  // namespace

StagedEntry StagedEntry::Find(const QString& Folder, const std::u16string& StoredName) {
  StagedEntry result;
  const std::optional<std::string> cleaned = ExtractPathOf(platform::utf16ToUtf8(StoredName));
  // No value means the place cannot be told, while an empty one means cleaning left no name; the
  // two give the user different reasons.
  if (!cleaned) {
    result.Why = Problem::PlaceUnknown;
    return result;
  }
  if (cleaned->empty()) {
    result.Why = Problem::NoFileName;
    return result;
  }
  // Made canonical because the prefix test below compares it with a path that realpath resolved.
  const std::string folder = Canonical(QFile::encodeName(Folder).toStdString());
  if (folder.empty()) {
    result.Why = Problem::NotExtracted;
    return result;
  }
  std::string path = folder;
  // Matched one level at a time, as a folder on the way may have a name that is no UTF-8 just as
  // the file may.
  for (const std::string& part : Parts(*cleaned)) {
    const std::string name = NameShownAs(path, part);
    if (name.empty()) {
      result.Why = Problem::NotExtracted;
      return result;
    }
    path += '/' + name;
  }
  // Links are followed to where they lead; that must be inside the folder.
  std::string resolved = Canonical(path);
  if (resolved.empty()) {
    result.Why = Problem::NotExtracted;
    return result;
  }
  // The slash matters: without it, "/tmp/ab/x" would pass as lying inside "/tmp/a". It also
  // refuses a link to the folder itself.
  if (!resolved.starts_with(folder + '/')) {
    result.Why = Problem::LeadsOutside;
    return result;
  }
  struct stat st{};
  // Pipes, sockets and devices are refused.
  if (::stat(resolved.c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) {
    result.Why = Problem::NotAFile;
    return result;
  }
  if (!IsUtf8(resolved)) {
    resolved = MovedToShownName(folder, resolved);
    // The move replaces only what lies below the folder; if the folder's own path is no UTF-8, the
    // new path fails as well.
    if (resolved.empty() || !IsUtf8(resolved)) {
      result.Why = Problem::NameNotShowable;
      return result;
    }
  }
  result.Path = QString::fromUtf8(resolved.data(), static_cast<qsizetype>(resolved.size()));
  return result;
}

// The sentences start in lower case because StagedRowUrls puts them after the name and a colon.
QString StagedEntry::Reason(Problem Why) {
  switch (Why) {
    case Problem::None: return QString();
    case Problem::NoFileName: return Tr("its stored name leaves no file name to extract to.");
    case Problem::NotExtracted: return Tr("it was not extracted.");
    case Problem::LeadsOutside: return Tr("it is a link that leads outside the archive's own files.");
    case Problem::NotAFile: return Tr("it is neither a file nor a folder.");
    case Problem::NameNotShowable:
      return Tr("its stored name is not text that can be given to the desktop as a file name. Extract it instead.");
    case Problem::PlaceUnknown: return Tr("the RAR library in use cannot tell where it extracts it.");
  }
  return QString();
}
