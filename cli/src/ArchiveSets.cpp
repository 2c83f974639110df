/*
 * Turns the paths given to an audit into archive sets, other files and missing paths.
 * gatherAuditInputs collects the candidate files, checks the first bytes of each and groups the
 * archives by folder, stem and naming scheme. volumeNameOf parses a file name into its place in a
 * set, and volumePath goes the other way to spell the name of an absent volume. The two must agree
 * on the numbering, since gaps are found with one and named with the other.
 */
#include "ArchiveSets.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <tuple>

namespace cli {
namespace {

namespace fs = std::filesystem;

std::string lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool allDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A RAR archive starts with its signature; a self-extracting one with an
// executable (the library finds the archive inside).
bool mayBeArchiveFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  char head[8] = {};
  const size_t got = std::fread(head, 1, sizeof head, file);
  std::fclose(file);
  const std::string start(head, got);
  // The six bytes tested are common to the older and the newer RAR format, which differ only after
  // them.
  return start.rfind("Rar!\x1a\x07", 0) == 0 || start.rfind("RE~^", 0) == 0 || start.rfind("MZ", 0) == 0 ||
         start.rfind("\x7f" "ELF", 0) == 0;
}

std::string folderOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? std::string() : parent.string();
}

std::string join(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : (fs::path(folder) / name).string();
}

// The key that the volumes of one set share.
std::tuple<std::string, std::string, bool> setKey(const std::string& path, const VolumeName& volume) {
  // The stem compares without case, so "Photos.part1.rar" and "photos.PART2.rar" fall together,
  // while newNaming keeps "photos.rar" apart from "photos.part1.rar".
  return {folderOf(path), lower(volume.stem), volume.newNaming};
}

}  // namespace

std::optional<VolumeName> volumeNameOf(const std::string& fileName) {
  const size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || dot == 0) return std::nullopt;
  const std::string extension = fileName.substr(dot);
  const std::string ext = lower(extension);
  VolumeName volume;
  volume.extension = extension;
  if (ext == ".rar" || ext == ".cbr" || ext == ".exe") {
    const std::string before = fileName.substr(0, dot);
    const size_t partDot = before.rfind('.');
    // The ".part" test comes first because it proves that partDot + 5 lies within the string. For
    // "photos.part03.rar", before has 13 characters and partDot is 6, which gives 2 digits and
    // volume 3. "a.part.rar" has no digits and falls through to volume 0 of the stem "a.part". The
    // limit of six digits keeps the number within unsigned.
    if (partDot != std::string::npos && lower(before.substr(partDot, 5)) == ".part" &&
        allDigits(before.substr(partDot + 5)) && before.size() - partDot - 5 <= 6) {
      volume.stem = before.substr(0, partDot);
      volume.newNaming = true;
      volume.digits = before.size() - partDot - 5;
      volume.number = unsigned(std::stoul(before.substr(partDot + 5)));
      return volume;
    }
    volume.stem = before;
    volume.number = 0;
    return volume;
  }
  // The older naming's later volumes: .r00 .. .r99, then .s00 ...
  if (ext.size() == 4 && ext[1] >= 'r' && ext[1] <= 'z' && allDigits(ext.substr(2))) {
    volume.stem = fileName.substr(0, dot);
    // ".r00" gives 1, ".s00" gives 101 and ".z99" gives 900, as volume 0 is the ".rar" itself.
    volume.number = unsigned(ext[1] - 'r') * 100 + unsigned(std::stoul(ext.substr(2))) + 1;
    return volume;
  }
  return std::nullopt;
}

std::string volumePath(const std::string& folder, const VolumeName& like, unsigned number) {
  std::string name = like.stem;
  if (like.newNaming) {
    std::string digits = std::to_string(number);
    if (digits.size() < like.digits) digits.insert(0, like.digits - digits.size(), '0');
    // Only the first volume of a self-extracting set is an executable, so "a.part1.exe" leads to
    // "a.part2.rar".
    name += ".part" + digits + (lower(like.extension) == ".exe" ? std::string(".rar") : like.extension);
  } else {
    // In the case of the extension met: "A.R00" beside "A.RAR".
    const bool upper = like.extension.size() > 1 && std::isupper(static_cast<unsigned char>(like.extension[1])) != 0;
    if (number == 0) return join(folder, name + (upper ? ".RAR" : ".rar"));
    char buffer[8];
    // Undoes the sum in volumeNameOf: 101 gives letter 's' and number 00, hence ".s00".
    std::snprintf(buffer, sizeof buffer, ".%c%02u", char((upper ? 'R' : 'r') + (number - 1) / 100), (number - 1) % 100);
    name += buffer;
  }
  return join(folder, name);
}

AuditInputs gatherAuditInputs(const std::vector<std::string>& paths, bool recursive) {
  AuditInputs inputs;
  std::set<std::string> files;  // every file to look at, once
  std::set<std::string> listedFolders;
  auto addFolder = [&](const std::string& folder, bool all) {
    std::error_code error;
    if (!listedFolders.insert(folder + (all ? "/**" : "/*")).second) return;
    auto take = [&](const fs::directory_entry& entry) {
      std::error_code typeError;
      if (entry.is_regular_file(typeError)) files.insert(entry.path().string());
    };
    if (all) {
      // Errors go to the error code instead of being thrown; a walk that fails ends there and
      // keeps the files found so far.
      for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
           !error && it != end; it.increment(error))
        take(*it);
    } else {
      for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
           !error && it != end; it.increment(error))
        take(*it);
    }
  };
  for (const std::string& path : paths) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status)) {
      inputs.missing.push_back(path);
    } else if (fs::is_directory(status)) {
      addFolder(path, recursive);
    } else {
      files.insert(path);
      // The other volumes of a set given by one of them.
      const auto volume = volumeNameOf(fs::path(path).filename().string());
      if (!volume) continue;
      const std::string folder = folderOf(path);
      // An empty folder is listed as ".", but the names are joined to the empty folder, so their
      // keys match that of the path as given.
      for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
           it.increment(error)) {
        const auto other = volumeNameOf(it->path().filename().string());
        std::error_code typeError;
        if (other && setKey(path, *volume) == setKey(join(folder, it->path().filename().string()), *other) &&
            it->is_regular_file(typeError))
          files.insert(join(folder, it->path().filename().string()));
      }
    }
  }
  // One spelling per file ("./a.rar" and "a.rar" are one file).
  std::set<std::string> unique;
  for (const std::string& file : files) unique.insert(fs::path(file).lexically_normal().string());

  std::map<std::tuple<std::string, std::string, bool>, std::map<unsigned, std::string>> groups;
  std::vector<std::pair<std::string, std::tuple<std::string, std::string, bool>>> order;
  for (const std::string& file : unique) {
    if (!mayBeArchiveFile(file)) {
      inputs.others.push_back(file);
      continue;
    }
    const auto volume = volumeNameOf(fs::path(file).filename().string());
    if (!volume) {
      inputs.sets.push_back({{file}, {}});
      continue;
    }
    const auto key = setKey(file, *volume);
    // A key enters the order once, with its first file. The inner map then sorts by volume number,
    // which path order would not do for "a.part10.rar" and "a.part2.rar".
    if (groups[key].empty()) order.emplace_back(file, key);
    groups[key][volume->number] = file;
  }
  for (const auto& [first, key] : order) {
    const auto& members = groups[key];
    ArchiveSet set;
    const auto firstVolume = volumeNameOf(fs::path(members.begin()->second).filename().string());
    unsigned expected = firstVolume->newNaming ? 1 : 0;
    for (const auto& [number, file] : members) {
      // With volumes 1 and 4 at hand, 2 and 3 become gaps. The cap keeps one name with a huge
      // number, such as "a.part999999.rar", from filling the list. Volumes after the last one at
      // hand cannot be noticed here.
      for (; expected < number && set.gaps.size() < 1000; ++expected)
        set.gaps.push_back(volumePath(folderOf(file), *firstVolume, expected));
      set.volumes.push_back(file);
      expected = number + 1;
    }
    inputs.sets.push_back(std::move(set));
  }
  // Every set holds at least one volume, so front() is valid.
  std::sort(inputs.sets.begin(), inputs.sets.end(),
            [](const ArchiveSet& a, const ArchiveSet& b) { return a.volumes.front() < b.volumes.front(); });
  return inputs;
}

}  // namespace cli
