// The component's two calls on the desktop: a plain message box and the
// shell's "open". The app installs Qt implementations; without them both
// write to standard error.
#pragma once

#include <functional>
#include <string>

namespace platform {

// text, caption (UTF-8).
using MessageBoxHook = std::function<void(const std::string& text, const std::string& caption)>;
// target: a folder path or a web address (UTF-8). Returns whether it worked.
using ShellOpenHook = std::function<bool(const std::string& target)>;

void setMessageBoxHook(MessageBoxHook hook);
void setShellOpenHook(ShellOpenHook hook);

void showMessageBox(const std::string& text, const std::string& caption);
bool shellOpen(const std::string& target);

}  // namespace platform
