// Mounting for tests: quillfen-mount run in the foreground in a child
// process, its standard error kept, and always unmounted at the end of the
// scope (lazily when a plain unmount fails), so a failing test never leaves
// a mount behind.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mounttest {

// Empty when mounting can be tried here, else why not (for GTEST_SKIP).
std::string whyMountingIsUnavailable();

// True when path is a mount point now.
bool isMounted(const std::filesystem::path& path);

class ForegroundMount {
 public:
  // Starts quillfen-mount -f ARGS... ARCHIVE MOUNTPOINT with `input` on its
  // standard input; waits (at most 30 s) until the folder is mounted or
  // the program has ended.
  ForegroundMount(const std::string& archive, const std::filesystem::path& mountPoint,
                  const std::vector<std::string>& options = {}, const std::string& input = {});
  ~ForegroundMount();
  ForegroundMount(const ForegroundMount&) = delete;
  ForegroundMount& operator=(const ForegroundMount&) = delete;

  bool mounted() const { return mounted_; }
  // Unmounts and waits for the program; its exit code (-1: killed).
  int unmount();
  // What the program wrote to standard error so far.
  std::string log() const;
  pid_t pid() const { return pid_; }
  // Waits (at most 30 s) for the program to end; its exit code.
  int waitForExit();

 private:
  std::filesystem::path mountPoint_;
  std::filesystem::path logFile_;
  pid_t pid_ = -1;
  bool mounted_ = false;
  int exitCode_ = -1;
  bool exited_ = false;
};

// The cache folder (XDG_CACHE_HOME) of the mounts a ForegroundMount
// starts on this mount point.
std::string cacheHome(const std::filesystem::path& mountPoint);

// Unmounts path if it is mounted: fusermount3 -u, then a lazy unmount.
void forceUnmount(const std::filesystem::path& path);

// Extracts the archive with quillfen-cli into dir, a later entry replacing
// an earlier one of the same path. Refused entries fail the extraction
// (a test failure) unless expected.
void extract(const std::string& archive, const std::filesystem::path& dir, const std::string& password = {},
             bool refusalsExpected = false);
// One entry's bytes as quillfen-cli x -O writes them ("<failed>" when it fails).
std::string extractEntry(const std::string& archive, const std::string& entry, const std::string& password = {});

// Reads size bytes at offset of the file under the mount (a fresh open).
std::string readAt(const std::filesystem::path& file, uint64_t offset, size_t size);

// Sets an environment variable for the scope (the mounts started in it
// inherit it), and removes it again.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::string name_;
};

}  // namespace mounttest
