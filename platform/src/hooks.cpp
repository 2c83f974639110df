/*
 * Passes messages and open requests to the installed handler, or prints them to stderr when none
 * is set. Each handler lives in a function-local static, built on first use, so setting one works
 * even during static initialisation.
 */
#include "platform/hooks.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

MessageBoxHook& messageBoxHook() {
  static MessageBoxHook hook;
  return hook;
}

ShellOpenHook& shellOpenHook() {
  static ShellOpenHook hook;
  return hook;
}

}  // namespace

void setMessageBoxHook(MessageBoxHook hook) { messageBoxHook() = std::move(hook); }
void setShellOpenHook(ShellOpenHook hook) { shellOpenHook() = std::move(hook); }

void showMessageBox(const std::string& text, const std::string& caption) {
  if (messageBoxHook()) {
    messageBoxHook()(text, caption);
    return;
  }
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

bool shellOpen(const std::string& target) {
  if (shellOpenHook()) return shellOpenHook()(target);
  std::fprintf(stderr, "open: %s\n", target.c_str());
  // Nothing was opened, only printed.
  return false;
}

}  // namespace platform
