/*
 * Runs a program in a child process and collects its exit code and everything it writes, either
 * through files or in a scripted exchange on a pseudo-terminal. Both ways replace the forked child
 * through the same exec helper and reap it with the same deadline-bound wait, so a hanging program
 * ends as exit code -1 instead of blocking the tests. The file-based run keeps its three streams
 * in a temporary folder that lasts only for the call.
 */
#include "cli_test_support.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace clitest {
namespace {

using Clock = std::chrono::steady_clock;

// A failed execv ends the child with 127 through _exit, which skips the exit handlers and stdio
// buffers copied from the parent.
[[noreturn]] void execOrDie(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  _exit(127);
}

// Polls every 10 ms. Past the deadline the child is killed and then reaped, so no zombie stays;
// death by a signal also gives -1.
int waitWithTimeout(pid_t pid, Clock::time_point deadline) {
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    usleep(10000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillfen-cli-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Without owner rights on the folder, remove_all could not list or empty it. The error_code
  // overloads report failures without throwing from the destructor.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

int pipeWithText(const std::string& text) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  // Small texts only: the pipe's buffer holds them without a reader.
  if (write(fds[1], text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    throw std::runtime_error("pipe write failed");
  // With the write end closed, the reader gets end of file after the text.
  close(fds[1]);
  return fds[0];
}

RunResult runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                     const std::filesystem::path& workDir, int timeoutSeconds) {
  // Files take output of any length without a reader, so the parent can wait first and read
  // afterwards.
  TempDir io;
  const auto inPath = io.path() / "in", outPath = io.path() / "out", errPath = io.path() / "err";
  writeFile(inPath, input);
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open(inPath.c_str(), O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // Comes before execv, so a relative program path containing a slash resolves against workDir.
    if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(126);
    execOrDie(program, args);
  }
  RunResult result;
  result.exitCode = waitWithTimeout(pid, Clock::now() + std::chrono::seconds(timeoutSeconds));
  result.out = readFile(outPath);
  result.err = readFile(errPath);
  return result;
}

PtyResult runOnTerminal(const std::string& program, const std::vector<std::string>& args,
                        const std::vector<PtyStep>& steps, int timeoutSeconds) {
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid < 0) throw std::runtime_error("forkpty failed");
  if (pid == 0) execOrDie(program, args);

  PtyResult result;
  const auto deadline = Clock::now() + std::chrono::seconds(timeoutSeconds);
  size_t step = 0;
  // Screen text before this offset is used up. If a 10-character cue matches at 0, the next search
  // starts at 10, so a repeated prompt must really appear twice.
  size_t searchFrom = 0;
  // Reads what the program writes; types each reply once its cue has shown.
  for (;;) {
    if (step < steps.size()) {
      const size_t at = result.screen.find(steps[step].expect, searchFrom);
      if (at != std::string::npos) {
        // Give the program a moment to switch the terminal (echo) before typing.
        usleep(100000);
        const std::string& reply = steps[step].reply;
        if (write(master, reply.data(), reply.size()) != static_cast<ssize_t>(reply.size())) break;
        searchFrom = at + steps[step].expect.size();
        ++step;
        continue;
      }
    }
    if (Clock::now() > deadline) break;
    pollfd p{master, POLLIN, 0};
    // The 100 ms limit brings a silent program back to the deadline check.
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;  // the program has ended and closed the terminal
    result.screen.append(buffer, static_cast<size_t>(n));
  }
  result.stepsMet = step == steps.size();
  // The master stays open until the child is reaped, because closing it hangs up the terminal and
  // can end the program with SIGHUP.
  result.exitCode = waitWithTimeout(pid, deadline + std::chrono::seconds(5));
  close(master);
  return result;
}

}  // namespace clitest
