// Life cycle, library binding and error dispatch of TRAR.
#include <dlfcn.h>

#include "fake_library_fixture.h"
#include "platform/hooks.h"

namespace {

// Collects message boxes as "caption|text" while it lives. The hook is shared by the whole process
// and holds this object's address, so the destructor has to remove it, and only one recorder can
// receive at a time.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder() {
    platform::setMessageBoxHook([this](const std::string& text, const std::string& caption) {
      boxes.push_back(caption + "|" + text);
    });
  }
  ~MessageBoxRecorder() { platform::setMessageBoxHook(nullptr); }
  std::vector<std::string> boxes;
};

TEST(TRARCore, NewComponentState) {
  TRAR rar;
  EXPECT_EQ(rar.Version(), u"1.2");
  EXPECT_EQ(rar.GetVersion(), u"1.2");
  EXPECT_EQ(rar.DllName(), "libunrar.so");
  EXPECT_FALSE(rar.ReadMultiVolumeToEnd());
  EXPECT_FALSE(rar.IsDLLLoaded());
  EXPECT_FALSE(TRARTestAccess::Abort(rar));
  // The callback gets the component back from this value, so it has to be the component's own
  // address.
  EXPECT_EQ(TRARTestAccess::UserData(rar), reinterpret_cast<intptr_t>(&rar));
  ASSERT_NE(rar.ArchiveInformation(), nullptr);
  rar.Abort();
  EXPECT_TRUE(TRARTestAccess::Abort(rar));
  EXPECT_EQ(rar.Version(), u"1.2");
}

void expectEmpty(const TRARArchiveInformation& info) {
  EXPECT_FALSE(info.Opened() || info.Encryption() || info.Solid() || info.HeaderEncrypted() || info.MultiVolume() ||
               info.ArchiveComment() || info.FileComment() || info.Signed() || info.Locked() || info.Recovery() ||
               info.SFX());
  // One check covers several numbers: as none of them is negative, a sum of zero means each is
  // zero.
  EXPECT_EQ(info.ArchiverMajorVersion() + info.ArchiverMinorVersion(), 0u);
  EXPECT_EQ(info.DictionarySize() + info.CompressedSize() + info.UnCompressedSize() + info.TotalFiles(), 0);
  EXPECT_TRUE(info.FileName().empty() && info.HostOS().empty() && info.Comment().empty());
}

// The script turns on as much as it can, so that Reset has real values to clear.
TEST_F(FakeLibraryTest, InformationStartsEmptyAndResetEmptiesIt) {
  expectEmpty(Info());
  script->ArchiveFlags = 0xFF;
  script->CommentState = 1;
  script->Comment = "hello";
  script->Headers = {File("a", 10, 5, RAR_HDR_ENCRYPTED | RAR_HDR_SOLID | RAR_HDR_SPLIT_AFTER)};
  script->Headers[0].CmtSize = 3;
  ASSERT_TRUE(Open());
  // Without this check the test would also pass if opening had filled in nothing.
  ASSERT_TRUE(Info().Opened() && Info().Locked() && Info().FileComment() && Info().TotalFiles() == 1);
  rar.ArchiveInformation()->Reset();
  expectEmpty(Info());
}

// The library is absent until the first open and then stays through further opens; only UnloadDLL
// takes it away here.
TEST_F(FakeLibraryTest, LibraryIsLoadedOnFirstOpenAndKeptUntilDestroyed) {
  EXPECT_FALSE(rar.IsDLLLoaded());
  EXPECT_TRUE(Open());
  EXPECT_TRUE(rar.IsDLLLoaded());
  EXPECT_TRUE(Open());
  EXPECT_TRUE(rar.IsDLLLoaded());
  rar.LoadDLL();  // loading again replaces the handle
  EXPECT_TRUE(rar.IsDLLLoaded());
  rar.UnloadDLL();
  EXPECT_FALSE(rar.IsDLLLoaded());
}

TEST(TRARCore, LibraryLackingAnEntryPointIsFreedAndOpenReports99) {
  // Nothing else in this process loads the incomplete variant.
  TRAR rar;
  rar.SetDllName(FAKE_UNRAR_INCOMPLETE_PATH);
  std::vector<ErrorEvent> errors;
  rar.OnError = [&](TRAR*, int32_t code, TRAROperation op) { errors.push_back({code, op}); };
  MessageBoxRecorder boxes;
  EXPECT_FALSE(rar.OpenFile(u"/tmp/whatever.rar"));
  EXPECT_FALSE(rar.IsDLLLoaded());
  // RTLD_NOLOAD gives a handle only if the library is already in memory, so null proves that the
  // failed load was undone.
  EXPECT_EQ(dlopen(FAKE_UNRAR_INCOMPLETE_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "library left in memory";
  EXPECT_EQ(errors, (std::vector<ErrorEvent>{{99, roInitArchive}}));
  // Code 99 is fatal and sets the abort flag, yet the flag does not keep the second open below
  // from trying again.
  EXPECT_TRUE(TRARTestAccess::Abort(rar));
  EXPECT_FALSE(rar.ArchiveInformation()->Opened());
  EXPECT_TRUE(rar.ArchiveInformation()->FileName().empty());
  EXPECT_TRUE(boxes.boxes.empty());
  // A later open tries to load again, with the same outcome.
  EXPECT_FALSE(rar.OpenFile(u"/tmp/whatever.rar"));
  // One report for each open, since the failure is not remembered.
  EXPECT_EQ(errors.size(), 2u);
}

// Here dlopen itself finds nothing, whereas the test above loads a library and misses a function
// in it. The caller sees the same code 99 for both.
TEST(TRARCore, MissingLibraryReports99WithoutAMessage) {
  TRAR rar;
  rar.SetDllName("libquillfen-missing.so");
  std::vector<ErrorEvent> errors;
  rar.OnError = [&](TRAR*, int32_t code, TRAROperation op) { errors.push_back({code, op}); };
  MessageBoxRecorder boxes;
  EXPECT_FALSE(rar.OpenFile(u"/tmp/whatever.rar"));
  EXPECT_EQ(errors, (std::vector<ErrorEvent>{{99, roInitArchive}}));
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(FakeLibraryTest, OutdatedLibraryShowsTheBoxOnceAndIsUsed) {
  for (const int version : {3, 4}) {
    SCOPED_TRACE(version);
    // A new component for each version, so nothing remembered from version 3 can hide a box for
    // version 4.
    TRAR other;
    other.SetDllName(FAKE_UNRAR_PATH);
    int listedCount = 0;
    other.OnListFile = [&](TRAR*, const TRARFileItem&) { ++listedCount; };
    script->Reset();
    script->Version = version;
    script->Headers = {File("a.txt")};
    MessageBoxRecorder boxes;
    EXPECT_TRUE(other.OpenFile(archivePath.u16string()));
    EXPECT_TRUE(other.OpenFile(archivePath.u16string()));
    // Each open lists the single entry, so 2 shows that the outdated library was used both times.
    EXPECT_EQ(listedCount, 2);
    if (version == 3) {
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_EQ(boxes.boxes[0], "error|please download the newest \"libunrar.so\" file. See " QUILLFEN_LIBRARY_URL);
    } else {
      EXPECT_TRUE(boxes.boxes.empty());
    }
  }
}

// Codes 11, 12, 14 to 21 and 99 are fatal. The neighbours 10, 13 and 22 are in the table to pin
// down the edges of those ranges.
TEST(TRARCore, DoErrorSetsAbortOnlyForFatalCodes) {
  const struct {
    int32_t code;
    bool fatal;
  } cases[] = {{0, false},  {10, false}, {11, true}, {12, true}, {13, false}, {14, true}, {15, true}, {16, true},
               {17, true},  {18, true},  {19, true}, {20, true}, {21, true},  {99, true}, {22, false}, {-1, false}};
  // The flag must not depend on a handler being bound, so the table runs both ways.
  for (const bool withHandler : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "code " << c.code << (withHandler ? " with" : " without") << " handler");
      TRAR rar;
      std::vector<ErrorEvent> errors;
      bool abortSeenByHandler = false;
      if (withHandler) {
        rar.OnError = [&](TRAR* sender, int32_t code, TRAROperation op) {
          EXPECT_EQ(sender, &rar);
          // Read inside the event, because a check made afterwards could not tell whether the flag
          // or the event came first.
          abortSeenByHandler = TRARTestAccess::Abort(rar);
          errors.push_back({code, op});
        };
      }
      rar.DoError(c.code, roTest);
      EXPECT_EQ(TRARTestAccess::Abort(rar), c.fatal);
      if (withHandler) {
        EXPECT_EQ(errors, (std::vector<ErrorEvent>{{c.code, roTest}}));
        EXPECT_EQ(abortSeenByHandler, c.fatal) << "the flag is set before the event";
      }
      // A set flag is never cleared by a harmless code.
      TRARTestAccess::SetAbort(rar, true);
      rar.DoError(c.code, roTest);
      EXPECT_TRUE(TRARTestAccess::Abort(rar));
    }
  }
}

TEST(TRARCore, DestroyingWithoutALibraryFreesOnlyItsOwnObjects) {
  // Allocated by hand so that the destructor runs inside the test, after an unload that had
  // nothing to do.
  auto* rar = new TRAR;
  rar->UnloadDLL();  // nothing loaded: nothing to free
  EXPECT_FALSE(rar->IsDLLLoaded());
  delete rar;
}

}  // namespace
