// `quillfen [ARCHIVE]`, --help and --version: what each command line asks for.
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace {

using Action = CommandLine::Action;

// Each row is parsed on its own and checked for the action, the archive and whether a problem text
// is present.
TEST(CommandLineTest, WhatEachLineAsksFor) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::string archive;
  };
  // A lone "-" is an archive name, and so is a dashed word after "--". Help wins even when an
  // archive came first, and that archive stays recorded. With two archives the line is refused and
  // the first one is kept.
  const Case cases[] = {
      {{}, Action::OpenWindow, ""},
      {{"set.part1.rar"}, Action::OpenWindow, "set.part1.rar"},
      {{"--", "-odd name.rar"}, Action::OpenWindow, "-odd name.rar"},
      {{"-"}, Action::OpenWindow, "-"},
      {{"--help"}, Action::ShowHelp, ""},
      {{"a.rar", "-h"}, Action::ShowHelp, "a.rar"},
      {{"--version"}, Action::ShowVersion, ""},
      {{"-V"}, Action::ShowVersion, ""},
      {{"--frobnicate"}, Action::Refuse, ""},
      {{"a.rar", "b.rar"}, Action::Refuse, "a.rar"},
  };
  for (const Case& c : cases) {
    const CommandLine line = CommandLine::Parse(c.arguments);
    EXPECT_EQ(line.action, c.action) << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.archive, c.archive) << testing::PrintToString(c.arguments);
    // The problem text is filled exactly when the line is refused.
    EXPECT_EQ(line.problem.empty(), c.action != Action::Refuse) << testing::PrintToString(c.arguments);
  }
}

TEST(CommandLineTest, FileManagerActionsNeedOneArchive) {
  using File = CommandLine::FileAction;
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    File fileAction;
    std::string archive;
  };
  // The action may stand before or after the archive. When two actions are given, the first stays
  // in fileAction although the line is refused.
  const Case cases[] = {
      {{"--extract-here", "a.rar"}, Action::OpenWindow, File::ExtractHere, "a.rar"},
      {{"a.rar", "--extract-to-folder"}, Action::OpenWindow, File::ExtractToFolder, "a.rar"},
      {{"--test", "--", "-odd.rar"}, Action::OpenWindow, File::Test, "-odd.rar"},
      {{"--test"}, Action::Refuse, File::Test, ""},
      {{"--test", "--extract-here", "a.rar"}, Action::Refuse, File::Test, ""},
      {{"--test", "a.rar", "b.rar"}, Action::Refuse, File::Test, "a.rar"},
  };
  for (const Case& c : cases) {
    const CommandLine line = CommandLine::Parse(c.arguments);
    EXPECT_EQ(line.action, c.action) << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.fileAction, c.fileAction) << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.archive, c.archive) << testing::PrintToString(c.arguments);
  }
}

TEST(CommandLineTest, HelpAndVersionAreAnsweredBeforeTheToolkitStarts) {
  // As in main, the first element is the program name and counts towards the number passed, so one
  // argument makes 2.
  const char* help[] = {"quillfen", "--help"};
  // After "--" the word "--help" is an archive name, so no terminal answer is due.
  const char* afterEnd[] = {"quillfen", "--", "--help"};
  const char* archive[] = {"quillfen", "a.rar"};
  EXPECT_TRUE(AsksForTerminalAnswer(2, const_cast<char**>(help)));
  EXPECT_FALSE(AsksForTerminalAnswer(3, const_cast<char**>(afterEnd)));
  EXPECT_FALSE(AsksForTerminalAnswer(2, const_cast<char**>(archive)));
}

}  // namespace
