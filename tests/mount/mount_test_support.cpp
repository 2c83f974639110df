/*
 * Runs the mount program as a child process and tracks it from fork to exit, so that tests can
 * read through a real mount. Start-up is detected by polling the kernel's mount table and the
 * child's state together, since the program may either mount or end early. Input, log and index
 * cache sit beside the mount point under its name plus a suffix, because a mount would hide
 * anything inside the folder. Unmounting is what makes a foreground program end, so it comes
 * before the wait for the exit code. Other helpers run the command-line extractor for the expected
 * bytes.
 */
#include "mount_test_support.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace mounttest {
namespace {

using Clock = std::chrono::steady_clock;
// Applies to each wait separately: start-up and exit may each take this long.
constexpr auto kPatience = std::chrono::seconds(30);

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':'))
    if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// Gives the exit code, 127 when the program could not be started, or -1 when a signal ended it.
int runQuietly(const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when exec fails. _exit skips the exit handlers and stream buffers copied from
    // the test process, which would otherwise run or be flushed twice.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The kernel writes spaces and similar characters in mount paths as a backslash and three octal
// digits: "\040" is octal 40, or 32, a space. A backslash with fewer than three characters after
// it is copied as it stands.
std::string unescapeMountInfo(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      out += char(std::stoi(field.substr(i + 1, 3), nullptr, 8));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

}  // namespace

std::string whyMountingIsUnavailable() {
  if (access("/dev/fuse", R_OK | W_OK) != 0) return "/dev/fuse is missing or not usable here";
  if (!onPath("fusermount3")) return "fusermount3 is not installed (Debian package fuse3)";
  return {};
}

bool isMounted(const std::filesystem::path& path) {
  std::ifstream info("/proc/self/mountinfo");
  std::string line;
  // The comparison is on text, so the path is first made absolute and freed of "." and ".." parts,
  // as the kernel lists it.
  const std::string wanted = std::filesystem::absolute(path).lexically_normal().string();
  while (std::getline(info, line)) {
    std::istringstream fields(line);
    std::string id, parent, device, root, point;
    // The mount point is the fifth field of a mountinfo line; the rest is not needed.
    fields >> id >> parent >> device >> root >> point;
    if (unescapeMountInfo(point) == wanted) return true;
  }
  return false;
}

void forceUnmount(const std::filesystem::path& path) {
  if (!isMounted(path)) return;
  runQuietly({"fusermount3", "-u", path.string()});
  // The lazy form detaches the folder at once even if files in it are still open, which makes the
  // plain unmount fail.
  if (isMounted(path)) runQuietly({"fusermount3", "-uz", path.string()});
}

ForegroundMount::ForegroundMount(const std::string& archive, const std::filesystem::path& mountPoint,
                                 const std::vector<std::string>& options, const std::string& input)
    : mountPoint_(mountPoint), logFile_(mountPoint.string() + ".log") {
  const std::filesystem::path inputFile = mountPoint.string() + ".input";
  std::ofstream(inputFile, std::ios::binary) << input;
  std::vector<std::string> args = {QUILLFEN_MOUNT_PATH, "-f"};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(archive);
  args.push_back(mountPoint.string());
  pid_ = fork();
  if (pid_ == 0) {
    const int in = open(inputFile.c_str(), O_RDONLY);
    // Truncating means the log holds only this run, even when the same mount point is used again.
    const int err = open(logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(err, 2);
    // Each mount point keeps its own index cache beside it: mounting it
    // again uses what the first mount kept, and no test sees another's.
    setenv("XDG_CACHE_HOME", cacheHome(mountPoint).c_str(), 1);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  const auto deadline = Clock::now() + kPatience;
  // If neither outcome comes before the deadline, both flags stay false and the destructor ends
  // the child.
  while (Clock::now() < deadline) {
    if (isMounted(mountPoint_)) {
      mounted_ = true;
      return;
    }
    int status = 0;
    // A child can be reaped only once, so exited_ must be set here to keep later calls from
    // waiting on or killing this pid.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      exited_ = true;
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

int ForegroundMount::waitForExit() {
  const auto deadline = Clock::now() + kPatience;
  while (!exited_ && Clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      exited_ = true;
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Out of time: the child is killed and reaped, and -1 stands in for its exit code.
  if (!exited_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    exited_ = true;
    exitCode_ = -1;
  }
  return exitCode_;
}

int ForegroundMount::unmount() {
  if (pid_ <= 0) return -1;
  if (mounted_) runQuietly({"fusermount3", "-u", mountPoint_.string()});
  const int code = waitForExit();
  // A killed program can leave its mount behind, so the table is checked again after the exit.
  // Calling unmount() twice is harmless: the second call returns the stored code.
  forceUnmount(mountPoint_);
  mounted_ = false;
  return code;
}

ForegroundMount::~ForegroundMount() {
  if (pid_ > 0 && !exited_) unmount();
  forceUnmount(mountPoint_);
}

std::string ForegroundMount::log() const {
  std::ifstream in(logFile_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string cacheHome(const std::filesystem::path& mountPoint) { return mountPoint.string() + ".cache"; }

void extract(const std::string& archive, const std::filesystem::path& dir, const std::string& password,
             bool refusalsExpected) {
  std::vector<std::string> args = {"x", "--overwrite=always", "-o", dir.string()};
  if (!password.empty()) args.push_back("--password-stdin");
  args.push_back(archive);
  // The password goes through standard input, ended by a newline, and never appears among the
  // arguments.
  const auto r = clitest::runProgram(QUILLFEN_CLI_PATH, args, password.empty() ? "" : password + "\n");
  if (!refusalsExpected) {
    EXPECT_EQ(r.exitCode, 0) << r.err;
  }
}

std::string extractEntry(const std::string& archive, const std::string& entry, const std::string& password) {
  std::vector<std::string> args = {"x", "-O"};
  if (!password.empty()) args.push_back("--password-stdin");
  args.push_back(archive);
  args.push_back(entry);
  const auto r = clitest::runProgram(QUILLFEN_CLI_PATH, args, password.empty() ? "" : password + "\n");
  return r.exitCode == 0 ? r.out : "<failed>";
}

// Makes a single pread, so the result shrinks to what that returns: 100 bytes asked for at offset
// 10 of a 12-byte file give 2, and an offset past the end gives an empty string. Failures come
// back as marker text, which then shows up in the failed comparison.
std::string readAt(const std::filesystem::path& file, uint64_t offset, size_t size) {
  const int fd = open(file.c_str(), O_RDONLY);
  if (fd < 0) return "<open failed>";
  std::string out(size, '\0');
  const ssize_t n = pread(fd, out.data(), size, off_t(offset));
  close(fd);
  if (n < 0) return "<read failed>";
  out.resize(size_t(n));
  return out;
}

ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
  setenv(name, value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() { unsetenv(name_.c_str()); }

}  // namespace mounttest
