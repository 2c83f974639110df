// The library callback: volume, data and password messages, and the stop
// answer.
#include <cstring>

#include "fake_library_fixture.h"

namespace {

// What the test's OnNextVolumeRequired does when it is called; None leaves the event unbound.
enum class Handler { None, SetsName, SetsNothing, Cancels, Throws };

// The fields from opened to mode set up the call. The last three are what must follow: whether the
// handler ran, what the buffer holds afterwards and what the callback returned.
struct VolumeCase {
  const char* name;
  bool opened;
  bool readToEnd;
  Handler handler;
  bool abort;
  intptr_t mode;
  bool raised;
  std::string buffer;
  int answer;
};

class VolumeMessage : public ::testing::TestWithParam<VolumeCase> {};

// Calls the callback directly, with no library loaded. The state a real listing would leave behind
// is set through TRARTestAccess first.
TEST_P(VolumeMessage, Answers) {
  const VolumeCase& c = GetParam();
  TRAR rar;
  TRARTestAccess::SetOpened(*rar.ArchiveInformation(), c.opened);
  rar.SetReadMultiVolumeToEnd(c.readToEnd);
  TRARTestAccess::SetAbort(rar, c.abort);
  bool raised = false;
  if (c.handler != Handler::None) {
    rar.OnNextVolumeRequired = [&](TRAR* sender, const std::string& required, std::string& newName, bool& cancel) {
      raised = true;
      EXPECT_EQ(sender, &rar);
      EXPECT_EQ(required, "arc.part2.rar");
      // The handler starts with an empty name and no cancel. That is why a handler that sets
      // nothing leaves an empty string in the buffer, not the old name.
      EXPECT_TRUE(newName.empty());
      EXPECT_FALSE(cancel);
      // The exception must not travel through the callback into the library. It becomes the answer
      // -1, and the buffer keeps the name it had.
      if (c.handler == Handler::Throws) throw std::runtime_error("handler failed");
      // Cancels also sets a name, so the case can show that the name is written even though the
      // answer is to stop.
      if (c.handler == Handler::SetsName || c.handler == Handler::Cancels) newName = "/elsewhere/arc.part2.rar";
      if (c.handler == Handler::Cancels) cancel = true;
    };
  }
  char buffer[UNRAR_VOLNAME_CAPACITY] = "arc.part2.rar";
  // The user data is the address of the TRAR and the next argument is the address of the name
  // buffer, both passed as integers.
  EXPECT_EQ(RARCallbackProc(UCM_CHANGEVOLUME, reinterpret_cast<intptr_t>(&rar), reinterpret_cast<intptr_t>(buffer), c.mode),
            c.answer);
  EXPECT_EQ(raised, c.raised);
  EXPECT_EQ(std::string(buffer), c.buffer);
}

// Two things decide whether the handler is asked: the mode must be RAR_VOL_ASK, and the archive
// must be opened already or be read to its end. The abort flag does not prevent the question; it
// only turns the answer into -1, as the abort case shows by still expecting the new name.
INSTANTIATE_TEST_SUITE_P(
    Cases, VolumeMessage,
    ::testing::Values(
        VolumeCase{"FirstListingRefusesWithoutAsking", false, false, Handler::SetsName, false, RAR_VOL_ASK, false,
                   "arc.part2.rar", -1},
        VolumeCase{"FirstListingAsksWhenReadingToTheEnd", false, true, Handler::SetsName, false, RAR_VOL_ASK, true,
                   "/elsewhere/arc.part2.rar", 0},
        VolumeCase{"OpenedAsks", true, false, Handler::SetsName, false, RAR_VOL_ASK, true, "/elsewhere/arc.part2.rar", 0},
        VolumeCase{"CancelStillWritesTheName", true, false, Handler::Cancels, false, RAR_VOL_ASK, true,
                   "/elsewhere/arc.part2.rar", -1},
        VolumeCase{"HandlerSettingNothingWritesAnEmptyName", true, false, Handler::SetsNothing, false, RAR_VOL_ASK, true,
                   "", 0},
        VolumeCase{"NoHandlerWritesTheNameBack", true, false, Handler::None, false, RAR_VOL_ASK, false, "arc.part2.rar", 0},
        VolumeCase{"AbortTurnsTheAnswerToStop", true, false, Handler::SetsName, true, RAR_VOL_ASK, true,
                   "/elsewhere/arc.part2.rar", -1},
        VolumeCase{"HandlerExceptionStops", true, false, Handler::Throws, false, RAR_VOL_ASK, true, "arc.part2.rar", -1},
        VolumeCase{"NotifyRaisesNothing", true, false, Handler::SetsName, false, RAR_VOL_NOTIFY, false, "arc.part2.rar",
                   0},
        VolumeCase{"NotifyWhileAborted", true, false, Handler::SetsName, true, RAR_VOL_NOTIFY, false, "arc.part2.rar",
                   -1},
        VolumeCase{"UnknownMode", true, false, Handler::SetsName, false, 7, false, "arc.part2.rar", 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The same message is sent before and after Abort, so the changed answer can come only from the
// flag.
TEST(CallbackMessages, OtherMessageCodesOnlyCarryTheAbortFlag) {
  TRAR rar;
  EXPECT_EQ(RARCallbackProc(7, reinterpret_cast<intptr_t>(&rar), 0, 0), 0);
  rar.Abort();
  EXPECT_EQ(RARCallbackProc(7, reinterpret_cast<intptr_t>(&rar), 0, 0), -1);
}

// The first 100 bytes arrive with no handler bound and must still be counted. After 50 more the
// handler sees 150 done for the archive and for the file; counting only while bound would give 50.
TEST(CallbackMessages, DataCountersAdvanceWithoutAHandler) {
  TRAR rar;
  TRARTestAccess::SetCurrentEntry(rar, u"e", 150);
  EXPECT_EQ(RARCallbackProc(UCM_PROCESSDATA, reinterpret_cast<intptr_t>(&rar), 0, 100), 0);
  std::vector<uint64_t> seen;
  rar.OnProgress = [&](TRAR*, const std::u16string& name, uint64_t, uint64_t archiveDone, uint64_t fileTotal,
                       uint64_t fileDone) {
    EXPECT_EQ(name, u"e");
    seen = {archiveDone, fileTotal, fileDone};
  };
  EXPECT_EQ(RARCallbackProc(UCM_PROCESSDATA, reinterpret_cast<intptr_t>(&rar), 0, 50), 0);
  EXPECT_EQ(seen, (std::vector<uint64_t>{150, 150, 150}));
}

// Through the fake library: the buffers it hands over, and what the
// component left in them.
TEST_F(FakeLibraryTest, MissingVolumeWhileListing) {
  // The first entry continues in another volume, and reading the second header makes the library
  // ask for that volume in the middle of the listing.
  FakeHeader a = File("a", 10, 10, RAR_HDR_SPLIT_AFTER);
  FakeHeader b = File("b");
  b.OnRead = {FakeCallback::Volume(RAR_VOL_ASK, "archive.part2.rar")};
  script->Headers = {a, b};
  int asked = 0;
  rar.OnNextVolumeRequired = [&](TRAR*, const std::string&, std::string& newName, bool&) {
    ++asked;
    newName = "found.part2.rar";
  };
  // Without reading to the end, the listing answers -1 itself, leaves the name alone and reports
  // the open failure under roListFiles. The bound handler is not asked.
  EXPECT_FALSE(Open());
  EXPECT_EQ(asked, 0);
  ASSERT_EQ(script->Answers.size(), 1u);
  EXPECT_EQ(script->Answers[0].Result, -1);
  EXPECT_EQ(script->Answers[0].BufferText, "archive.part2.rar");
  EXPECT_EQ(NonZeroErrors(), (std::vector<ErrorEvent>{{ERAR_EOPEN, roListFiles}}));

  // Answers gathers every callback, so it is emptied here to make index 0 belong to the second
  // open.
  script->Answers.clear();
  rar.SetReadMultiVolumeToEnd(true);
  EXPECT_TRUE(Open());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(script->Answers[0].Result, 0);
  EXPECT_EQ(script->Answers[0].BufferText, "found.part2.rar");
}

TEST_F(FakeLibraryTest, VolumeNameNeverOverrunsTheBuffer) {
  FakeHeader a = File("a");
  // The request is tied to processing the entry, not to reading its header, so it comes during
  // Test. By then the archive is open and the handler is allowed to answer.
  a.OnProcess = {FakeCallback::Volume(RAR_VOL_ASK, "archive.part2.rar")};
  script->Headers = {a};
  ASSERT_TRUE(Open());
  rar.OnNextVolumeRequired = [](TRAR*, const std::string&, std::string& newName, bool&) {
    newName = std::string(3 * UNRAR_VOLNAME_CAPACITY, 'v');
  };
  EXPECT_TRUE(rar.Test());
  ASSERT_EQ(script->Answers.size(), 1u);
  // A name of three times the capacity is cut to the capacity less one, which leaves room for the
  // terminating zero.
  EXPECT_EQ(script->Answers[0].BufferText, std::string(UNRAR_VOLNAME_CAPACITY - 1, 'v'));
  EXPECT_FALSE(script->Answers[0].Overrun);
}

// A password wanted while headers are read concerns the whole archive. The handler therefore gets
// true and the archive's path, and the request itself is what marks the information as header
// encrypted.
TEST_F(FakeLibraryTest, HeaderPasswordWhileListing) {
  FakeHeader a = File("a");
  a.OnRead = {FakeCallback::Password()};
  script->Headers = {a};
  std::vector<std::pair<bool, std::string>> requests;
  rar.OnPasswordRequired = [&](TRAR*, bool headerPassword, const std::string& fileName, std::string& password,
                               bool& cancel) {
    EXPECT_TRUE(password.empty());
    EXPECT_FALSE(cancel);
    requests.emplace_back(headerPassword, fileName);
    password = "secret";
  };
  EXPECT_TRUE(Open());
  EXPECT_EQ(requests, (std::vector<std::pair<bool, std::string>>{{true, archivePath.string()}}));
  EXPECT_TRUE(Info().HeaderEncrypted());
  EXPECT_EQ(script->Answers[0].BufferText, "secret");
  EXPECT_EQ(script->Answers[0].Result, 0);
}

TEST_F(FakeLibraryTest, EntryPasswords) {
  // The field written is the text expected in the buffer. A buffer of 128 bytes holds 127
  // characters and the zero; a buffer of one byte has room for the zero alone, so the text is
  // empty.
  const struct {
    const char* name;
    bool bound;
    std::string password;
    bool cancel;
    unsigned int bufferSize;
    std::string written;
    int answer;
  } cases[] = {
      {"Given", true, "pw", false, UNRAR_PASSWORD_CAPACITY, "pw", 0},
      {"CutToTheBuffer", true, std::string(200, 'p'), false, 128, std::string(127, 'p'), 0},
      {"CancelStillWrites", true, "pw", true, UNRAR_PASSWORD_CAPACITY, "pw", -1},
      {"NoHandlerWritesEmpty", false, "", false, UNRAR_PASSWORD_CAPACITY, "", 0},
      {"OneByteBuffer", true, "pw", false, 1, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    script->Reset();
    FakeHeader entry = File("dir/\xD1\x82.txt");
    // The bytes D1 82 are the UTF-8 form of U+0442, so both fields spell one name. The wide copy
    // made by File would be wrong for them.
    entry.FileNameW = u"dir/\u0442.txt";
    entry.OnProcess = {FakeCallback::Password(c.bufferSize)};
    script->Headers = {entry};
    ASSERT_TRUE(Open());
    std::vector<std::pair<bool, std::string>> requests;
    // The same rar serves every case. The previous handler refers to that round's requests, which
    // no longer exists, so it must go even when this case binds none.
    rar.OnPasswordRequired = nullptr;
    if (c.bound) {
      rar.OnPasswordRequired = [&](TRAR*, bool headerPassword, const std::string& fileName, std::string& password,
                                   bool& cancel) {
        requests.emplace_back(headerPassword, fileName);
        password = c.password;
        cancel = c.cancel;
      };
    }
    // The outcome is not checked, because it depends on the case; the recorded answers are what
    // counts.
    rar.Test();
    if (c.bound) {
      EXPECT_EQ(requests, (std::vector<std::pair<bool, std::string>>{{false, "dir/\xD1\x82.txt"}}));
    }
    ASSERT_EQ(script->Answers.size(), 1u);
    EXPECT_EQ(script->Answers[0].BufferText, c.written);
    EXPECT_FALSE(script->Answers[0].Overrun);
    EXPECT_EQ(script->Answers[0].Result, c.answer);
    // A password asked for an entry must not mark the headers as encrypted.
    EXPECT_FALSE(Info().HeaderEncrypted());
  }
}

}  // namespace
