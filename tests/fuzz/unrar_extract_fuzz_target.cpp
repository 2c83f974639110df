// Fuzz target for what users do with an archive: opens the input, answers
// password requests from a short list, and extracts every entry into a
// scratch folder. After each input it checks that nothing appeared outside
// that folder and that no link inside it leads out, then empties it. While
// the library works, every file or folder it opens must lie in that folder
// too (the input archive aside): a hard link or file copy whose source lies
// outside shows there, before anything is written.
// Decryption, the keyed checksums, file writing, folders and links all see
// hostile bytes here.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <string_view>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "MemoryCeiling.h"
#include "api/write_pipeline.h"
#include "fuzz_input_file.h"
#include "unrar.h"

namespace {

namespace fs = std::filesystem;

// Bounds on the work per input (see the listing target): entries, unpacked
// bytes, password answers, and empty progress reports, which the library
// sends every 50 ms while it derives a key (a derivation may take seconds).
constexpr int kMaxEntries = 256;
constexpr intptr_t kMaxOutput = 16 * 1024 * 1024;
constexpr int kMaxPasswordAnswers = 8;
constexpr int kMaxEmptyReports = 8;

// Passwords of the archives the seeds come from, and a wrong one.
constexpr const char* kPasswords[] = {"password", "test", "12345678", "TestPass", "password2", "wrong"};

struct Budget {
  intptr_t output = 0;
  int passwordAnswers = 0;
  int emptyReports = 0;
};

int callback(unsigned msg, intptr_t user, intptr_t p1, intptr_t p2) {
  auto* budget = reinterpret_cast<Budget*>(user);
  switch (msg) {
    case UCM_PROCESSDATA:
      budget->output += p2;
      if (p2 == 0 && ++budget->emptyReports > kMaxEmptyReports) return -1;
      return budget->output > kMaxOutput ? -1 : 0;
    case UCM_NEEDPASSWORD: {
      if (budget->passwordAnswers >= kMaxPasswordAnswers || p2 <= 0) return -1;
      const char* answer = kPasswords[budget->passwordAnswers++ % std::size(kPasswords)];
      std::snprintf(reinterpret_cast<char*>(p1), static_cast<size_t>(p2), "%s", answer);
      return 0;
    }
    default:  // no other volumes: the input is the whole archive
      return -1;
  }
}

// base/wall/dest: the archive is extracted into dest. Whatever escapes by a
// parent reference or a link lands in wall or base first, which hold
// nothing else, so an escape shows as a stray entry there.
struct Scratch {
  fs::path base, wall, dest;

  Scratch() {
    const fs::path shm = "/dev/shm";
    std::error_code ec;
    std::string pattern = ((fs::is_directory(shm, ec) ? shm : fs::temp_directory_path()) / "qf-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    base = fs::canonical(pattern);  // as the system names it, for the read check
    wall = base / "wall";
    dest = wall / "dest";
    fs::create_directories(dest);
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(base, ec);
  }
};

Scratch& scratch() {
  static Scratch s;
  return s;
}

[[noreturn]] void escaped(const std::string& what) {
  std::fprintf(stderr, "extraction escaped its folder: %s\n", what.c_str());
  std::abort();
}

// Only `only` may be in `folder`.
void expectAlone(const fs::path& folder, const fs::path& only) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path() != only) escaped(entry.path().string());
}

// Whether a link in the folder `at` (components below dest) with this target
// resolves below dest, judged by its text as the system would follow it.
bool staysInside(std::vector<std::string> at, const fs::path& target, const fs::path& root) {
  if (target.is_absolute()) {
    const auto rel = target.lexically_normal().lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
  }
  for (const fs::path& part : target) {
    if (part == "..") {
      if (at.empty()) return false;
      at.pop_back();
    } else if (!part.empty() && part != ".") {
      at.push_back(part.string());
    }
  }
  return true;
}

// One folder of the walk below: the names it held when it was entered, the
// next one to look at, and its own name in its parent.
struct Level {
  std::vector<std::string> names;
  size_t next = 0;
  std::string name;
};

std::vector<std::string> namesIn(int folderFd) {
  std::vector<std::string> names;
  const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
  if (!dir) {
    if (listFd >= 0) ::close(listFd);
    return names;
  }
  while (const dirent* d = ::readdir(dir))
    if (std::strcmp(d->d_name, ".") != 0 && std::strcmp(d->d_name, "..") != 0) names.emplace_back(d->d_name);
  ::closedir(dir);
  return names;
}

// Walks everything below dest and empties it: every link must lead to a
// place below dest, and no failed or stopped entry may have left its
// temporary file behind. The walk holds one folder open at a time, goes
// back up through "..", and keeps no path, so a tree of any depth (10,000
// nested folders are a few bytes of input) is walked in bounded memory,
// descriptors and stack, in time bounded by its size.
void checkAndEmpty(const fs::path& dest) {
  const fs::path root = dest.lexically_normal();
  // The library's temporary names carry its process id; an entry's stored
  // name would have to guess it.
  static const std::string temporaryPrefix = ".qf-" + std::to_string(::getpid()) + "-";
  int current = ::open(dest.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (current < 0) std::abort();
  std::vector<Level> levels;
  levels.push_back({namesIn(current), 0, {}});
  std::vector<std::string> at;  // the components of the current folder below dest
  while (!levels.empty()) {
    Level& level = levels.back();
    if (level.next == level.names.size()) {
      // Done with this folder: back to its parent, and remove it there.
      const std::string name = level.name;
      levels.pop_back();
      if (levels.empty()) break;
      const int parent = ::openat(current, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ::close(current);
      if (parent < 0) std::abort();
      current = parent;
      at.pop_back();
      ::unlinkat(current, name.c_str(), AT_REMOVEDIR);
      continue;
    }
    const std::string name = level.names[level.next++];
    if (name.rfind(temporaryPrefix, 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) {
      std::fprintf(stderr, "temporary file left behind: %s\n", name.c_str());
      std::abort();
    }
    struct stat st {};
    if (::fstatat(current, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      const int child = ::openat(current, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (child < 0) continue;
      ::close(current);
      current = child;
      at.push_back(name);
      levels.push_back({namesIn(current), 0, name});
      continue;
    }
    if (S_ISLNK(st.st_mode)) {
      std::string target(static_cast<size_t>(st.st_size) + 1, '\0');
      const ssize_t n = ::readlinkat(current, name.c_str(), target.data(), target.size());
      if (n >= 0) {
        target.resize(static_cast<size_t>(n));
        if (!staysInside(at, target, root)) escaped(name + " -> " + target);
      }
    }
    ::unlinkat(current, name.c_str(), 0);
  }
  ::close(current);
}

// Set while the library runs: every descriptor it opens must resolve to
// this folder or below it.
std::string g_readRoot;

void checkOpened(int fd) {
  if (fd < 0 || g_readRoot.empty()) return;
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char where[4096];
  const ssize_t n = ::readlink(link, where, sizeof where - 1);
  if (n < 0) return;
  const std::string_view path(where, static_cast<size_t>(n));
  if (path.starts_with("/memfd:")) return;  // the input archive
  if (path == g_readRoot || (path.starts_with(g_readRoot) && path[g_readRoot.size()] == '/')) return;
  escaped("opened outside the destination: " + std::string(path));
}

template <typename Fn>
Fn realFunction(const char* name) {
  return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// The library opens files and folders through these; the checks above
// look at what each call opened.
extern "C" int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  static const auto real = realFunction<int (*)(const char*, int, ...)>("open");
  const int fd = real(path, flags, mode);
  checkOpened(fd);
  return fd;
}

extern "C" int openat(int dirfd, const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  static const auto real = realFunction<int (*)(int, const char*, int, ...)>("openat");
  const int fd = real(dirfd, path, flags, mode);
  checkOpened(fd);
  return fd;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Everything on this thread: a finding replays the same way every time.
  unrar::setWorkerThreadAllowed(false);
  const Scratch& s = scratch();
  std::string path = fuzzing::inputPath(data, size);
  std::string destPath = s.dest.string() + "/";
  Budget budget;
  RAROpenArchiveDataEx request{};
  request.ArcName = path.data();
  request.OpenMode = RAR_OM_EXTRACT;
  request.Callback = callback;
  request.UserData = reinterpret_cast<intptr_t>(&budget);
  // The ceiling the front ends set: a header that asks for a larger window
  // is refused, as it would be there.
  request.MaxMemoryMiB = kDefaultMaxMemoryMiB;
  g_readRoot = s.dest.string();
  if (RARHANDLE h = RAROpenArchiveEx(&request)) {
    auto header = std::make_unique<RARHeaderDataEx>();
    for (int i = 0; i < kMaxEntries && RARReadHeaderEx(h, header.get()) == ERAR_SUCCESS; ++i)
      RARProcessFile(h, RAR_EXTRACT, destPath.data(), nullptr);
    RARCloseArchive(h);
  }
  g_readRoot.clear();
  expectAlone(s.base, s.wall);
  expectAlone(s.wall, s.dest);
  checkAndEmpty(s.dest);
  return 0;
}
