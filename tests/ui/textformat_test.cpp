// Byte counts, flags and the Archive Information report as text.
#include <gtest/gtest.h>

#include "RAR.h"
#include "TextFormat.h"

// Writes the fields directly, so the report can be checked without opening an archive. Flags that
// Fill leaves alone, such as the locked and signed ones, are expected as False in the full report
// below.
struct TRARTestAccess {
  static void Fill(TRARArchiveInformation& info) {
    info.FOpened = true;
    info.FFileName = "/data/set.rar";
    info.FArchiverMajorVersion = 2;
    info.FArchiverMinorVersion = 9;
    info.FDictionarySize = 4194304;
    info.FEncryption = true;
    info.FSolid = true;
    info.FHostOS = u"Windows";
    info.FTotalFiles = 7;
    info.FCompressedSize = 1536;
    info.FUnCompressedSize = 1073741824;
    info.FRecovery = true;
    info.FArchiveComment = true;
    info.FComment = "first\r\nsecond";
  }
  // Sets just the flag and leaves the comment text as it is, so a test that needs a comment calls
  // Fill as well.
  static void Cut(TRARArchiveInformation& info) { info.FCommentCut = true; }
};

namespace {

struct SizeCase {
  int64_t size;
  const char* text;
};

TEST(FormatSize, UnitsAndHalfToEvenRounding) {
  // The unit is chosen before rounding, so 1048575 stays in KB and reads "1024 KB". At most two
  // decimals are kept and trailing zeros dropped: 1029 / 1024 is 1.0049 and gives "1", 1030 / 1024
  // is 1.0059 and gives "1.01". Exact halves go to the even digit: 1.125 becomes 1.12 and 1.375
  // becomes 1.38. GB is the largest unit, however big the size, and negative sizes give "error".
  const SizeCase cases[] = {
      {-1, "error"},
      {INT64_MIN, "error"},
      {0, "0 Byte"},
      {1023, "1023 Byte"},
      {1024, "1 KB"},
      {1029, "1 KB"},
      {1030, "1.01 KB"},
      {1152, "1.12 KB"},
      {1408, "1.38 KB"},
      {1536, "1.5 KB"},
      {10000, "9.77 KB"},
      {65536, "64 KB"},
      {1048576 - 1, "1024 KB"},
      {1048576, "1 MB"},
      {1048576 + 524288, "1.5 MB"},
      {4194304, "4 MB"},
      {1073741823, "1024 MB"},
      {1073741824, "1 GB"},
      {1073741824 + 1, "1 GB"},
      {1073741824LL + 536870912, "1.5 GB"},
      {4294967295LL, "4 GB"},
      {4294967296LL + 536870912, "4.5 GB"},
      {5LL * 1073741824, "5 GB"},
      {INT64_MAX, "8589934592 GB"},
  };
  for (const SizeCase& c : cases) EXPECT_EQ(FormatSize(c.size), c.text) << "size " << c.size;
}

TEST(FormatSize, UsesTheCallersDecimalSeparator) {
  EXPECT_EQ(FormatSize(1030, ","), "1,01 KB");
  // This separator takes more than one byte in UTF-8, so it has to be handled as a string, not a
  // single char. A whole number, as in the next check, shows no separator.
  EXPECT_EQ(FormatSize(1536, "\u066B"), "1\u066B5 KB");
  EXPECT_EQ(FormatSize(1048576, ","), "1 MB");
}

TEST(BoolToText, Words) {
  EXPECT_EQ(BoolToText(true), "True");
  EXPECT_EQ(BoolToText(false), "False");
}

TEST(ArchiveInformationReport, TwentyLinesOfAFilledObject) {
  TRARArchiveInformation info;
  TRARTestAccess::Fill(info);
  // Each line ends in CR LF except the last: the comment closes the report with its own line break
  // kept and nothing added.
  EXPECT_EQ(textformat::ArchiveInformationReport(info, ","),
            "Archive: \r\n"
            "/data/set.rar\r\n"
            "\r\n"
            "Files and Folders: \t7\r\n"
            "Compressed: \t1,5 KB\r\n"
            "Uncompressed: \t1 GB\r\n"
            "OS: \t\tWindows\r\n"
            "Version: \t\t2.9\r\n"
            "Dictionary Size: \t4 MB\r\n"
            "Locked: \t\tFalse\r\n"
            "Signed: \t\tFalse\r\n"
            "Recovery: \tTrue\r\n"
            "Solid: \t\tTrue\r\n"
            "Multivolume: \tFalse\r\n"
            "Encrypted: \tTrue\r\n"
            "Header Encrypted: \tFalse\r\n"
            "SFX: \t\tFalse\r\n"
            "File Comment: \tFalse\r\n"
            "Archive Comment: \tTrue\r\n"
            "Comment: \tfirst\r\nsecond");
}

TEST(ArchiveInformationReport, EmptyArchiveEndsWithBareCommentLabel) {
  TRARArchiveInformation info;
  const std::string report = textformat::ArchiveInformationReport(info);
  EXPECT_NE(report.find("Files and Folders: \t0\r\n"), std::string::npos);
  EXPECT_NE(report.find("Version: \t\t0.0\r\n"), std::string::npos);
  EXPECT_NE(report.find("Dictionary Size: \t0 Byte\r\n"), std::string::npos);
  // The label stays even without a comment, and no line break follows it.
  EXPECT_TRUE(report.ends_with("\r\nComment: \t"));
}

TEST(ArchiveInformationReport, CutCommentIsFollowedByANote) {
  TRARArchiveInformation info;
  TRARTestAccess::Fill(info);
  TRARTestAccess::Cut(info);
  // The note depends on the flag, not on the length: the comment here has 13 characters. It starts
  // on a line of its own.
  EXPECT_TRUE(textformat::ArchiveInformationReport(info).ends_with(
      "Comment: \tfirst\r\nsecond\r\n(The comment is longer than 64 KiB; only its first 64 KiB are shown.)"));
}

}  // namespace
