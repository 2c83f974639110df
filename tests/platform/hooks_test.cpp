/*
 * Checks the replaceable message box and shell-open hooks: null selects the default, which writes
 * to standard error, while an installed function receives the arguments and, for opening, decides
 * the result.
 */
#include "platform/hooks.h"

#include <gtest/gtest.h>

namespace {

TEST(Hooks, DefaultsWriteToStandardError) {
  platform::setMessageBoxHook(nullptr);
  platform::setShellOpenHook(nullptr);
  ::testing::internal::CaptureStderr();
  platform::showMessageBox("text", "caption");
  const bool opened = platform::shellOpen("/tmp");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(opened);
  EXPECT_NE(err.find("caption: text"), std::string::npos);
  EXPECT_NE(err.find("/tmp"), std::string::npos);
}

TEST(Hooks, InstalledHooksReceiveTheCalls) {
  std::string seen;
  platform::setMessageBoxHook([&](const std::string& text, const std::string& caption) { seen = caption + "|" + text; });
  platform::setShellOpenHook([&](const std::string& target) { return target == "https://example.org/"; });
  platform::showMessageBox("hello", "error");
  EXPECT_EQ(seen, "error|hello");
  EXPECT_TRUE(platform::shellOpen("https://example.org/"));
  EXPECT_FALSE(platform::shellOpen("elsewhere"));
  // The installed hook refers to the local variable seen, so it must be removed before this
  // function returns.
  platform::setMessageBoxHook(nullptr);
  platform::setShellOpenHook(nullptr);
}

}  // namespace
