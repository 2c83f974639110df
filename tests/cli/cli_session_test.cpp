// Whole quillfen-cli sessions against the scriptable fake library: what is
// printed, which exit code follows which failure, and how passwords,
// volumes and existing files are asked for and answered.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <thread>

#include "Session.h"
#include "cli_test_support.h"
#include "fake_unrar_script.h"

namespace {

using clitest::readFile;
using clitest::TempDir;
using clitest::writeFile;

// Runs cli::Session inside the test process and compares its exit code and captured text with what
// a scripted library was told to do. A test fills script_->Headers with entries, each carrying the
// callbacks and result codes the library is to give back, then calls run() with command-line
// words. Afterwards script_ also holds what the session did: its answers to callbacks and its
// process requests. That script outlives a single run, so tests with several runs call Reset() or
// reassign Headers where a clean start matters, and leave it alone where the runs build on each
// other.
struct SessionRun {
  // Stays at -1 when run() gives up on words that do not parse, a value no test expects, so the
  // caller's own check fails as well.
  int exitCode = -1;
  std::string out;
};

// An entry that is read and processed without trouble as it stands; tests then change single
// fields to make it fail or ask for something. The content sets both sizes, so "data" gives 4 for
// packed and unpacked alike.
FakeHeader entry(const std::string& name, const std::string& content = "data") {
  FakeHeader h;
  h.FileName = name;
  // Widens each byte to one UTF-16 unit, which is right for ASCII names only. A UTF-8 name with
  // multi-byte characters would come out garbled here.
  h.FileNameW = std::u16string(name.begin(), name.end());
  h.UnpSize = h.PackSize = content.size();
  h.Content = content;
  // DOS date layout: years since 1980 from bit 25, month from bit 21, day from bit 16, hour from
  // bit 11. So 44 is 2024, and the minutes and seconds below bit 11 stay zero.
  h.FileTime = (44u << 25) | (1u << 21) | (2u << 16) | (3u << 11);  // 2024-01-02 03:00:00
  // One block holding the whole content. Tests put a request in front of it with insert() to be
  // asked before any data, or behind it with push_back() to be asked once data has come.
  h.OnProcess = {FakeCallback::Data(static_cast<intptr_t>(content.size()))};
  return h;
}

FakeHeader folder(const std::string& name) {
  FakeHeader h = entry(name, "");
  // The directory bit of DOS and Windows file attributes.
  h.FileAttr = 0x10;
  return h;
}

class CliSession : public ::testing::Test {
 protected:
  void SetUp() override {
    // run() hands the session this same path. The dynamic loader keeps one copy of a library per
    // process, so the script filled in here is the one the session meets.
    library_ = dlopen(FAKE_UNRAR_PATH, RTLD_NOW);
    ASSERT_NE(library_, nullptr) << dlerror();
    auto instance = reinterpret_cast<FakeUnrarScript* (*)()>(dlsym(library_, "FakeUnrarScriptInstance"));
    ASSERT_NE(instance, nullptr);
    script_ = instance();
    // dlclose() does not promise to unload the library, so the script may still hold what an
    // earlier test left in it.
    script_->Reset();
    archive_ = (dir_.path() / "a.rar").string();
    writeFile(archive_, "the fake library does not read it");
  }
  void TearDown() override {
    // Also runs when SetUp stopped at a failed dlopen, hence the null check. script_ points into
    // the library and must not be used after this.
    if (library_) dlclose(library_);
  }

  // Runs quillfen-cli with the words after the program name. Answers come
  // from `input` through a pipe, or from inputFd when one is given.
  SessionRun run(const std::vector<std::string>& words, const std::string& input = {}, int inputFd = -1,
                 bool terminal = false) {
    std::vector<std::string> args{"quillfen-cli"};
    args.insert(args.end(), words.begin(), words.end());
    const auto parsed = cli::parseCommandLine(args);
    EXPECT_TRUE(parsed.options) << parsed.error;
    // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is recorded
    // above and the return is made by hand before the empty options would be dereferenced.
    if (!parsed.options) return {};
    const int fd = inputFd >= 0 ? inputFd : clitest::pipeWithText(input);
    std::FILE* out = std::tmpfile();
    cli::Environment env;
    env.out = out;
    env.inputFd = fd;
    // Set by the caller and not worked out from the descriptor: a test that passes a terminal in
    // inputFd must pass true here too, or the session will treat it as input nobody can answer on.
    env.inputIsTerminal = terminal;
    env.libraryName = FAKE_UNRAR_PATH;
    SessionRun result;
    {
      // The inner scope destroys the session before its output is read back and before the stream
      // and descriptor it was given are closed.
      cli::Session session(*parsed.options, env);
      result.exitCode = session.run();
    }
    // Goes back to the start, and is also the positioning call that C requires between writing to
    // a stream and reading from it.
    std::rewind(out);
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0) result.out.append(buffer, n);
    std::fclose(out);
    // Closes only the pipe made here. A descriptor passed in stays the caller's: the terminal
    // tests go on using slave_ after the run.
    if (inputFd < 0) close(fd);
    return result;
  }

  // Picks the password replies out of all recorded answers, in the order given. They pile up over
  // the listing and the main pass, and over several runs, until the script is reset.
  std::vector<std::string> passwordsGiven() const {
    std::vector<std::string> given;
    for (const auto& a : script_->Answers)
      if (a.Message == UCM_NEEDPASSWORD) given.push_back(a.BufferText);
    return given;
  }

  TempDir dir_;
  std::string archive_;
  void* library_ = nullptr;
  FakeUnrarScript* script_ = nullptr;
};

TEST_F(CliSession, ListingShowsEntriesReadBeforeABrokenHeader) {
  script_->Headers = {entry("a.txt"), entry("b.txt")};
  script_->Headers[1].ReadResult = ERAR_BAD_DATA;
  const auto r = run({"l", "--json", archive_});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.out.find("\"FileNameW\": \"a.txt\""), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("b.txt"), std::string::npos) << "the record of a failed header read is not listed";

  script_->Reset();
  script_->Headers = {entry("a.txt"), entry("dir/b.txt")};
  const auto listed = run({"l", archive_});
  EXPECT_EQ(listed.exitCode, 0);
  EXPECT_NE(listed.out.find("2024-01-02 03:00:00 ....A"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find(" dir/b.txt\n"), std::string::npos);
  EXPECT_NE(listed.out.find("2 entries"), std::string::npos);
}

// A small archive that declares a huge dictionary must not take the
// machine's memory: every run sets a desktop ceiling unless told otherwise.
TEST_F(CliSession, MemoryCeilingIsSetOnEveryRun) {
  script_->Headers = {entry("a.txt")};
  EXPECT_EQ(run({"t", archive_}).exitCode, 0);
  // The default ceiling is 1 GiB, counted in MiB. The 8G below becomes 8 * 1024 = 8192.
  EXPECT_EQ(script_->OpenedMaxMemoryMiB, 1024u);
  EXPECT_EQ(run({"t", "--max-memory=8G", archive_}).exitCode, 0);
  EXPECT_EQ(script_->OpenedMaxMemoryMiB, 8192u);
}

TEST_F(CliSession, InformationIsTheTwentyLineReport) {
  script_->Headers = {entry("a.txt")};
  const auto r = run({"i", archive_});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 20) << r.out;
  // rfind() with position 0 can match only at the very start, so this checks how the report begins
  // without searching the rest.
  EXPECT_EQ(r.out.rfind("Archive: \n" + archive_ + "\n\nFiles and Folders: \t1\n", 0), 0u) << r.out;
  EXPECT_EQ(r.out.find('\r'), std::string::npos);

  script_->Reset();
  script_->OpenFails = true;
  const auto notArchive = run({"i", archive_});
  EXPECT_EQ(notArchive.exitCode, 2);
  EXPECT_EQ(notArchive.out, "") << "no report for an archive that could not be opened";
}

TEST_F(CliSession, TestReportsEachEntryAndGoesOnOrStops) {
  script_->Headers = {entry("a.txt"), entry("b.txt"), entry("c.txt")};
  auto r = run({"t", archive_});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "OK      a.txt\nOK      b.txt\nOK      c.txt\nAll OK: 3 entries tested\n");

  // The fake's process results also hit the listing's skips, so b.txt fails
  // through a volume that cannot be had, which only testing asks for.
  script_->Headers[1].OnProcess.push_back(FakeCallback::Volume(RAR_VOL_ASK, "a.part2.rar"));
  r = run({"t", archive_});
  EXPECT_EQ(r.exitCode, 4);
  EXPECT_EQ(r.out, "OK      a.txt\nFAILED  b.txt (cut short: volume a.part2.rar is missing)\nOK      c.txt\n"
                   "Test: 2 OK, 1 failed: b.txt\n");

  // No reset since the last run, so b.txt asks for the same volume again. The run now ends there:
  // c.txt gets no line and the tally drops from 2 OK to 1.
  r = run({"t", "--stop-on-error", archive_});
  EXPECT_EQ(r.exitCode, 4);
  EXPECT_EQ(r.out, "OK      a.txt\nFAILED  b.txt (cut short: volume a.part2.rar is missing)\n"
                   "Test: 1 OK, 1 failed: b.txt\n");
}

// Failures before an entry's first block of data (no progress for it yet):
// the line names the failing entry, not the one before it.
TEST_F(CliSession, FailureBeforeTheFirstBlockNamesItsOwnEntry) {
  const struct {
    const char* what;
    const char* command;
    int code;
    const char* cause;
    int exitCode;
  } cases[] = {
      {"broken stream start", "t", ERAR_BAD_DATA, "checksum error or damaged data", 2},
      {"unsupported method", "t", ERAR_UNKNOWN_FORMAT, "unsupported archive format or compression method (code 14)", 2},
      {"refused path or link", "x", ERAR_ECREATE, "refused or cannot be created: ", 5},
      {"write error on the first block", "x", ERAR_EWRITE, "write error on ", 5},
      {"disk full", "x", ERAR_EWRITE, "cannot write ", 5},
  };
  for (const auto& c : cases) {
    // Failing as the first entry and as the second matters: with an entry before it, a wrongly
    // attributed failure would show that entry's name; as the first, there is no earlier name to
    // fall back on.
    for (const size_t failing : {size_t{0}, size_t{1}}) {
      SCOPED_TRACE(testing::Message() << c.what << " in entry " << failing);
      script_->Reset();
      script_->Headers = {entry("a.txt"), entry("b.txt"), entry("c.txt")};
      FakeHeader& bad = script_->Headers[failing];
      // Removes the default data block, so the failure comes before any progress has been reported
      // for this entry.
      bad.OnProcess.clear();
      bad.ProcessResult = c.code;
      // The listing pass skips over every entry first and would otherwise meet ProcessResult
      // there. Success for skips keeps the failure for the test or extraction itself.
      bad.SkipResult = ERAR_SUCCESS;
      const bool diskFull = std::string(c.what) == "disk full";
      // Both write cases return ERAR_EWRITE; only errno tells a full disk from another write
      // error, and only the full disk stops the run.
      if (diskFull) bad.ProcessErrno = ENOSPC;
      // A new folder for each round: files left by an earlier one would count as existing and be
      // kept, as there is no terminal to ask on.
      TempDir outDir;
      const std::string out = outDir.path().string();
      const auto r = std::string(c.command) == "t" ? run({"t", archive_}) : run({"x", "-o", out, archive_});
      EXPECT_EQ(r.exitCode, c.exitCode);
      const std::string name = bad.FileName;
      // Matched without the closing bracket, because some causes go on with a path or a system
      // message.
      EXPECT_NE(r.out.find("FAILED  " + name + " (" + c.cause), std::string::npos) << r.out;
      // A full disk stops the run at its entry: those after it are not tried.
      for (size_t i = 0; i < script_->Headers.size(); ++i) {
        const std::string& other = script_->Headers[i].FileName;
        if (i == failing) continue;
        // With the disk full at b.txt (failing = 1), a.txt at index 0 is written and c.txt at
        // index 2 is not. Full at a.txt, nothing is. After other failures both remaining entries
        // succeed.
        const bool written = !diskFull || i < failing;
        EXPECT_EQ(r.out.find("OK      " + other + "\n") != std::string::npos, written) << r.out;
      }
      const size_t ok = diskFull ? failing : 2;
      EXPECT_NE(r.out.find(": " + std::to_string(ok) + " OK, 1 failed: " + name + "\n"), std::string::npos) << r.out;
      if (diskFull) {
        EXPECT_NE(r.out.find(out + "/" + name + ": No space left on device)"), std::string::npos) << r.out;
      }
    }
  }
}

TEST_F(CliSession, DamagedHeaderEndsTheRunAfterTheEntriesBefore) {
  script_->Headers = {entry("a.txt"), entry("b.txt")};
  script_->Headers[1].ReadResult = ERAR_BAD_DATA;
  const auto r = run({"t", archive_});
  // The exit code reports the damage although the tally below says 0 failed, so the tally alone
  // does not tell whether a run went well.
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "OK      a.txt\nTest: 1 OK, 0 failed\n") << "the header's error belongs to no entry";
}

TEST_F(CliSession, RefusedPasswordIsWrongWhenOneWasGiven) {
  // The library asks again for the same entry after a password that did
  // not fit; the input has no second line.
  script_->Headers = {entry("a.txt"), entry("b.txt")};
  // The first request gets "wrong", the second finds the input at its end. The library then
  // returns plain ERAR_BAD_DATA, which without a password means damaged data and exit code 2;
  // since one was given, it is told as a wrong password with code 3.
  script_->Headers[0].OnProcess = {FakeCallback::Password(), FakeCallback::Password()};
  script_->Headers[0].ProcessResult = ERAR_BAD_DATA;
  script_->Headers[0].SkipResult = ERAR_SUCCESS;
  const auto r = run({"t", "--password-stdin", archive_}, "wrong\n");
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_NE(r.out.find("FAILED  a.txt (wrong password)\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("OK      b.txt\n"), std::string::npos) << r.out;
}

TEST_F(CliSession, ExitCodeFollowsTheFailure) {
  const struct {
    const char* what;
    std::vector<std::string> extraWords;
    // Two cases offer an answer that must not help: "secret" without --password-stdin and a volume
    // path without a terminal still end in 3 and 4.
    std::string input;
    std::function<void(FakeUnrarScript&)> arrange;
    int exitCode;
  } cases[] = {
      {"not an archive", {}, "", [](FakeUnrarScript& s) { s.OpenFails = true; }, 2},
      {"unsupported method", {}, "",
       [](FakeUnrarScript& s) { s.Headers[0].ProcessResult = ERAR_UNKNOWN_FORMAT; }, 2},
      {"damaged header", {}, "", [](FakeUnrarScript& s) { s.Headers[0].ReadResult = ERAR_BAD_DATA; }, 2},
      {"wrong header password", {"--password-stdin"}, "wrong\n",
       [](FakeUnrarScript& s) {
         s.Headers[0].OnRead = {FakeCallback::Password()};
         s.Headers[0].ReadResult = ERAR_BAD_PASSWORD;
       },
       3},
      {"password input ends", {"--password-stdin"}, "",
       [](FakeUnrarScript& s) { s.Headers[0].OnProcess.insert(s.Headers[0].OnProcess.begin(), FakeCallback::Password()); },
       3},
      {"password and no terminal", {}, "secret\n",
       [](FakeUnrarScript& s) { s.Headers[0].OnProcess.insert(s.Headers[0].OnProcess.begin(), FakeCallback::Password()); },
       3},
      {"missing volume and no terminal", {}, "/somewhere/a.part2.rar\n",
       [](FakeUnrarScript& s) {
         s.Headers[0].OnProcess.push_back(FakeCallback::Volume(RAR_VOL_ASK, "a.part2.rar"));
       },
       4},
      {"volume cannot be opened", {}, "", [](FakeUnrarScript& s) { s.Headers[0].ProcessResult = ERAR_EOPEN; }, 4},
  };
  for (const auto& c : cases) {
    script_->Reset();
    script_->Headers = {entry("a.txt")};
    // Must come after Headers is filled, as most of the arrange functions change Headers[0].
    c.arrange(*script_);
    std::vector<std::string> words = c.extraWords;
    words.insert(words.begin(), "t");
    words.push_back(archive_);
    EXPECT_EQ(run(words, c.input).exitCode, c.exitCode) << c.what;
  }

  script_->Reset();
  script_->Headers = {entry("a.txt")};
  script_->Headers[0].ProcessResult = ERAR_ECREATE;
  EXPECT_EQ(run({"x", "-o", (dir_.path() / "out").string(), archive_}).exitCode, 5);

  TempDir blocked;
  // A regular file as parent makes creating the folder fail even for root, which missing
  // permissions would not.
  writeFile(blocked.path() / "file", "a file where the output folder should be");
  script_->Reset();
  script_->Headers = {entry("a.txt")};
  EXPECT_EQ(run({"x", "-o", (blocked.path() / "file" / "sub").string(), archive_}).exitCode, 5);
  EXPECT_EQ(script_->Count("setcallback"), 1) << "nothing extracted when the destination cannot be made";
}

TEST_F(CliSession, PasswordsFromStandardInputOneLinePerRequestInOrder) {
  script_->Headers = {entry("a.txt"), entry("b.txt")};
  for (auto& h : script_->Headers) h.OnProcess.insert(h.OnProcess.begin(), FakeCallback::Password());
  // The carriage return of the first line must not become part of the password. Two requests take
  // two lines, and "three" is left unread.
  const auto r = run({"t", "--password-stdin", archive_}, "one\r\ntwo\nthree\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(passwordsGiven(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(CliSession, HeaderPasswordIsAskedOnceForListingAndTest) {
  script_->Headers = {entry("a.txt")};
  script_->Headers[0].OnRead = {FakeCallback::Password()};
  const auto r = run({"t", "--password-stdin", archive_}, "pw\n");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  // One line of input, two answers: the listing and the test each read the headers and ask, and
  // the second is given the remembered password because no further line exists.
  EXPECT_EQ(passwordsGiven(), (std::vector<std::string>{"pw", "pw"}));
}

TEST_F(CliSession, ExistingFilesFollowTheOverwriteChoice) {
  const struct {
    std::vector<std::string> option;
    const char* content;
    int exitCode;
    bool saysKept;
  } cases[] = {
      {{"--overwrite=always"}, "new", 0, false},
      {{"--overwrite=skip"}, "old", 0, true},
      {{"--overwrite=stop"}, "old", 5, false},
      {{}, "old", 0, true},  // no terminal to ask: kept, and said so
  };
  for (const auto& c : cases) {
    TempDir out;
    writeFile(out.path() / "a.txt", "old");
    script_->Reset();
    script_->Headers = {entry("a.txt", "new"), entry("b.txt", "fresh")};
    std::vector<std::string> words{"x", "-o", out.path().string()};
    words.insert(words.end(), c.option.begin(), c.option.end());
    words.push_back(archive_);
    const auto r = run(words);
    const std::string label = c.option.empty() ? "no option" : c.option[0];
    EXPECT_EQ(r.exitCode, c.exitCode) << label;
    EXPECT_EQ(readFile(out.path() / "a.txt"), c.content) << label;
    EXPECT_EQ(r.out.find("kept    a.txt") != std::string::npos, c.saysKept) << label << ": " << r.out;
    // b.txt shows whether the run went on past a.txt. With --overwrite=stop it is missing; in the
    // cases that end with 0 it is extracted.
    EXPECT_EQ(std::filesystem::exists(out.path() / "b.txt"), c.exitCode == 0) << label;
  }
}

TEST_F(CliSession, ExtractsTheNamedEntriesAndEverythingBelowANamedFolder) {
  // docsx.txt begins with the same letters as the folder and must stay out, so matching "docs/"
  // has to respect the end of the folder name.
  script_->Headers = {folder("docs"), entry("docs/a.txt"), entry("docs/b.txt"), entry("docsx.txt"), entry("c.txt")};
  const std::string out = (dir_.path() / "out").string();
  const auto r = run({"x", "-o", out, archive_, "docs/", "c.txt"});
  EXPECT_EQ(r.exitCode, 0);
  std::vector<std::pair<std::string, int>> processed;
  for (const auto& call : script_->Processes())
    if (call.Operation != RAR_SKIP || call.HasDestPath) processed.emplace_back(call.Entry, call.Operation);
  // Listing skips carry no destination; the extraction's own requests follow.
  EXPECT_EQ(processed, (std::vector<std::pair<std::string, int>>{
                           {"docs", RAR_EXTRACT}, {"docs/a.txt", RAR_EXTRACT}, {"docs/b.txt", RAR_EXTRACT},
                           {"c.txt", RAR_EXTRACT}}));
  EXPECT_EQ(readFile(std::filesystem::path(out) / "docs" / "a.txt"), "data");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(out) / "docsx.txt"));

  const int extractsBefore = static_cast<int>(processed.size());
  const auto missing = run({"x", "-o", out, archive_, "nothing.txt"});
  EXPECT_EQ(missing.exitCode, 64);
  int extracts = 0;
  // The script was not reset, so this counts the extractions of both runs. The total staying at
  // the first run's 4 proves the second extracted none.
  for (const auto& call : script_->Processes()) extracts += call.Operation == RAR_EXTRACT ? 1 : 0;
  EXPECT_EQ(extracts, extractsBefore) << "a name that matches nothing extracts nothing";
}

// A pseudo-terminal as standard input: the session asks there.
class CliSessionOnTerminal : public CliSession {
 protected:
  // master_ plays the person at the keyboard and screen; slave_ is what the session gets as its
  // standard input.
  void SetUp() override {
    CliSession::SetUp();
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
  }
  void TearDown() override {
    close(master_);
    close(slave_);
    CliSession::TearDown();
  }
  // Types `text` once the terminal's echo is off, as a person would after
  // the password prompt.
  std::thread typeWhenEchoIsOff(const std::string& text) {
    // Copies the text, as the thread outlives this call. It also uses the fixture's descriptors,
    // so the caller must join it before the test ends.
    return std::thread([this, text] {
      // Waits at most 500 * 10 ms, about 5 seconds, then types anyway: if echo is never turned
      // off, the test fails on the echoed password and does not hang. Typing sooner would echo it
      // even when the session behaves.
      for (int i = 0; i < 500; ++i) {
        termios t{};
        if (tcgetattr(slave_, &t) == 0 && !(t.c_lflag & ECHO)) break;
        usleep(10000);
      }
      ASSERT_EQ(write(master_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    });
  }
  std::string screen() {
    std::string text;
    // With the slave side still open, a read on an empty terminal would block forever;
    // non-blocking, it fails and ends the loop.
    fcntl(master_, F_SETFL, O_NONBLOCK);
    char buffer[1024];
    ssize_t n;
    while ((n = read(master_, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    return text;
  }
  int master_ = -1;
  int slave_ = -1;
};

TEST_F(CliSessionOnTerminal, PasswordIsTypedWithoutEcho) {
  script_->Headers = {entry("a.txt")};
  script_->Headers[0].OnProcess.insert(script_->Headers[0].OnProcess.begin(), FakeCallback::Password());
  std::thread typist = typeWhenEchoIsOff("s3cret\n");
  const auto r = run({"t", archive_}, {}, slave_, true);
  typist.join();
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(passwordsGiven(), std::vector<std::string>{"s3cret"});
  EXPECT_EQ(screen().find("s3cret"), std::string::npos) << "the password was echoed";
  termios t{};
  ASSERT_EQ(tcgetattr(slave_, &t), 0);
  EXPECT_TRUE(t.c_lflag & ECHO) << "echo is restored afterwards";
}

TEST_F(CliSessionOnTerminal, MissingVolumeAndExistingFileAreAsked) {
  script_->Headers = {entry("a.txt", "new"), entry("b.txt", "new")};
  script_->Headers[0].OnProcess.push_back(FakeCallback::Volume(RAR_VOL_ASK, "a.part2.rar"));
  TempDir out;
  writeFile(out.path() / "a.txt", "old");
  writeFile(out.path() / "b.txt", "old");
  // No for a.txt; for b.txt an answer it does not know, which is asked
  // again, then yes.
  const std::string typed = "n\nmaybe\ny\n";
  // All answers are typed ahead. A terminal in its default line mode hands out one line per read,
  // so each prompt takes the next one.
  ASSERT_EQ(write(master_, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  const auto r = run({"x", "-o", out.path().string(), archive_}, {}, slave_, true);
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(readFile(out.path() / "a.txt"), "old");
  EXPECT_EQ(readFile(out.path() / "b.txt"), "new");
  EXPECT_NE(r.out.find("kept    a.txt"), std::string::npos) << r.out;
  // a.txt was skipped, so its volume request never came; confirm with a test run.
  script_->Answers.clear();
  const std::string volume = "/else/where.part2.rar\n";
  ASSERT_EQ(write(master_, volume.data(), volume.size()), static_cast<ssize_t>(volume.size()));
  EXPECT_EQ(run({"t", archive_}, {}, slave_, true).exitCode, 0);
  // The data block of a.txt, its volume request, then the data block of b.txt, so the volume's
  // answer is at index 1, stored without the newline.
  ASSERT_EQ(script_->Answers.size(), 3u);
  EXPECT_EQ(script_->Answers[1].BufferText, "/else/where.part2.rar");
}

}  // namespace

namespace {

// Ctrl+C, a termination signal and a hang-up (the terminal closed) all
// stop the run the same clean way, with 128 plus the signal's number.
TEST_F(CliSessionOnTerminal, InterruptAtAPromptStopsTheRunCleanly) {
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    // Fresh entries for each signal; otherwise another volume request would be added to b.txt
    // every time round.
    script_->Headers = {entry("a.txt"), entry("b.txt")};
    script_->Headers[1].OnProcess.push_back(FakeCallback::Volume(RAR_VOL_ASK, "a.part2.rar"));
    // The session runs on this thread, so the signal is aimed at it. Sent to the process as a
    // whole, it could be delivered to the interrupter thread and leave the prompt waiting.
    const pthread_t runner = pthread_self();
    // Nobody answers the volume prompt; the signal comes instead.
    std::thread interrupter([runner, sig] {
      // Once the run handles the signal itself, whether it waits at the
      // prompt yet or not, the outcome is the same.
      for (int i = 0; i < 1000; ++i) {
        struct sigaction current {};
        sigaction(sig, nullptr, &current);
        // Until the session has installed its handler, SIGINT, SIGTERM or SIGHUP would kill the
        // whole test program. The wait is limited to 1000 rounds of 1 ms.
        if (current.sa_handler != SIG_DFL) break;
        usleep(1000);
      }
      usleep(50000);
      pthread_kill(runner, sig);
    });
    const auto r = run({"t", archive_}, {}, slave_, true);
    interrupter.join();
    // 130 for SIGINT (2), 143 for SIGTERM (15) and 129 for SIGHUP (1). The entry finished before
    // the signal keeps its OK line, and no tally follows the interrupted one.
    EXPECT_EQ(r.exitCode, 128 + sig);
    EXPECT_EQ(r.out, "OK      a.txt\nFAILED  b.txt (interrupted)\n");
    struct sigaction now {};
    sigaction(sig, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << "the default handling is back after the run";
  }
}

}  // namespace
