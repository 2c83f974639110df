// The entry loader with the real library: results arrive on the window's
// thread in request order, a cancelled request reports nothing, and an
// archive with encrypted headers opens with the password the request brings.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <QTemporaryDir>

#include "EntryLoader.h"
#include "archive_writer.h"
#include "corpus.h"

namespace {

struct Delivery {
  EntryLoader::Ticket Ticket;
  EntryReadResult Result;
};

class EntryLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&loader, &EntryLoader::Loaded, [this](EntryLoader::Ticket Which, const EntryReadResult& Result) {
      EXPECT_EQ(QThread::currentThread(), qApp->thread());
      delivered.push_back({Which, Result});
    });
  }
  void Use(const char* Relative) {
    loader.SetArchive(QString::fromStdString(testsupport::corpusFile(Relative).string()), 256, UNRAR_PATH);
  }
  EntryLoader::Ticket Load(const char16_t* Name, uint64_t Size, std::vector<std::string> Passwords = {}) {
    EntryLoader::Request request;
    request.EntryName = Name;
    request.ListedSize = Size;
    request.Passwords = std::move(Passwords);
    return loader.Load(request);
  }
  void WaitFor(size_t Count) {
    QTRY_COMPARE_WITH_TIMEOUT(delivered.size(), Count, 20000);
    // Nothing more trails in.
    QTest::qWait(50);
    EXPECT_EQ(delivered.size(), Count);
  }

  EntryLoader loader;
  std::vector<Delivery> delivered;
};

TEST_F(EntryLoaderTest, ResultsInRequestOrderAndCancelledOnesSilent) {
  QUILLFEN_REQUIRE_CORPUS();
  Use("libarchive/test_read_format_rar5_solid.rar");
  const auto first = Load(u"test.bin", 1200);
  const auto dropped = Load(u"test6.bin", 4096);
  const auto last = Load(u"test6.bin", 4096);
  loader.Cancel(dropped);
  WaitFor(2);
  EXPECT_EQ(delivered[0].Ticket, first);
  EXPECT_EQ(delivered[1].Ticket, last);
  EXPECT_EQ(delivered[1].Result.Status, EntryReadStatus::Read);

}

TEST_F(EntryLoaderTest, EncryptedHeadersOpenWithTheRequestsPassword) {
  QUILLFEN_REQUIRE_CORPUS();
  Use("libarchive/test_read_format_rar5_encrypted_filenames.rar");
  Load(u"a.txt", 18);
  Load(u"d.txt", 18, {"password"});
  WaitFor(2);
  EXPECT_EQ(delivered[0].Result.Status, EntryReadStatus::NeedsPassword);
  EXPECT_EQ(delivered[1].Result.Status, EntryReadStatus::Read);
  EXPECT_EQ(delivered[1].Result.Data, "This is from d.txt");
}

TEST_F(EntryLoaderTest, NamingTheSameArchiveAgainReadsItAnew) {
  // The window opens an archive again after it changed on disk: the loader
  // must not go on reading it from the listing it made before.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.rar"));
  const auto write = [&](const std::string& Data) {
    testsupport::ArchiveWriter writer(path.toStdString());
    testsupport::WriterEntry entry;
    entry.name = "x.txt";
    entry.data = Data;
    writer.add(entry);
    ASSERT_TRUE(writer.finish());
  };
  write("first");
  loader.SetArchive(path, 256, UNRAR_PATH);
  Load(u"x.txt", 5);
  WaitFor(1);
  write("second!");
  loader.SetArchive(path, 256, UNRAR_PATH);
  Load(u"x.txt", 7);
  WaitFor(2);
  EXPECT_EQ(delivered[1].Result.Status, EntryReadStatus::Read);
  EXPECT_EQ(delivered[1].Result.Data, "second!");
}

}  // namespace
