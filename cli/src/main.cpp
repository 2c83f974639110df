// quillfen-cli: lists, tests and extracts RAR archives from the terminal.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Audit.h"
#include "CommandLine.h"
#include "Convert.h"
#include "Outcome.h"
#include "Session.h"
#include "Terminal.h"

// Parsing yields either options or an error text, so a bad command line ends here with the usage
// exit code. Help and version print to standard output and return before any terminal check.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  const cli::ParseResult parsed = cli::parseCommandLine(args);
  if (!parsed.options) {
    cli::writeError("quillfen-cli: " + parsed.error + "\nTry 'quillfen-cli --help'.\n");
    return cli::kExitUsage;
  }
  if (parsed.options->command == cli::Command::Help) {
    std::fputs(cli::helpText().c_str(), stdout);
    return cli::kExitOk;
  }
  if (parsed.options->command == cli::Command::Version) {
    std::fputs(cli::versionText().c_str(), stdout);
    return cli::kExitOk;
  }
  cli::Environment env;
  env.inputIsTerminal = cli::isTerminal(STDIN_FILENO);
  env.errorIsTerminal = cli::isTerminal(STDERR_FILENO);
  env.outIsTerminal = cli::isTerminal(STDOUT_FILENO);
  // Audit and Convert each run as an object of their own; whatever other command was parsed goes
  // to the Session below.
  if (parsed.options->command == cli::Command::Audit) return cli::Audit(*parsed.options, env).run();
  if (parsed.options->command == cli::Command::Convert) return cli::Convert(*parsed.options, env).run();
  cli::Session session(*parsed.options, env);
  const int code = session.run();
  // Needs the exit code, so it follows run; the process still returns run's result.
  session.rememberPassword(code);
  return code;
}
