// The command line of quillfen-mount: options, the archive and the folder to
// mount it on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mount {

struct MountOptions {
  bool help = false;
  bool version = false;
  bool foreground = false;          // -f: stay attached; Ctrl+C unmounts
  bool passwordFromStdin = false;   // --password-stdin
  uint32_t maxMemoryMiB = 0;        // --max-memory; 0: not given, the desktop default
  std::string archive;              // any volume of the set
  std::string mountPoint;
};

struct MountParseResult {
  std::optional<MountOptions> options;  // set when the command line is valid
  std::string error;                    // why it is not
};

// args[0] is the program name and is ignored.
MountParseResult parseMountCommandLine(const std::vector<std::string>& args);

std::string mountHelpText();
std::string mountVersionText();

}  // namespace mount
