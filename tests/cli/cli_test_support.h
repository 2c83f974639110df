// Helpers for the quillfen-cli tests: temporary folders, running the program
// with pipes or on a pseudo-terminal, and feeding text through a pipe.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace clitest {

// A fresh folder, removed with everything in it at the end of the scope.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& content);

// The read end of a pipe that holds `text` and then ends. The caller closes it.
int pipeWithText(const std::string& text);

struct RunResult {
  int exitCode = -1;  // -1: killed by a signal or timed out
  std::string out;
  std::string err;
};

// Runs program with args (argv[0] is added), standard input from `input`,
// in the folder `workDir` (empty: the current one). Killed after timeoutSeconds.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& input = {},
                     const std::filesystem::path& workDir = {}, int timeoutSeconds = 60);

// One step of a terminal conversation: wait until the screen shows `expect`,
// then type `reply`.
struct PtyStep {
  std::string expect;
  std::string reply;
};

struct PtyResult {
  int exitCode = -1;
  std::string screen;  // everything the program wrote to the terminal, echo included
  bool stepsMet = false;
};

// Runs program on a new pseudo-terminal (standard input, output and error)
// and plays the conversation.
PtyResult runOnTerminal(const std::string& program, const std::vector<std::string>& args,
                        const std::vector<PtyStep>& steps, int timeoutSeconds = 20);

}  // namespace clitest
