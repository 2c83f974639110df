#include "FuseSession.h"

#include <pthread.h>
#include <signal.h>

#include <memory>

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

// Holds back Ctrl+C, SIGTERM and SIGHUP from the moment the mount appears
// until the handlers that unmount cleanly are in place: a signal in that
// gap would otherwise end the program at once and leave the mount behind.
// A signal held back is delivered when the guard ends.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t ending;
    sigemptyset(&ending);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, &previous_);
  }
  ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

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
  auto held = std::make_unique<EndingSignalsHeld>();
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
      // The handlers are in place: a signal held back ends the loop now.
      held.reset();
      // A signal that ends the loop (Ctrl+C) comes back as its number: a
      // clean end, like fusermount3 -u; errors are negative.
      if (fuse_loop_mt(session, 0) < 0) code = kExitFailed;
      fuse_remove_signal_handlers(se);
    }
  }
  fuse_unmount(session);
  fuse_destroy(session);
  return code;  // (a signal still held back is delivered now, after the unmount)
}

}  // namespace mount
