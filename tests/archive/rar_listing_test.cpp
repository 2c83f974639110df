// OpenFile: the facts, the items and the error reports of a listing.
#include "fake_library_fixture.h"

namespace {

// The value needs 33 bits, so a 32-bit step between the header record and the sums would change
// it.
constexpr uint64_t kFiveGiB = 5ull << 30;

TEST_F(FakeLibraryTest, ListsEveryEntryAndReportsEveryStep) {
  FakeHeader a = File("dir/a.txt", 100, 40);
  // The wide name has a Cyrillic letter that looks like the Latin one in the narrow name. The two
  // differ, so the item must take each from its own field.
  a.FileNameW = u"dir/\u0430.txt";
  a.HostOS = RAR_HOST_UNIX;
  // The checksum is expected as upper-case hexadecimal digits without leading zeros, so 0xABC
  // becomes "ABC".
  a.FileCRC = 0xABC;
  // Years count from 1980 and seconds in steps of two: 31 gives 2011 and 3 gives 6.
  a.FileTime = (31u << 25) | (9u << 21) | (14u << 16) | (13u << 11) | (5u << 5) | 3u;  // 2011-09-14 13:05:06
  a.UnpVer = 29;
  a.Method = 0x35;
  a.FileAttr = 0x21;
  // The dictionary code sits above the low five bits. Code 4 here means 65536 << 4, one MiB, a
  // value the later entry's code 2 is meant to replace.
  a.Flags = RAR_HDR_ENCRYPTED | (4u << 5);
  FakeHeader b = File("b.txt", 50, 50, 2u << 5);
  b.UnpVer = 20;
  b.HostOS = 7;
  FakeHeader dirEntry = Folder("dir");
  // The folder's sizes are set to zero so that the sums below come from the two files alone: 40 +
  // 50 = 90 packed and 100 + 50 = 150 unpacked.
  dirEntry.PackSize = 0;
  dirEntry.UnpSize = 0;
  script->Headers = {a, b, dirEntry};

  EXPECT_TRUE(Open());
  EXPECT_EQ(script->OpenedName, archivePath.string());
  // The archive name goes to the library in its 8-bit form only, with the wide one left null.
  EXPECT_TRUE(script->OpenedNameWideWasNull);
  EXPECT_EQ(script->OpenedMode, unsigned{RAR_OM_LIST});
  EXPECT_EQ(script->OpenedCommentBufferSize, 65536u);
  EXPECT_EQ(script->OpenedMaxMemoryMiB, 0u) << "the library's default ceiling";
  EXPECT_EQ(script->Count("setcallback"), 1);
  EXPECT_EQ(script->Calls[1].Function, "setcallback") << "registered right after the open";
  EXPECT_EQ(script->OpenHandles, 0);
  for (const auto& p : script->Processes()) {
    EXPECT_EQ(p.Operation, RAR_SKIP);
    EXPECT_FALSE(p.HasDestPath || p.HasDestName);
  }
  // Successful steps are reported too, with code 0: one for reading the header and one for
  // skipping the data, so three entries give six events. Reaching the end adds none.
  EXPECT_EQ(errors, std::vector<ErrorEvent>(6, ErrorEvent{0, roListFiles}));

  ASSERT_EQ(listed.size(), 3u);
  const TRARFileItem& item = listed[0];
  EXPECT_EQ(item.FileName, "dir/a.txt");
  EXPECT_EQ(item.FileNameW, u"dir/\u0430.txt");
  EXPECT_EQ(item.CompressedSize, 40u);
  EXPECT_EQ(item.UnCompressedSize, 100u);
  EXPECT_EQ(item.HostOS, u"Unix");
  EXPECT_EQ(item.CRC32, u"ABC");
  EXPECT_EQ(item.Attributes, 0x21u);
  EXPECT_TRUE(item.Comment.empty());
  EXPECT_EQ(item.Time, (TDateTime{2011, 9, 14, 13, 5, 6}));
  EXPECT_EQ(item.CompressionMethod, 0x35u);
  EXPECT_EQ(item.ArchiverVersion, 29u);
  EXPECT_TRUE(item.Encrypted);
  // A checksum of zero still gives one digit, not an empty text.
  EXPECT_EQ(listed[1].CRC32, u"0");
  EXPECT_EQ(listed[1].HostOS, u"unknown");
  EXPECT_FALSE(listed[1].Encrypted);

  const auto& info = Info();
  EXPECT_TRUE(info.Opened());
  EXPECT_EQ(info.FileName(), archivePath.string());
  // The folder entry is listed but not counted, which is why three items stand beside two files.
  EXPECT_EQ(info.TotalFiles(), 2);
  EXPECT_EQ(info.CompressedSize(), 90);
  EXPECT_EQ(info.UnCompressedSize(), 150);
  // The version 29 is split into its tens and its units. The 20 of the second file does not
  // replace it.
  EXPECT_EQ(info.ArchiverMajorVersion(), 2u);
  EXPECT_EQ(info.ArchiverMinorVersion(), 9u);
  // Code 2 of b.txt gives 65536 << 2 = 262144. The folder after it is not a counted entry and
  // leaves the value alone.
  EXPECT_EQ(info.DictionarySize(), 262144) << "the last counted entry's code wins";
  // One encrypted entry is enough for the archive's fact, although b.txt is not encrypted.
  EXPECT_TRUE(info.Encryption());
  EXPECT_FALSE(info.Solid());
  EXPECT_EQ(info.HostOS(), u"Windows") << "the last entry's host";
  EXPECT_FALSE(info.MultiVolume());
  EXPECT_FALSE(info.SFX());
}

TEST_F(FakeLibraryTest, EmptyArchiveAndNoListHandler) {
  // The listing has to work without a handler; the facts about the archive are gathered regardless
  // of whether someone takes the items.
  rar.OnListFile = nullptr;
  EXPECT_TRUE(Open());
  EXPECT_TRUE(Info().Opened());
  EXPECT_EQ(Info().TotalFiles(), 0);
  EXPECT_TRUE(errors.empty());

  script->Headers = {File("a", 7, 3)};
  // The same object opens a second time, and the facts of the empty archive give way to the new
  // ones.
  EXPECT_TRUE(Open());
  EXPECT_EQ(Info().TotalFiles(), 1) << "facts are kept without a list handler";
  EXPECT_EQ(Info().UnCompressedSize(), 7);
}

// Which entries count as folders: a folder neither counts in TotalFiles nor
// sets DictionarySize, but its sizes are summed.
TEST_F(FakeLibraryTest, FolderTest) {
  // 0xE0 is code 7 in the three dictionary bits, which marks a folder. 0x70 is code 3 with the
  // solid bit beside it and must not be taken for that mark. The attribute 0x10 counts as a folder
  // only when it stands alone, so 0x30 does not.
  const struct {
    const char* name;
    unsigned int flags;
    unsigned int attr;
    bool folder;
  } cases[] = {
      {"DirectoryCode", 0xE0, 0x30, true},
      {"FolderAttributeOnly", 0x00, 0x10, true},
      {"SolidWithDictionaryCode3", 0x70, 0x20, false},
      {"FolderAttributeWithArchiveBit", 0x00, 0x30, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // This entry sets the dictionary to 65536 << 1 = 131072 beforehand. If the second entry is a
    // folder, that value has to remain.
    FakeHeader before = File("before", 1, 1, 1u << 5);
    FakeHeader entry = File(c.name, 8, 4, c.flags);
    entry.FileAttr = c.attr;
    script->Reset();
    script->Headers = {before, entry};
    listed.clear();
    ASSERT_TRUE(Open());
    EXPECT_EQ(listed.size(), 2u);
    EXPECT_EQ(Info().TotalFiles(), c.folder ? 1 : 2);
    // For a file its own code decides: flags 0x70 give code 3 and 524288, flags 0 give 65536.
    EXPECT_EQ(Info().DictionarySize(), c.folder ? 131072 : 65536 << ((c.flags >> 5) & 7));
    // The sum is 1 + 8 in every case, since a folder's size is added as well.
    EXPECT_EQ(Info().UnCompressedSize(), 9);
  }
}

// The flag code stops at "4 MiB or more"; the record's DictSize (KiB) tells
// the larger sizes. A library that leaves it zero still gives 4 MiB.
TEST_F(FakeLibraryTest, DictionaryBeyondTheLargestCodeComesFromDictSize) {
  // Code 6 is 65536 << 6, or 4 MiB, and only there does DictSize count: 8 * 1024 KiB make 8 MiB.
  // The 6 GiB case does not fit in 32 bits. With the smaller code 3 the code wins and gives 512
  // KiB, whatever DictSize says.
  const struct {
    unsigned int code;
    unsigned int dictKiB;
    int64_t expected;
  } cases[] = {
      {6, 8 * 1024, int64_t{8} << 20},
      {6, 6u * 1024 * 1024, int64_t{6} << 30},
      {6, 0, int64_t{4} << 20},
      {3, 8 * 1024, int64_t{512} << 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dictKiB);
    FakeHeader entry = File("a", 8, 4, c.code << 5);
    entry.DictSize = c.dictKiB;
    script->Reset();
    script->Headers = {entry};
    ASSERT_TRUE(Open());
    EXPECT_EQ(Info().DictionarySize(), c.expected);
  }
}

// The archive's memory need is the largest its entries' header records
// tell, wherever that entry stands (a small entry after the big one does
// not hide it). A library too old to tell gives each entry's whole
// dictionary instead, the amount it checks against.
TEST_F(FakeLibraryTest, MemoryNeedIsTheLargestOfTheEntries) {
  FakeHeader big = File("big", 8, 4, 6u << 5);
  big.DictSize = 2u * 1024 * 1024;  // 2 GiB, in KiB
  // The need is set below the dictionary of 2048 MiB, so the result shows which of the two figures
  // was used.
  big.MemoryNeedMiB = 1536;
  FakeHeader small = File("small", 8, 4, 6u << 5);
  small.DictSize = 2u * 1024 * 1024;
  // The later entry needs far less than the first. A value simply taken over from the last entry
  // would give 1 instead of 1536.
  small.MemoryNeedMiB = 1;
  FakeHeader folder = File("folder", 0, 0, RAR_HDR_DIRECTORY);
  const struct {
    int version;
    uint32_t expected;
  } cases[] = {{RAR_DLL_VERSION, 1536}, {11, 2048}};
  // With version 11 the recorded needs are ignored and the dictionary counts: 2 * 1024 * 1024 KiB
  // are 2048 MiB.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    script->Reset();
    script->Version = c.version;
    script->Headers = {big, small, folder};
    ASSERT_TRUE(Open());
    EXPECT_EQ(Info().MemoryNeedMiB(), c.expected);
  }
}

TEST_F(FakeLibraryTest, SizesAreSixtyFourBit) {
  script->Headers = {File("huge.bin", kFiveGiB, kFiveGiB + 7), File("small", 3, 2)};
  ASSERT_TRUE(Open());
  EXPECT_EQ(listed[0].UnCompressedSize, kFiveGiB);
  EXPECT_EQ(listed[0].CompressedSize, kFiveGiB + 7);
  // The unpacked sum is five GiB + 3, the packed one five GiB + 7 + 2, so both pass the 32-bit
  // limit in the adding as well as in the items.
  EXPECT_EQ(Info().UnCompressedSize(), static_cast<int64_t>(kFiveGiB + 3));
  EXPECT_EQ(Info().CompressedSize(), static_cast<int64_t>(kFiveGiB + 9));
}

TEST_F(FakeLibraryTest, ArchiveSumsStopAtTheLargestSignedValue) {
  // This value is 2^64 - 2, which would turn into -2 when read as signed. Adding 5 in unsigned
  // arithmetic would wrap round to 3. The sums must instead stay at the largest signed value.
  const uint64_t huge = UINT64_MAX - 1;
  script->Headers = {File("a", huge, huge), File("b", huge, 5)};
  ASSERT_TRUE(Open());
  EXPECT_EQ(Info().UnCompressedSize(), INT64_MAX);
  EXPECT_EQ(Info().CompressedSize(), INT64_MAX);
}

TEST_F(FakeLibraryTest, SplitEntryPartsAreSummedWhenReadingToTheEnd) {
  const auto parts = [&] {
    return std::vector<FakeHeader>{File("big", 250, 100, RAR_HDR_SPLIT_AFTER),
                                   File("big", 250, 100, RAR_HDR_SPLIT_BEFORE | RAR_HDR_SPLIT_AFTER),
                                   File("big", 250, 50, RAR_HDR_SPLIT_BEFORE), File("next", 1, 1)};
  };
  // The three parts of big hold 100 + 100 + 50 packed bytes, while each header repeats the full
  // unpacked size of 250.
  script->Headers = parts();
  rar.SetReadMultiVolumeToEnd(true);
  ASSERT_TRUE(Open());
  EXPECT_EQ(script->OpenedMode, unsigned{RAR_OM_LIST_INCSPLIT});
  ASSERT_EQ(listed.size(), 2u);
  // The parts are joined into one item, so the packed sizes are added up to 250.
  EXPECT_EQ(listed[0].CompressedSize, 250u);
  EXPECT_EQ(Info().CompressedSize(), 251);
  // The unpacked size is counted once for the whole entry: 250 + 1. Adding it for each part would
  // give 751.
  EXPECT_EQ(Info().UnCompressedSize(), 251);
  EXPECT_EQ(Info().TotalFiles(), 2);
  EXPECT_TRUE(Info().MultiVolume());

  // Without it every header the library gives is accounted as it comes.
  rar.SetReadMultiVolumeToEnd(false);
  listed.clear();
  ASSERT_TRUE(Open());
  EXPECT_EQ(script->OpenedMode, unsigned{RAR_OM_LIST});
  // Now each of the three parts is an item of its own, followed by next. The packed sum stays at
  // 251, because it adds up the same pieces.
  EXPECT_EQ(listed.size(), 4u);
  EXPECT_EQ(Info().CompressedSize(), 251);
  EXPECT_TRUE(Info().MultiVolume());
}

// Opened at a later volume, the set is read from where the library says it
// starts; an entry met only by its later parts (however many) is marked as
// starting in a missing volume.
TEST_F(FakeLibraryTest, SetIsReadFromItsStartAndEntriesStartingEarlierAreMarked) {
  const std::string first = (dir / "set.part02.rar").string();
  std::ofstream(first) << "Rar!";
  script->FirstVolume = first;
  // Volumes are numbered from zero here: part02 is number 1, which also says that one volume comes
  // before it.
  script->FirstVolumeNumber = 1;
  script->MissingVolume = (dir / "set.part01.rar").string();
  // The first header already has the split-before flag, so the start of big is not seen in this
  // set. The second part repeats that flag, and the mark must survive the joining.
  script->Headers = {File("big", 250, 100, RAR_HDR_SPLIT_BEFORE | RAR_HDR_SPLIT_AFTER),
                     File("big", 250, 100, RAR_HDR_SPLIT_BEFORE | RAR_HDR_SPLIT_AFTER),
                     File("big", 250, 50, RAR_HDR_SPLIT_BEFORE), File("next", 1, 1)};
  rar.SetReadMultiVolumeToEnd(true);
  ASSERT_TRUE(Open());
  // The library is asked once, with the path the caller gave, and its answer is then used for the
  // open and for the file name in the facts.
  EXPECT_EQ(script->FirstVolumeQueries, std::vector<std::string>{archivePath.string()});
  EXPECT_EQ(script->OpenedName, first);
  EXPECT_EQ(Info().FileName(), first);
  EXPECT_EQ(Info().EarlierVolumes(), 1u);
  EXPECT_EQ(Info().MissingVolume(), script->MissingVolume);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_TRUE(listed[0].StartsInMissingVolume);
  // The mark belongs to the entry, not to the set: next starts in a volume that is there.
  EXPECT_FALSE(listed[1].StartsInMissingVolume);
  EXPECT_EQ(rar.EntriesStartingInMissingVolumes(), std::vector<std::u16string>{u"big"});

  // A library that cannot tell leaves the path as given.
  script->FirstVolumeResult = ERAR_UNKNOWN_FORMAT;
  ASSERT_TRUE(Open());
  EXPECT_EQ(script->OpenedName, archivePath.string());
  // The facts of the open before must not linger: both the number of earlier volumes and the
  // missing name are empty again.
  EXPECT_EQ(Info().EarlierVolumes(), 0u);
  EXPECT_TRUE(Info().MissingVolume().empty());
}

TEST_F(FakeLibraryTest, ArchiveFlagsAndComment) {
  // The comment flag is left out on purpose, so the comment fact below can come only from the
  // comment that was read.
  script->ArchiveFlags = RAR_ARC_LOCKED | RAR_ARC_SOLID | RAR_ARC_SIGNED | RAR_ARC_RECOVERY | RAR_ARC_ENCHEADERS;
  // State 1 means that the whole comment is in the buffer.
  script->CommentState = 1;
  script->Comment = std::string(100, 'c');
  ASSERT_TRUE(Open());
  const auto& info = Info();
  EXPECT_TRUE(info.Locked() && info.Solid() && info.Signed() && info.Recovery() && info.HeaderEncrypted());
  EXPECT_TRUE(info.ArchiveComment());
  EXPECT_EQ(info.Comment(), std::string(100, 'c'));

  // The comment flag alone, without a comment, leaves no comment fact.
  script->Reset();
  script->ArchiveFlags = RAR_ARC_COMMENT;
  ASSERT_TRUE(Open());
  EXPECT_FALSE(Info().ArchiveComment());
  EXPECT_TRUE(Info().Comment().empty());
  EXPECT_FALSE(Info().Locked());
}

// A comment that cannot be read (damaged, too large to decode, without a
// decoder, encrypted, anything the library answers) is told as such; the
// archive opens and its entries are listed all the same.
TEST_F(FakeLibraryTest, UnreadableCommentLeavesTheEntriesReadable) {
  // Besides the named codes, the plain value 2 is tried, so the handling cannot depend on a list
  // of known errors.
  for (const unsigned int state : {ERAR_NO_MEMORY, ERAR_BAD_DATA, ERAR_UNKNOWN_FORMAT, ERAR_UNKNOWN, ERAR_EREAD, 2}) {
    SCOPED_TRACE(state);
    script->Reset();
    script->CommentState = state;
    // Text left in the buffer after a failed read must not be taken for the comment.
    script->Comment = "garbage the library left";
    script->Headers = {File("a")};
    errors.clear();
    listed.clear();
    EXPECT_TRUE(Open());
    EXPECT_EQ(listed.size(), 1u);
    EXPECT_TRUE(Info().ArchiveComment());
    EXPECT_TRUE(Info().CommentDamaged());
    EXPECT_TRUE(Info().Comment().empty());
    EXPECT_TRUE(NonZeroErrors().empty());
    // The damaged comment does not raise the abort flag; otherwise the listing would stop before
    // the entries.
    EXPECT_FALSE(TRARTestAccess::Abort(rar));
  }
  script->Reset();
  script->CommentState = 1;
  script->Comment = "fine";
  ASSERT_TRUE(Open());
  // The damage mark belongs to one archive and is gone once a readable comment follows.
  EXPECT_FALSE(Info().CommentDamaged());
}

// A comment that does not fit in the 64 KiB buffer: the library gives what
// fits; the archive opens and lists with that beginning, marked as cut, and
// the mark goes with the next archive.
TEST_F(FakeLibraryTest, CommentLongerThanTheBufferIsKeptCutAndTheArchiveOpens) {
  script->CommentState = ERAR_SMALL_BUF;
  // With 70000 bytes the comment is longer than the buffer of 65536.
  script->Comment = std::string(70000, 'c');
  script->Headers = {File("a")};
  ASSERT_TRUE(Open());
  EXPECT_EQ(listed.size(), 1u);
  EXPECT_TRUE(Info().ArchiveComment());
  EXPECT_TRUE(Info().CommentCut());
  // One byte of the 65536 is taken by the closing zero, which leaves 65535 for the text.
  EXPECT_EQ(Info().Comment(), std::string(65535, 'c'));
  // The cut comment is not reported as an error; what the handler hears are the successful steps
  // of the listing.
  for (const ErrorEvent& e : errors) EXPECT_EQ(e.code, 0);
  EXPECT_FALSE(TRARTestAccess::Abort(rar));

  script->Reset();
  script->CommentState = 1;
  script->Comment = "short";
  ASSERT_TRUE(Open());
  EXPECT_FALSE(Info().CommentCut());
  EXPECT_EQ(Info().Comment(), "short");
}

TEST_F(FakeLibraryTest, OpenWithoutHandleReports99) {
  script->OpenFails = true;
  EXPECT_FALSE(Open());
  EXPECT_EQ(errors, (std::vector<ErrorEvent>{{99, roInitArchive}}));
  EXPECT_TRUE(TRARTestAccess::Abort(rar));
  // Opened is true although OpenFile returned false, so it does not tell whether the library could
  // open the archive; the return value does.
  EXPECT_TRUE(Info().Opened());
  // Without a handle there is nothing to close, and a close call would hand the library an invalid
  // one.
  EXPECT_EQ(script->Count("close"), 0);
}

TEST_F(FakeLibraryTest, MissingArchiveFileOrFolderFailsWithoutAnEvent) {
  // The second path exists but is a folder, so being there on disk is not enough to reach the
  // library.
  for (const auto& path : {dir / "missing.rar", dir}) {
    EXPECT_FALSE(rar.OpenFile(path.u16string()));
    EXPECT_TRUE(Info().Opened());
    // The facts keep the name that was asked for, even though nothing was opened under it.
    EXPECT_EQ(Info().FileName(), path.string());
  }
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(script->Count("open"), 0);
}

TEST_F(FakeLibraryTest, UnrepresentableNameIsLookedForUnderItsSubstitute) {
  std::u16string path = dir.u16string() + u"/x";
  path += static_cast<char16_t>(0xD800);  // an unpaired surrogate has no 8-bit form
  path += u".rar";
  EXPECT_FALSE(rar.OpenFile(path));
  // The three bytes are the UTF-8 form of U+FFFD, the replacement character that stands in for the
  // unpaired surrogate.
  EXPECT_EQ(Info().FileName(), dir.string() + "/x\xEF\xBF\xBD.rar");

  // Once a file with the substituted name exists, the same unrepresentable path opens it.
  std::ofstream(dir / "x\xEF\xBF\xBD.rar") << "Rar!";
  EXPECT_TRUE(rar.OpenFile(path));
}

TEST_F(FakeLibraryTest, FailingStepsEndTheListing) {
  struct Case {
    const char* name;
    int readResult;   // of the second header
    int skipResult;   // of the second entry
    std::vector<ErrorEvent> expected;
    size_t listedCount;
  };
  // Entry a gives two events of code 0, for its read and its skip. A failing read of b then ends
  // the list with one item. If the skip fails instead, the read of b has succeeded and its item
  // was handed out before, hence the extra 0 and two items.
  const Case cases[] = {
      {"ReadError", ERAR_BAD_DATA, 0, {{0, roListFiles}, {0, roListFiles}, {ERAR_BAD_DATA, roListFiles}}, 1},
      {"SkipError", 0, ERAR_EREAD, {{0, roListFiles}, {0, roListFiles}, {0, roListFiles}, {ERAR_EREAD, roListFiles}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    script->Reset();
    script->Headers = {File("a"), File("b"), File("c")};
    script->Headers[1].ReadResult = c.readResult;
    script->Headers[1].SkipResult = c.skipResult;
    errors.clear();
    listed.clear();
    EXPECT_FALSE(Open());
    EXPECT_EQ(errors, c.expected);
    EXPECT_EQ(listed.size(), c.listedCount);
    EXPECT_EQ(script->Count("read"), 2) << "no later header is read";
    EXPECT_EQ(script->OpenHandles, 0);
    EXPECT_TRUE(Info().Opened());
  }
}

TEST_F(FakeLibraryTest, CloseErrorIsReportedButKeepsTheResult) {
  script->CloseResult = ERAR_ECLOSE;
  EXPECT_TRUE(Open());
  EXPECT_EQ(NonZeroErrors(), (std::vector<ErrorEvent>{{ERAR_ECLOSE, roInitArchive}}));
  // The close error raises the abort flag although the result stays true. The next open succeeds
  // all the same, so the flag is not carried over.
  EXPECT_TRUE(TRARTestAccess::Abort(rar));

  script->CloseResult = ERAR_BAD_DATA;  // other codes are not reported
  errors.clear();
  EXPECT_TRUE(Open());
  EXPECT_TRUE(NonZeroErrors().empty());
}

TEST_F(FakeLibraryTest, HandlerExceptionClosesTheArchiveAndReachesTheCaller) {
  script->Headers = {File("a"), File("b")};
  // The handler throws while the archive is open, in the middle of the listing.
  rar.OnListFile = [](TRAR*, const TRARFileItem&) { throw std::runtime_error("handler failed"); };
  EXPECT_THROW(Open(), std::runtime_error);
  EXPECT_EQ(script->OpenHandles, 0);
  // An exception leaves Opened false, unlike the failures that end in a normal return.
  EXPECT_FALSE(Info().Opened());
}

TEST_F(FakeLibraryTest, AbortFromAHandlerEndsTheListing) {
  script->Headers = {File("a"), File("b"), File("c")};
  rar.OnListFile = [&](TRAR* sender, const TRARFileItem&) { sender->Abort(); };
  EXPECT_FALSE(Open());
  // The abort takes effect right after the first item, so the header of b is not read.
  EXPECT_EQ(script->Count("read"), 1);
  EXPECT_EQ(script->OpenHandles, 0);
}

TEST_F(FakeLibraryTest, SelfExtractorFact) {
  // A 64-bit Windows program counts as a self-extractor too.
  std::string image(0x80 + 64, '\0');
  // The image holds just the marks of a Windows program: "MZ" at the start, and at 0x3C the place
  // of the next header, 0x80.
  image[0] = 'M';
  image[1] = 'Z';
  image[0x3C] = static_cast<char>(0x80);
  // The length is given because the text contains zero bytes; without it the string would end
  // after "PE".
  image.replace(0x80, 4, std::string("PE\0\0", 4));
  // Four bytes of signature and twenty of file header lie before this place. The two bytes read
  // together, low one first, give 0x020B, the mark of the 64-bit form.
  image[0x80 + 24] = 0x0B;
  image[0x80 + 25] = 0x02;
  std::ofstream(archivePath, std::ios::binary | std::ios::trunc) << image;
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Info().SFX());
  EXPECT_TRUE(IsExecutableFile(archivePath.u16string()));

  // The same path now holds archive bytes, so the fact must be found anew at every open.
  std::ofstream(archivePath, std::ios::binary | std::ios::trunc) << "Rar!\x1A\x07\x01";
  ASSERT_TRUE(Open());
  EXPECT_FALSE(Info().SFX());
  // A file that is not there is simply no program; the question gives false instead of failing.
  EXPECT_FALSE(IsExecutableFile((dir / "missing.exe").u16string()));
}

// The memory ceiling reaches every open: listing, and testing or extracting.
TEST_F(FakeLibraryTest, MaxMemoryMiBGoesWithEveryOpen) {
  script->Headers = {File("a.txt", 10, 10)};
  rar.SetMaxMemoryMiB(512);
  ASSERT_TRUE(Open());
  EXPECT_EQ(script->OpenedMaxMemoryMiB, 512u);
  // The recorded value is wiped so that the 512 seen afterwards can come only from the open made
  // by Test.
  script->OpenedMaxMemoryMiB = 0;
  EXPECT_TRUE(rar.Test());
  EXPECT_EQ(script->OpenedMode, unsigned{RAR_OM_EXTRACT});
  EXPECT_EQ(script->OpenedMaxMemoryMiB, 512u);
}

}  // namespace
