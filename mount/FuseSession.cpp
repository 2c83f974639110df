#include "FuseSession.h"

#include "MountLog.h"
#include "MountSetup.h"

namespace mount {
namespace {

// An option value for "-o": commas and backslashes escaped.
std::string optionValue(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ',' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

int serveMount(MountContext& context, const std::string& mountPoint, const std::string& archiveName, bool foreground) {
  fuse_args args = FUSE_ARGS_INIT(0, nullptr);
  const std::string options = "ro,default_permissions,subtype=quillfen,fsname=" + optionValue(archiveName);
  if (fuse_opt_add_arg(&args, "quillfen-mount") != 0 || fuse_opt_add_arg(&args, "-o") != 0 ||
      fuse_opt_add_arg(&args, options.c_str()) != 0) {
    fuse_opt_free_args(&args);
    logLine("out of memory");
    return kExitFailed;
  }
  const fuse_operations operations = mountOperations();
  fuse* session = fuse_new(&args, &operations, sizeof operations, &context);
  fuse_opt_free_args(&args);
  if (session == nullptr) {
    logLine("the file system cannot be set up");
    return kExitFailed;
  }
  if (fuse_mount(session, mountPoint.c_str()) != 0) {
    logLine("cannot mount on " + mountPoint + " (is /dev/fuse there, and may you mount on it?)");
    fuse_destroy(session);
    return kExitFailed;
  }
  int code = kExitOk;
  if (fuse_daemonize(foreground ? 1 : 0) != 0) {
    code = kExitFailed;
  } else {
    if (!foreground) logToSystemLog();
    fuse_session* se = fuse_get_session(session);
    if (fuse_set_signal_handlers(se) != 0) {
      code = kExitFailed;
    } else {
      // A signal that ends the loop (Ctrl+C) comes back as its number: a
      // clean end, like fusermount3 -u; errors are negative.
      if (fuse_loop_mt(session, 0) < 0) code = kExitFailed;
      fuse_remove_signal_handlers(se);
    }
  }
  fuse_unmount(session);
  fuse_destroy(session);
  return code;
}

}  // namespace mount
