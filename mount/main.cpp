// quillfen-mount: mounts a RAR archive, or a volume set, as a read-only folder.
#include <sys/stat.h>
#include <unistd.h>

#include <string.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuseSession.h"
#include "MountLog.h"
#include "MountOptions.h"
#include "MountSetup.h"
#include "RAR.h"

int main(int argc, char** argv) {
  using namespace mount;
  const MountParseResult parsed = parseMountCommandLine(std::vector<std::string>(argv, argv + argc));
  if (!parsed.options) {
    logLine(parsed.error + "\nTry 'quillfen-mount --help'.");
    return kExitUsage;
  }
  const MountOptions& options = *parsed.options;
  if (options.help) {
    std::fputs(mountHelpText().c_str(), stdout);
    return kExitOk;
  }
  if (options.version) {
    std::fputs(mountVersionText().c_str(), stdout);
    return kExitOk;
  }
  // Made absolute now: a detached mount changes to the root folder.
  char resolved[PATH_MAX];
  struct stat facts {};
  if (realpath(options.mountPoint.c_str(), resolved) == nullptr || stat(resolved, &facts) != 0 || !S_ISDIR(facts.st_mode)) {
    logLine("the mount point " + options.mountPoint + " is not a folder");
    return kExitFailed;
  }
  const std::string mountPoint = resolved;

  TRAR library;
  ArchiveSet set;
  ArchiveIndex index;
  int code = prepareMount(options, library, set, index);
  if (code == kExitOk) {
    MountContext context(index, set);
    context.owner = getuid();
    context.group = getgid();
    code = serveMount(context, mountPoint, set.firstVolume, options.foreground);
  }
  // The password goes with the mount.
  explicit_bzero(set.password.data(), set.password.size());
  return code;
}
