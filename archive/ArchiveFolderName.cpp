/*
 * Derives a folder name from an archive's path by working on the text alone, then claims it on
 * disk by trying mkdir under numbered names until one succeeds.
 */
#include "ArchiveFolderName.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>

namespace {

std::string Lower(std::string Text) {
  for (char& c : Text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Text;
}

bool AllDigits(const std::string& Text) {
  if (Text.empty()) return false;
  for (char c : Text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Strips ".ext" from the end of Name when Test accepts the lower-case ext.
template <typename Test>
bool StripSuffix(std::string& Name, Test Accepts) {
  const size_t dot = Name.rfind('.');
  // A name that is only an extension stays whole: ".rar" gives ".rar", not an empty name.
  if (dot == std::string::npos || dot == 0) return false;
  if (!Accepts(Lower(Name.substr(dot + 1)))) return false;
  Name.resize(dot);
  return true;
}

}  // namespace

std::string FolderNameForArchive(const std::string& ArchivePath) {
  std::string name = ArchivePath;
  while (!name.empty() && name.back() == '/') name.pop_back();
  name = name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
  const bool known = StripSuffix(name, [](const std::string& ext) {
    return ext == "rar" || ext == "cbr" || ext == "exe" || (ext.size() == 3 && ext[0] == 'r' && AllDigits(ext.substr(1)));
  });
  // A volume suffix goes only after a known extension: "a.part02.rar" becomes "a.part02", then
  // "a", while "a.tar.gz" loses just ".gz".
  if (known)
    StripSuffix(name, [](const std::string& ext) { return ext.size() > 4 && ext.rfind("part", 0) == 0 && AllDigits(ext.substr(4)); });
  else
    StripSuffix(name, [](const std::string&) { return true; });
  // "..rar" is cut to ".", which would name the parent itself.
  if (name.empty() || name == "." || name == "..") return "extracted";
  return name;
}

std::string CreateUniqueFolder(const std::string& Parent, const std::string& Name) {
  std::string base = Parent.empty() ? std::string(".") : Parent;
  if (base.back() != '/') base += '/';
  for (int n = 1; n <= 10000; ++n) {
    const std::string path = base + (n == 1 ? Name : Name + " (" + std::to_string(n) + ")");
    // Only EEXIST moves on to the next number; an error such as a missing parent would recur for
    // each name.
    if (mkdir(path.c_str(), 0777) == 0) return path;
    if (errno != EEXIST) return {};
  }
  errno = EEXIST;
  return {};
}
