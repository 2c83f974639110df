// Cell texts of the list rows, the row model and the progress percentages.
#include <gtest/gtest.h>

#include <QLocale>

#include "qstring_printer.h"

#include "FileListModel.h"
#include "ListingText.h"
#include "ProgressPercent.h"

namespace {

// The value is compared as a whole, not bit by bit: 32 gives A and 1 gives R, yet their sum 33
// gives an empty text, and so does 0x20000020, which has the 32 bit set beside a higher one.
TEST(RowText, AttributeLettersOnlyForWholeValues) {
  const std::pair<uint32_t, const char*> cases[] = {{1, "R"}, {2, "H"},  {4, "S"},   {8, "V"},  {16, "D"},
                                                    {32, "A"}, {511, "F"}, {33, ""}, {0, ""}, {0x20000020, ""}};
  for (const auto& [value, letter] : cases)
    EXPECT_EQ(listingtext::AttributeLetter(value), QString::fromLatin1(letter)) << value;
}

TEST(RowText, MethodNamesAndVersions) {
  // The position in this array is the code minus 0x30, so the order matters: 0x33 must give
  // names[3], "normal".
  const char* const names[] = {"stored", "fastest", "fast", "normal", "good", "best"};
  for (uint32_t code = 0x30; code <= 0x35; ++code)
    EXPECT_EQ(listingtext::MethodName(code), QString::fromLatin1(names[code - 0x30]));
  // The codes just outside 0x30 to 0x35 on either side have no name and give an empty text.
  EXPECT_EQ(listingtext::MethodName(0x36), QString());
  EXPECT_EQ(listingtext::MethodName(0x2F), QString());
  // The number holds the version in tenths: 29 splits into 2 and 9, and 200 into 20 and 0, so the
  // part before the point may have two digits.
  EXPECT_EQ(listingtext::VersionText(29), QStringLiteral("2.9"));
  EXPECT_EQ(listingtext::VersionText(0), QStringLiteral("0.0"));
  EXPECT_EQ(listingtext::VersionText(200), QStringLiteral("20.0"));
}

TEST(RowText, DateShowsTimeUnlessMidnightAndNoZone) {
  const QLocale german(QLocale::German, QLocale::Germany);
  // Only an exact midnight drops the time; one second later the full time appears, hours and
  // minutes of zero included. A date left at its defaults gives an empty text.
  EXPECT_EQ(listingtext::DateTimeText({2024, 2, 1, 0, 0, 0}, german), QStringLiteral("01.02.24"));
  EXPECT_EQ(listingtext::DateTimeText({2024, 2, 1, 13, 5, 9}, german), QStringLiteral("01.02.24 13:05:09"));
  EXPECT_EQ(listingtext::DateTimeText({2024, 2, 1, 0, 0, 1}, german), QStringLiteral("01.02.24 00:00:01"));
  const QLocale us(QLocale::English, QLocale::UnitedStates);
  EXPECT_EQ(listingtext::DateTimeText({1999, 12, 31, 23, 59, 58}, us), QStringLiteral("12/31/99 11:59:58 PM"));
  EXPECT_EQ(listingtext::DateTimeText({}, us), QString());
}

TEST(ProgressPercent, DividesFirstAndRoundsHalfToEven) {
  struct Case {
    uint64_t done, total;
    int64_t percent;
    int bar;
  };
  // Halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives
  // 38. A total of 0 gives 0. More done than the total may exceed 100 percent, but the bar stops
  // at 100. In the last case the true percentage, about 1.8e21, does not fit an int64_t, so a
  // fixed limit is expected.
  const Case cases[] = {
      {1, 8, 12, 12},   {3, 8, 38, 38},     {5, 8, 62, 62},     {1, 40, 2, 2},   {1, 200, 0, 0},
      {199, 200, 100, 100}, {2, 3, 67, 67}, {7, 7, 100, 100},   {3, 2, 150, 100}, {5, 0, 0, 0},
      {0, 0, 0, 0},     {5ULL << 30, 5ULL << 30, 100, 100},     {UINT64_MAX, 1, 1000000000000000000, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PercentOf(c.done, c.total), c.percent) << c.done << " of " << c.total;
    EXPECT_EQ(BarPosition(c.done, c.total), c.bar) << c.done << " of " << c.total;
  }
}

// FileName differs from FileNameW on purpose, so a model that took the narrow name would fail the
// cell checks. Method 0x36 lies past the named codes, which makes the Compression cell empty.
TRARFileItem Item(std::u16string name) {
  TRARFileItem item;
  item.FileNameW = std::move(name);
  item.FileName = "ignored";
  item.CompressedSize = 1536;
  item.UnCompressedSize = 5ULL << 30;
  item.Attributes = 32;
  item.HostOS = u"Unix";
  item.CRC32 = u"1A2B";
  item.Time = {2024, 2, 1, 0, 0, 0};
  item.CompressionMethod = 0x36;
  item.ArchiverVersion = 29;
  item.Encrypted = true;
  return item;
}

TEST(FileListModel, ElevenCellsOfARow) {
  FileListModel model(QLocale(QLocale::German, QLocale::Germany));
  model.Append(Item(u"docs/\u00e4rger.txt"));
  ASSERT_EQ(model.rowCount(), 1);
  ASSERT_EQ(model.columnCount(), 12);
  const char* const captions[] = {"File Name", "Compressed", "Uncompressed", "Attr", "OS", "Comment",
                                  "Date", "Compression", "Version", "Encrypted", "CRC", "Location"};
  for (int column = 0; column < 12; ++column)
    EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), QString::fromLatin1(captions[column]));
  // The German locale supplies the decimal comma: 1536 / 1024 is 1.5, shown as "1,5 KB". The name
  // cell keeps the whole path, while Location holds just its folder.
  const QString cells[] = {QStringLiteral("docs/\u00e4rger.txt"), "1,5 KB", "5 GB", "A", "Unix", "",
                           "01.02.24", "", "2.9", "True", "1A2B", "docs"};
  for (int column = 0; column < 12; ++column)
    EXPECT_EQ(model.data(model.index(0, column)).toString(), cells[column]) << "column " << column;
  EXPECT_EQ(model.FileNameW(0), u"docs/\u00e4rger.txt");
}

// The texts must pass through unchanged: no zero padding, no change of case and no cut at eight
// digits, all of which a conversion to a number and back could cause.
TEST(FileListModel, KeepsCrcTextsAsGiven) {
  FileListModel model(QLocale::c());
  for (const char16_t* crc : {u"0", u"FFFFFFFF", u"0ABC", u"abc", u"123456789", u""}) {
    TRARFileItem item = Item(u"x");
    item.CRC32 = crc;
    model.Append(item);
  }
  const QString expected[] = {"0", "FFFFFFFF", "0ABC", "abc", "123456789", ""};
  for (int row = 0; row < 6; ++row) EXPECT_EQ(model.CellText(row, FileListModel::CRCColumn), expected[row]);
}

TEST(FileListModel, RowsOfAnUpdateArriveInOneInsertion) {
  FileListModel model(QLocale::c());
  int insertions = 0;
  QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
  model.BeginUpdate();
  for (int i = 0; i < 100; ++i) model.Append(Item(u"f" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26))));
  // Rows appended during an update stay uncounted until EndUpdate, which announces them with a
  // single rowsInserted signal.
  EXPECT_EQ(model.rowCount(), 0);
  model.EndUpdate();
  EXPECT_EQ(model.rowCount(), 100);
  EXPECT_EQ(insertions, 1);
  // Row 27 has the letter 'a' + 27 % 26, that is 'b'.
  EXPECT_EQ(model.CellText(27, FileListModel::FileNameColumn), QStringLiteral("fb"));
  model.Clear();
  EXPECT_EQ(model.rowCount(), 0);
  // Asking for a row that is gone gives an empty text.
  EXPECT_EQ(model.CellText(0, 0), QString());
}

}  // namespace
