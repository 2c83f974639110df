// Extract and Test: requests per entry, the name test, the replace question
// and the ways a run ends.
#include <sys/time.h>

#include <ctime>

#include "fake_library_fixture.h"

namespace {

namespace fs = std::filesystem;
// Five GiB is 5368709120, above the 4294967296 that 32 bits can count. A size cut to 32 bits on
// its way would come out as 1 GiB, so a comparison with this value fails at once.
constexpr uint64_t kFiveGiB = 5ull << 30;

// Reads the whole file byte for byte. A file that cannot be opened gives an empty string, so a
// test expecting content fails in its comparison instead of throwing.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One replace question as the handler saw it. Both sides are copied, because the handler gets them
// by reference and the tests look at them after the run has ended.
struct ReplaceEvent {
  TRARReplaceData existing;
  TRARReplaceData incoming;
};

class ExtractionTest : public FakeLibraryTest {
 protected:
  void SetUp() override {
    // The base part runs first, since the destination folder is built on the base fixture's dir.
    FakeLibraryTest::SetUp();
    out = dir / "out";
    fs::create_directories(out);
  }
  // Lists the scripted archive first, as the window does.
  void OpenScripted(std::vector<FakeHeader> headers) {
    script->Headers = std::move(headers);
    // A failing ASSERT leaves only this helper, not the calling test, so the test is marked as
    // failed but its body goes on.
    ASSERT_TRUE(Open());
    // The listing makes library calls and reports of its own. Both records are emptied here so
    // that the counts in a test cover only the run that follows.
    script->Calls.clear();
    errors.clear();
  }
  // Binds a handler that notes every question and gives the same answer to each. Binding again
  // replaces the former handler but keeps the noted questions, so tests with several passes clear
  // replaces themselves.
  void RecordReplaces(TRARReplace answer) {
    rar.OnReplace = [this, answer](TRAR*, const TRARReplaceData& existing, const TRARReplaceData& incoming,
                                   TRARReplace& action) {
      EXPECT_EQ(action, rrOverwrite) << "the decision starts as overwrite";
      replaces.push_back({existing, incoming});
      action = answer;
    };
  }
  fs::path out;
  std::vector<ReplaceEvent> replaces;
};

TEST_F(ExtractionTest, RestoreFolderExtractsEveryEntryUnderTheDestination) {
  OpenScripted({File("a.txt"), Folder("sub"), File("sub/b.txt")});
  // The destination is given with and without its closing slash. Both must reach the library with
  // exactly one slash at the end, which the DestPath check below compares.
  for (const std::string& dest : {out.string(), out.string() + "/"}) {
    SCOPED_TRACE(dest);
    script->Calls.clear();
    EXPECT_TRUE(rar.Extract(dest, true, nullptr));
    // The earlier listing opened the archive in another mode. Extraction has to open it again, and
    // the recorded mode shows that it did.
    EXPECT_EQ(script->OpenedMode, unsigned{RAR_OM_EXTRACT});
    const auto processes = script->Processes();
    ASSERT_EQ(processes.size(), 3u);
    for (const auto& p : processes) {
      EXPECT_EQ(p.Operation, RAR_EXTRACT);
      EXPECT_EQ(p.DestPath, out.string() + "/");
      // In this form the library gets only the folder and joins the stored name to it. A full
      // target name given as well would compete with that path.
      EXPECT_FALSE(p.HasDestName);
    }
    EXPECT_EQ(script->OpenHandles, 0);
  }
  EXPECT_EQ(readFile(out / "sub/b.txt"), "content of sub/b.txt");
  EXPECT_TRUE(errors.empty());
}

TEST_F(ExtractionTest, FlatExtractionWritesLastComponentsAndPassesFoldersOver) {
  // Both files end in a.txt, so flat extraction sends them to the same target. The given size 17
  // differs from the 18 bytes of "content of y/a.txt", which tells header values from values read
  // on disk.
  FakeHeader second = File("y/a.txt", 17);
  // Years are counted from 1980 and seconds in steps of two: 40 gives 2020 and 29 gives 58. The
  // leap day also checks that the date is taken over without a correction.
  second.FileTime = (40u << 25) | (2u << 21) | (29u << 16) | (23u << 11) | (59u << 5) | 29u;  // 2020-02-29 23:59:58
  OpenScripted({Folder("x"), File("x/a.txt"), second});
  RecordReplaces(rrOverwrite);
  EXPECT_TRUE(rar.Extract(out.string(), false, nullptr));

  const auto processes = script->Processes();
  ASSERT_EQ(processes.size(), 2u) << "no request for the folder entry";
  for (const auto& p : processes) {
    EXPECT_EQ(p.Operation, RAR_EXTRACT);
    // Flat extraction works the other way round: the complete target goes over as DestName and no
    // folder is given, so the stored path cannot come back in.
    EXPECT_FALSE(p.HasDestPath);
    EXPECT_EQ(p.DestName, (out / "a.txt").string());
  }
  EXPECT_FALSE(fs::exists(out / "x"));
  ASSERT_EQ(replaces.size(), 1u) << "only the second a.txt meets an existing file";
  const ReplaceEvent& r = replaces[0];
  EXPECT_EQ(r.existing.FileName, (out / "a.txt").string());
  // The existing side describes what the first entry wrote: "content of x/a.txt" has 18 bytes. The
  // incoming side below carries 17 from the header.
  EXPECT_EQ(r.existing.Size, static_cast<int64_t>(std::string("content of x/a.txt").size()));
  // The file was written a moment ago, so its exact time is not known here; only a time that was
  // never filled in can be told apart.
  EXPECT_FALSE(r.existing.Time.isZero());
  EXPECT_EQ(r.incoming.FileName, "a.txt");
  EXPECT_EQ(r.incoming.Size, 17);
  EXPECT_EQ(r.incoming.Time, (TDateTime{2020, 2, 29, 23, 59, 58}));
  EXPECT_EQ(readFile(out / "a.txt"), "content of y/a.txt");
}

TEST_F(ExtractionTest, FlatExtractionRefusesNamesThatAreNoFileName) {
  // The last components are "..", "..", "." and nothing at all. None of them can name a file in
  // the destination, so there is no target to hand to the library.
  for (const char* name : {"..", "a/..", "a/.", "a/"}) {
    SCOPED_TRACE(name);
    script->Reset();
    errors.clear();
    // The harmless entry b follows to show that the run ends at the refused name: if the name were
    // merely passed over, b would appear among the requests.
    OpenScripted({File(name), File("b")});
    EXPECT_FALSE(rar.Extract(out.string(), false, nullptr));
    EXPECT_TRUE(script->Processes().empty());
    // The refusal is reported as if creating the file had failed, once and under the extract
    // operation, though the library was not asked to process anything.
    EXPECT_EQ(errors, (std::vector<ErrorEvent>{{ERAR_ECREATE, roExtract}}));
    EXPECT_EQ(script->OpenHandles, 0);
  }
}

TEST_F(ExtractionTest, NameTest) {
  FakeHeader upper = File("A.TXT");
  // A missing list and an empty list mean opposite things: nullopt becomes a null pointer and
  // selects every entry, while an empty vector selects none. Names must match exactly, so "a.txt"
  // does not pick "A.TXT", and neither a backslash nor a trailing blank is evened out.
  const struct {
    const char* name;
    std::optional<std::vector<std::u16string>> files;
    std::vector<int> operations;
  } cases[] = {
      {"AllEntries", std::nullopt, {RAR_EXTRACT, RAR_EXTRACT, RAR_EXTRACT}},
      {"EmptyList", std::vector<std::u16string>{}, {RAR_SKIP, RAR_SKIP, RAR_SKIP}},
      {"ExactAndCaseSensitive", std::vector<std::u16string>{u"a.txt", u"dir/c.txt"}, {RAR_SKIP, RAR_SKIP, RAR_EXTRACT}},
      {"NoSeparatorNormalising", std::vector<std::u16string>{u"dir\\c.txt", u"b.txt "}, {RAR_SKIP, RAR_SKIP, RAR_SKIP}},
  };
  OpenScripted({upper, File("b.txt"), File("dir/c.txt")});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    script->Calls.clear();
    // Files written by the case before must not stand at the targets. The destination folder goes
    // with them, and the run is still expected to succeed.
    fs::remove_all(out);
    // The pointer leads to the vector inside the optional, which lives in the cases array and so
    // outlasts the call.
    EXPECT_TRUE(rar.Extract(out.string(), true, c.files ? &*c.files : nullptr));
    std::vector<int> operations;
    for (const auto& p : script->Processes()) {
      operations.push_back(p.Operation);
      if (p.Operation == RAR_SKIP) {
        EXPECT_FALSE(p.HasDestPath || p.HasDestName) << "an unwanted entry is a plain skip";
      }
    }
    EXPECT_EQ(operations, c.operations);
  }
}

TEST_F(ExtractionTest, ReplaceAnswers) {
  // A skip is a successful run that leaves the old file alone. Without a handler the run behaves
  // as if overwrite had been answered, so an unbound OnReplace costs the old content.
  const struct {
    const char* name;
    bool bound;
    TRARReplace answer;
    bool result;
    int lastOperation;
    std::string onDisk;
  } cases[] = {
      {"Overwrite", true, rrOverwrite, true, RAR_EXTRACT, "content of a.txt"},
      {"Skip", true, rrSkip, true, RAR_SKIP, "old"},
      {"Unbound", false, rrOverwrite, true, RAR_EXTRACT, "content of a.txt"},
  };
  OpenScripted({File("a.txt")});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case needs the old content again, as the overwrite case has replaced it with the
    // entry's own.
    std::ofstream(out / "a.txt", std::ios::trunc) << "old";
    script->Calls.clear();
    replaces.clear();
    // Unbinding comes first, or the unbound case would still use the handler of the skip case
    // before it.
    rar.OnReplace = nullptr;
    if (c.bound) RecordReplaces(c.answer);
    EXPECT_EQ(rar.Extract(out.string(), true, nullptr), c.result);
    EXPECT_EQ(replaces.size(), c.bound ? 1u : 0u);
    // This has to be an ASSERT: the next line reads element 0, which is not there when no request
    // was made.
    ASSERT_EQ(script->Processes().size(), 1u);
    EXPECT_EQ(script->Processes()[0].Operation, c.lastOperation);
    EXPECT_EQ(readFile(out / "a.txt"), c.onDisk);
  }
  EXPECT_TRUE(errors.empty());
}

// The library drops "..", roots and drive letters and splits at '\\': the
// replace question is asked about the file it would write, not the raw name.
TEST_F(ExtractionTest, ReplaceQuestionLooksAtTheFileTheLibraryWrites) {
  // Three of the names lead to x.txt directly in the destination: "../x.txt" loses its dots,
  // "/x.txt" its root and "C:x.txt" its drive. The backslash in the remaining one makes a folder,
  // giving sub/y.txt.
  OpenScripted({File("../x.txt"), File("/x.txt"), File("sub\\y.txt"), File("C:x.txt")});
  fs::create_directories(out / "sub");
  std::ofstream(out / "x.txt") << "old x";
  std::ofstream(out / "sub" / "y.txt") << "old y";
  RecordReplaces(rrSkip);
  EXPECT_TRUE(rar.Extract(out.string(), true, nullptr));
  std::vector<std::string> asked;
  for (const ReplaceEvent& r : replaces) asked.push_back(r.existing.FileName);
  const std::string x = out.string() + "/x.txt", y = out.string() + "/sub/y.txt";
  // The order of the questions follows the order of the entries, so x.txt is asked about three
  // times, with y.txt in third place.
  EXPECT_EQ(asked, (std::vector<std::string>{x, x, y, x}));
  for (const auto& p : script->Processes()) EXPECT_EQ(p.Operation, RAR_SKIP) << p.Entry;
  EXPECT_EQ(readFile(out / "x.txt"), "old x");
  EXPECT_EQ(readFile(out / "sub" / "y.txt"), "old y");
}

// The replace question comes for exactly the targets that hold a file:
// those there before the run (in the destination or below it, also under a
// stored name of unusual form) and those an earlier entry of the run wrote.
TEST_F(ExtractionTest, ReplaceQuestionForEveryTargetThatHoldsAFile) {
  fs::create_directories(out / "sub");
  for (const char* name : {"old.txt", "sub/old.txt", "sub/b.txt"}) std::ofstream(out / name) << "old";
  // Eight entries give five questions. old.txt, sub/old.txt and sub/./b.txt meet files from before
  // the run. The first new.txt, sub/new.txt and the first deeper/new.txt find free targets and are
  // written, so the second new.txt and the second deeper/new.txt are asked about.
  OpenScripted({File("old.txt"), File("new.txt"), File("sub/old.txt"), File("sub/new.txt"), File("sub/./b.txt"),
                File("deeper/new.txt"), File("new.txt"), File("deeper/new.txt")});
  RecordReplaces(rrSkip);
  EXPECT_TRUE(rar.Extract(out.string(), true, nullptr));
  std::vector<std::string> asked;
  // The incoming side keeps the stored name, which is why "sub/./b.txt" appears in its unusual
  // form although the file on disk is sub/b.txt.
  for (const ReplaceEvent& r : replaces) asked.push_back(r.incoming.FileName);
  EXPECT_EQ(asked, (std::vector<std::string>{"old.txt", "sub/old.txt", "sub/./b.txt", "new.txt", "deeper/new.txt"}));
  for (const char* name : {"old.txt", "sub/old.txt", "sub/b.txt"}) EXPECT_EQ(readFile(out / name), "old") << name;
  EXPECT_EQ(readFile(out / "sub/new.txt"), "content of sub/new.txt");
}

TEST_F(ExtractionTest, CancelStopsBeforeTheEntry) {
  OpenScripted({File("1"), File("2"), File("3"), File("4"), File("5")});
  for (const char* name : {"1", "2", "3", "4", "5"}) std::ofstream(out / name) << "old";
  // The handler touches the action only for entry 3. For 1 and 2 the preset overwrite stands, so
  // they are extracted over the old files.
  rar.OnReplace = [](TRAR*, const TRARReplaceData& existing, const TRARReplaceData&, TRARReplace& action) {
    if (existing.FileName.ends_with("/3")) action = rrCancel;
  };
  EXPECT_FALSE(rar.Extract(out.string(), true, nullptr));
  // Entries 1 and 2 were requested. The header of 3 had to be read before the question could be
  // asked, hence three reads, but after the cancel not even a skip is requested.
  EXPECT_EQ(script->Processes().size(), 2u);
  EXPECT_EQ(script->Count("read"), 3);
  EXPECT_EQ(readFile(out / "3"), "old");
  EXPECT_EQ(script->OpenHandles, 0);
  EXPECT_TRUE(errors.empty()) << "a cancel is no error";
}

TEST_F(ExtractionTest, HandlerExceptionClosesTheArchiveAndReachesTheCaller) {
  OpenScripted({File("a"), File("b")});
  // Set after the listing, so only the two runs below meet the bad result.
  script->Headers[0].ProcessResult = ERAR_BAD_DATA;
  rar.OnError = [](TRAR*, int32_t, TRAROperation) { throw std::runtime_error("handler failed"); };
  EXPECT_THROW(rar.Extract(out.string(), true, nullptr), std::runtime_error);
  // The exception passes through the run while the archive is open. A handle still counted here
  // would mean that the closing depends on a normal return.
  EXPECT_EQ(script->OpenHandles, 0);
  EXPECT_THROW(rar.Test(), std::runtime_error);
  EXPECT_EQ(script->OpenHandles, 0);
  // The calls are not cleared between the two runs, so this adds both: each read the first header,
  // failed on its entry and went no further.
  EXPECT_EQ(script->Count("read"), 2) << "one header per run";
}

TEST_F(ExtractionTest, ExistingFolderIsNoExistingFile) {
  OpenScripted({Folder("sub")});
  fs::create_directories(out / "sub");
  // Cancel is the answer that would show a wrong question most clearly: the run would fail and the
  // folder entry would not be requested.
  RecordReplaces(rrCancel);
  EXPECT_TRUE(rar.Extract(out.string(), true, nullptr));
  EXPECT_TRUE(replaces.empty());
  ASSERT_EQ(script->Processes().size(), 1u);
  EXPECT_EQ(script->Processes()[0].Operation, RAR_EXTRACT);
}

// A link at a target is an entry that extraction would replace: dangling or
// leading to a folder, it is asked about like a file (and described as the
// link itself), in both forms of extraction.
TEST_F(ExtractionTest, LinkAtTheTargetIsAnExistingEntry) {
  fs::create_directories(dir / "elsewhere");
  // Link targets are not checked when a link is made, so this one may lead nowhere. Relative
  // targets count from the link's own folder, which is why the link inside sub needs one more
  // "../" to reach the same place.
  fs::create_symlink("nowhere", out / "dangling");
  fs::create_symlink("../elsewhere", out / "todir");
  fs::create_directories(out / "sub");
  fs::create_symlink("../../elsewhere", out / "sub/todir");
  OpenScripted({File("dangling"), File("sub/todir")});
  // Both forms meet links: sub/todir is the target when folders are restored, and flat extraction
  // turns the same entry into todir directly in the destination.
  for (const bool restoreFolder : {true, false}) {
    SCOPED_TRACE(restoreFolder);
    script->Calls.clear();
    replaces.clear();
    RecordReplaces(rrSkip);
    EXPECT_TRUE(rar.Extract(out.string(), restoreFolder, nullptr));
    ASSERT_EQ(replaces.size(), 2u);
    EXPECT_EQ(replaces[0].existing.FileName, out.string() + "/dangling");
    // The link holds the text "nowhere", seven characters. Following it would find no file and so
    // no size at all.
    EXPECT_EQ(replaces[0].existing.Size, 7) << "the link's own size";
    EXPECT_EQ(replaces[1].existing.FileName, out.string() + (restoreFolder ? "/sub/todir" : "/todir"));
    for (const auto& p : script->Processes()) EXPECT_EQ(p.Operation, RAR_SKIP) << p.Entry;
  }
  EXPECT_TRUE(fs::is_symlink(out / "dangling"));
  // An entry written through one of the links would have landed in this folder.
  EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
}

TEST_F(ExtractionTest, ReplaceDataSizesAreSixtyFourBit) {
  FakeHeader huge = File("huge.bin", kFiveGiB, 1000);
  OpenScripted({huge});
  { std::ofstream(out / "huge.bin").close(); }
  // The file is stretched to its size without writing the data. It is one byte longer than the
  // entry, so the two sizes cannot be swapped unnoticed.
  fs::resize_file(out / "huge.bin", kFiveGiB + 1);
  // The first element is the access time, the second the modification time. The second count is
  // odd on purpose: 1300000001 falls on second 41 of its minute, which the two-second steps of the
  // expected time bring down to 40.
  const timeval times[2] = {{1300000001, 0}, {1300000001, 0}};
  ASSERT_EQ(utimes((out / "huge.bin").c_str(), times), 0);
  RecordReplaces(rrSkip);
  EXPECT_TRUE(rar.Extract(out.string(), true, nullptr));
  ASSERT_EQ(replaces.size(), 1u);
  EXPECT_EQ(replaces[0].incoming.Size, static_cast<int64_t>(kFiveGiB));
  EXPECT_EQ(replaces[0].existing.Size, static_cast<int64_t>(kFiveGiB + 1));
  const time_t written = 1300000001;
  std::tm local{};
  // The expected time is worked out in the local zone of the machine, so the test does not depend
  // on where it runs. tm_year counts from 1900 and tm_mon from zero, hence the corrections below.
  localtime_r(&written, &local);
  EXPECT_EQ(replaces[0].existing.Time, (TDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                                  local.tm_min, local.tm_sec / 2 * 2}));
}

TEST_F(ExtractionTest, RefusedBeforeAnyLibraryCall) {
  OpenScripted({File("a.txt")});
  EXPECT_FALSE(rar.Extract("", true, nullptr)) << "an empty destination is refused";
  // The archive was listed while it existed and is then removed. Both runs must notice this
  // themselves instead of relying on the earlier listing.
  fs::remove(archivePath);
  EXPECT_FALSE(rar.Extract(out.string(), true, nullptr));
  EXPECT_FALSE(rar.Test());
  EXPECT_TRUE(script->Calls.empty());
  // The refusals show only in the return value; the error handler hears nothing of them.
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(fs::is_empty(out));
}

TEST_F(ExtractionTest, OpenFailuresEndTheRun) {
  OpenScripted({File("a.txt")});
  script->OpenFails = true;
  EXPECT_FALSE(rar.Extract(out.string(), true, nullptr));
  EXPECT_FALSE(rar.Test());
  // Both runs report the failed open under roInitArchive, not under their own operation. 99 is the
  // code used when the library gives no handle.
  EXPECT_EQ(errors, (std::vector<ErrorEvent>{{99, roInitArchive}, {99, roInitArchive}}));
  script->OpenFails = false;
  script->CommentState = ERAR_BAD_DATA;  // a comment that cannot be read is no reason to stop
  EXPECT_TRUE(rar.Extract(out.string(), true, nullptr));
  EXPECT_TRUE(rar.Test());
  EXPECT_EQ(script->OpenHandles, 0);
  EXPECT_EQ(readFile(out / "a.txt"), "content of a.txt");
}

// How a failing step ends Extract and Test: reported with the run's
// operation, no later header read, the archive closed.
TEST_F(ExtractionTest, FailingSteps) {
  struct Case {
    const char* name;
    int readResult;     // of the second header
    int processResult;  // of the second entry
    int expectedCode;
    int processes;      // requests made in all
  };
  // A header that cannot be read leaves only the first entry's request. When processing fails, the
  // second request has been made and counts, giving two.
  const Case cases[] = {
      {"HeaderReadError", ERAR_BAD_DATA, 0, ERAR_BAD_DATA, 1},
      {"ProcessError", 0, ERAR_ECREATE, ERAR_ECREATE, 2},
      {"NonFatalProcessError", 0, ERAR_BAD_ARCHIVE, ERAR_BAD_ARCHIVE, 2},
  };
  for (const bool testing : {false, true}) {
    for (const auto& c : cases) {
      // The loop variable named testing does not hide the test library's namespace here, because a
      // name before "::" is looked up only among namespaces, types and templates.
      SCOPED_TRACE(testing::Message() << c.name << (testing ? " Test" : " Extract"));
      script->Reset();
      script->Headers = {File("a"), File("b"), File("c")};
      ASSERT_TRUE(Open());
      // The failures are put in after the listing has succeeded, so they strike in the run itself.
      script->Headers[1].ReadResult = c.readResult;
      script->Headers[1].ProcessResult = c.processResult;
      script->Calls.clear();
      errors.clear();
      const bool result = testing ? rar.Test() : rar.Extract(out.string(), true, nullptr);
      EXPECT_FALSE(result);
      EXPECT_EQ(errors, (std::vector<ErrorEvent>{{c.expectedCode, testing ? roTest : roExtract}}));
      EXPECT_EQ(script->Count("read"), 2);
      EXPECT_EQ(static_cast<int>(script->Processes().size()), c.processes);
      EXPECT_EQ(script->OpenHandles, 0);
    }
  }
}

TEST_F(ExtractionTest, GoingOnPastFailedEntries) {
  struct Case {
    const char* name;
    int readResult;     // of the second header
    int processResult;  // of the second entry
    bool abortInOnError;
    int processes;      // requests made in all
    bool atHeader;      // LastErrorAtHeader afterwards
    const char16_t* current;  // CurrentFileName afterwards
  };
  // A failed entry is passed over and c becomes the current one. A failed header read leaves a as
  // the current name, since the name of b did not arrive, and LastErrorAtHeader tells the two
  // kinds of failure apart. An abort from the handler wins over the wish to go on.
  const Case cases[] = {
      {"fatal process error goes on", 0, ERAR_BAD_DATA, false, 3, false, u"c"},
      {"write error goes on", 0, ERAR_ECREATE, false, 3, false, u"c"},
      {"header read error still ends the run", ERAR_BAD_DATA, 0, false, 1, true, u"a"},
      {"host abort still ends the run", 0, ERAR_BAD_DATA, true, 2, false, u"b"},
  };
  for (const bool testing : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (testing ? " Test" : " Extract"));
      script->Reset();
      script->Headers = {File("a"), File("b"), File("c")};
      // The handler of the pass before must not hear this listing's reports: it refers to
      // variables of that pass, and in the abort case it would stop the listing.
      rar.OnError = nullptr;
      ASSERT_TRUE(Open());
      rar.SetStopOnFirstError(false);
      script->Headers[1].ReadResult = c.readResult;
      script->Headers[1].ProcessResult = c.processResult;
      script->Calls.clear();
      errors.clear();
      rar.OnError = [&](TRAR* sender, int32_t code, TRAROperation operation) {
        errors.push_back({code, operation});
        if (c.abortInOnError) sender->Abort();
      };
      // Going on does not hide the failure: the result is false even when all three entries were
      // requested.
      EXPECT_FALSE(testing ? rar.Test() : rar.Extract(out.string(), true, nullptr));
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(static_cast<int>(script->Processes().size()), c.processes);
      EXPECT_EQ(rar.LastErrorAtHeader(), c.atHeader);
      EXPECT_EQ(rar.CurrentFileName(), c.current);
      EXPECT_EQ(script->OpenHandles, 0);
    }
  }
  // The handler refers to local variables of this test, while rar belongs to the fixture and
  // outlives them.
  rar.OnError = nullptr;
}

// An entry that starts in a volume before the first one read fails Test and
// Extract (the library passes its parts over unseen), first and without
// stopping the run; an Extract that does not ask for it is not touched.
TEST_F(ExtractionTest, EntryStartingInAMissingVolumeFailsWithoutStoppingTheRun) {
  std::vector<std::u16string> namedAt;
  rar.OnError = [&](TRAR* sender, int32_t code, TRAROperation op) {
    errors.push_back({code, op});
    // The name is taken during the report, because the run goes on to other entries afterwards.
    namedAt.push_back(sender->CurrentFileName());
  };
  for (const bool stopOnFirstError : {true, false}) {
    for (const bool testing : {false, true}) {
      SCOPED_TRACE(testing::Message() << (testing ? "Test" : "Extract") << " stop " << stopOnFirstError);
      script->Reset();
      rar.SetReadMultiVolumeToEnd(true);
      rar.SetStopOnFirstError(stopOnFirstError);
      // The listing meets big only by a later part, and that is where the fact comes from which
      // the run reports.
      OpenScripted({File("big", 250, 50, RAR_HDR_SPLIT_BEFORE), File("next", 1, 1)});
      script->Headers = {File("next", 1, 1)};  // what the library gives in extract mode
      // The handler was bound during the listing too. OpenScripted has cleared errors already, but
      // the names have to be cleared here.
      namedAt.clear();
      EXPECT_FALSE(testing ? rar.Test() : rar.Extract(out.string(), true, nullptr));
      const TRAROperation op = testing ? roTest : roExtract;
      EXPECT_EQ(errors, (std::vector<ErrorEvent>{{ERAR_EOPEN, op}}));
      // The report names big although the library gives only next in this run, so the name comes
      // from the listing.
      EXPECT_EQ(namedAt, std::vector<std::u16string>{u"big"});
      ASSERT_EQ(script->Processes().size(), 1u) << "the rest is read on";
      EXPECT_EQ(script->Processes()[0].Entry, "next");
    }
  }
  errors.clear();
  const std::vector<std::u16string> onlyNext = {u"next"};
  // This run uses the last listing, in which big is still marked. Since only next is wanted, the
  // mark must not make it fail.
  EXPECT_TRUE(rar.Extract(out.string(), true, &onlyNext));
  EXPECT_TRUE(errors.empty());
  rar.OnError = nullptr;
}

TEST_F(ExtractionTest, CloseErrorFailsExtractButNotTest) {
  OpenScripted({File("a")});
  // The listing is done by now, so only the closings of the two runs fail. Both are reported
  // alike, yet only Extract turns the error into a failed result.
  script->CloseResult = ERAR_ECLOSE;
  EXPECT_FALSE(rar.Extract(out.string(), true, nullptr));
  EXPECT_TRUE(rar.Test());
  EXPECT_EQ(errors, (std::vector<ErrorEvent>{{ERAR_ECLOSE, roInitArchive}, {ERAR_ECLOSE, roInitArchive}}));
}

TEST_F(ExtractionTest, TestChecksEveryEntryInOrder) {
  OpenScripted({File("a"), Folder("d"), File("d/b")});
  EXPECT_TRUE(rar.Test());
  std::vector<std::string> tested;
  for (const auto& p : script->Processes()) {
    // Folders get a test request like files, and with no target given nothing may be written.
    EXPECT_EQ(p.Operation, RAR_TEST);
    EXPECT_FALSE(p.HasDestPath || p.HasDestName);
    tested.push_back(p.Entry);
  }
  EXPECT_EQ(tested, (std::vector<std::string>{"a", "d", "d/b"}));
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(fs::is_empty(out));
}

TEST_F(ExtractionTest, ProgressCountsOnlyWhatTheLibraryProcesses) {
  FakeHeader big = File("big", kFiveGiB);
  // Only 150 of the five GiB are reported as data. That keeps the counted progress apart from the
  // size in the header.
  big.OnProcess = {FakeCallback::Data(100), FakeCallback::Data(50)};
  FakeHeader small = File("small", 30);
  small.OnProcess = {FakeCallback::Data(30)};
  OpenScripted({big, small});
  struct Progress {
    std::u16string name;
    uint64_t archiveTotal, archiveDone, fileTotal, fileDone;
    // Comparing whole vectors of events needs equality for the element, and the defaulted operator
    // compares all fields in order.
    bool operator==(const Progress&) const = default;
  };
  std::vector<Progress> progress;
  rar.OnProgress = [&](TRAR*, const std::u16string& name, uint64_t at, uint64_t ad, uint64_t ft, uint64_t fd) {
    progress.push_back({name, at, ad, ft, fd});
  };
  const std::vector<std::u16string> onlySmall{u"small"};
  EXPECT_TRUE(rar.Extract(out.string(), true, &onlySmall));
  // The archive total still includes big, which is skipped, but the done count starts from zero:
  // an unwanted entry adds nothing to it.
  EXPECT_EQ(progress, (std::vector<Progress>{{u"small", kFiveGiB + 30, 30, 30, 30}}));

  progress.clear();
  EXPECT_TRUE(rar.Test());
  // The archive count runs on across entries, 100, 150 and then 150 + 30 = 180, while the file
  // count starts again with small.
  EXPECT_EQ(progress, (std::vector<Progress>{{u"big", kFiveGiB + 30, 100, kFiveGiB, 100},
                                             {u"big", kFiveGiB + 30, 150, kFiveGiB, 150},
                                             {u"small", kFiveGiB + 30, 180, 30, 30}}));
}

TEST_F(ExtractionTest, AbortDuringProgressStopsTheRun) {
  FakeHeader a = File("a");
  // Two blocks of data are scripted, so a stop that came too late would show as a second answer
  // below.
  a.OnProcess = {FakeCallback::Data(5), FakeCallback::Data(5)};
  OpenScripted({a, File("b")});
  rar.OnProgress = [](TRAR* sender, const std::u16string&, uint64_t, uint64_t, uint64_t, uint64_t) { sender->Abort(); };
  for (const bool testing : {false, true}) {
    SCOPED_TRACE(testing ? "Test" : "Extract");
    script->Calls.clear();
    script->Answers.clear();
    errors.clear();
    EXPECT_FALSE(testing ? rar.Test() : rar.Extract(out.string(), true, nullptr));
    ASSERT_EQ(script->Answers.size(), 1u);
    EXPECT_EQ(script->Answers[0].Result, -1) << "the same call answers stop";
    EXPECT_EQ(script->Processes().size(), 1u);
    EXPECT_EQ(script->OpenHandles, 0);
    // The stop comes back as a failed entry and is reported once with the run's operation, unlike
    // a cancel in the replace question.
    EXPECT_EQ(errors, (std::vector<ErrorEvent>{{ERAR_UNKNOWN, testing ? roTest : roExtract}}));
  }
  // The next run starts with the flag cleared.
  rar.OnProgress = nullptr;
  EXPECT_TRUE(rar.Test());
}

}  // namespace

// A test of chosen entries reads the archive no further than the last of
// them, and still reports a failing one.
TEST_F(ExtractionTest, SelectiveTestStopsAfterTheLastWantedEntry) {
  FakeHeader broken = File("c");
  broken.ProcessResult = ERAR_BAD_DATA;
  // Passing over the damaged entry succeeds; only checking it fails. That is what lets the case
  // with a and d come out true although c lies between them.
  broken.SkipResult = ERAR_SUCCESS;
  OpenScripted({File("a"), File("b"), broken, File("d")});
  // Entries before the last wanted one are requested as well, because the archive is read in
  // order. With b wanted, two headers suffice. The unknown name x is not found, so all four
  // headers and the end are read, five reads, and this is still no failure.
  const struct {
    std::vector<std::u16string> files;
    bool result;
    std::vector<std::string> processed;
    int reads;
  } cases[] = {
      {{u"b"}, true, {"a", "b"}, 2},
      {{u"a", u"d"}, true, {"a", "b", "c", "d"}, 4},
      {{u"c"}, false, {"a", "b", "c"}, 3},
      {{u"x"}, true, {"a", "b", "c", "d"}, 5},
  };
  for (const auto& c : cases) {
    script->Calls.clear();
    errors.clear();
    EXPECT_EQ(rar.Test(c.files), c.result);
    std::vector<std::string> processed;
    for (const auto& p : script->Processes()) processed.push_back(p.Entry);
    EXPECT_EQ(processed, c.processed);
    EXPECT_EQ(script->Count("read"), c.reads) << "headers read";
    // Stopping early must not skip the closing, and the archive is closed once however far the
    // reading went.
    EXPECT_EQ(script->Count("close"), 1);
    EXPECT_EQ(NonZeroErrors().empty(), c.result);
  }
}
