// quillfen-thumbnailer: which entry is the cover, and the program on
// archives a file manager may meet: a comic, one without images, encrypted
// headers, a declared dictionary far beyond the memory cap, a cut-off file,
// covers of 16000 x 16000 pixels.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CoverChoice.h"
#include "archive_writer.h"
#include "corpus.h"
#include "large_image.h"

namespace fs = std::filesystem;

namespace {

// The default size of 100 lies within the limit of 1000 that Choose applies, so such an entry is
// ruled out only by its name or by a flag the test sets.
TRARFileItem Entry(const std::u16string& name, uint64_t size = 100) {
  TRARFileItem item;
  item.FileNameW = name;
  item.UnCompressedSize = size;
  return item;
}

// The suffixes are lower case, yet a case below expects zz/Cover.JPG to win, so matching has to
// ignore case.
const QStringList kSuffixes = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg")};

// The candidate that wins among names, or "" when none qualifies.
std::u16string Choose(const std::vector<TRARFileItem>& items) {
  // Keeps a pointer to the best entry so far and replaces it only when BetterCover says so. The
  // first of two equals would therefore stay.
  const TRARFileItem* best = nullptr;
  for (const TRARFileItem& item : items)
    if (IsCoverCandidate(item, kSuffixes, 1000) && (best == nullptr || BetterCover(item, *best))) best = &item;
  return best ? best->FileNameW : u"";
}

// The cases fix the ranking: a file called cover beats 001.jpg, and 001 beats a page in an earlier
// folder, but 002 does not. Otherwise natural order decides, with page2 before page10 and ch2
// before ch10.
TEST(CoverChoice, PicksTheCoverInNaturalOrderAndSkipsWhatCannotBeOne) {
  // The four entries that must be skipped are all named 000.jpg, which sorts before x.png. If one
  // of the checks were lost, that entry would win and the case would fail.
  TRARFileItem folder = Entry(u"000.jpg");
  folder.Directory = true;
  TRARFileItem locked = Entry(u"000.jpg");
  locked.Encrypted = true;
  TRARFileItem link = Entry(u"000.jpg");
  link.LinkTarget = u"elsewhere.jpg";
  TRARFileItem earlierVolume = Entry(u"000.jpg");
  earlierVolume.StartsInMissingVolume = true;
  const struct {
    std::vector<TRARFileItem> items;
    std::u16string cover;
  } cases[] = {
      {{Entry(u"page10.jpg"), Entry(u"page2.jpg"), Entry(u"page1.txt")}, u"page2.jpg"},
      {{Entry(u"001.jpg"), Entry(u"zz/Cover.JPG")}, u"zz/Cover.JPG"},
      {{Entry(u"!credits.png"), Entry(u"b/001.png"), Entry(u"a/005.png")}, u"b/001.png"},
      {{Entry(u"a/005.png"), Entry(u"b/002.png")}, u"a/005.png"},
      {{Entry(u"ch2\\01.jpg"), Entry(u"ch10\\01.jpg")}, u"ch2\\01.jpg"},
      {{folder, locked, link, earlierVolume, Entry(u"big.png", 1001), Entry(u"empty.png", 0), Entry(u"x.png")},
       u"x.png"},
      {{Entry(u"readme.txt"), Entry(u"png"), Entry(u"cover.svg")}, u""},
  };
  for (const auto& c : cases) EXPECT_EQ(Choose(c.items), c.cover) << QString::fromStdU16String(c.cover).toStdString();
}

std::string Png(int width, int height, QColor color) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The format is named because a buffer has no file suffix to derive it from.
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// Packs data as it is given. A non-zero compressionInfo only makes the header claim something
// else: in the RAR5 layout the method starts at bit 7 and the dictionary at bit 10, where 15 means
// 128 KiB shifted by 15, or 4 GiB.
testsupport::WriterEntry Stored(const std::string& name, const std::string& data, uint64_t compressionInfo = 0) {
  testsupport::WriterEntry e;
  e.name = name;
  e.data = data;
  e.compressionInfo = compressionInfo;
  return e;
}

struct Outcome {
  int status = -1;     // exit status, or -1 when killed
  long peakKiB = 0;    // the program's peak resident memory
};

// Runs the real program in a child process and waits for it. An exit status of 127 means that it
// could not be started, which keeps this apart from the 1 expected for an archive without a cover.
Outcome Thumbnail(const fs::path& input, const fs::path& output, int size = 64) {
  // The texts are built before the fork, so the child allocates nothing and only makes system
  // calls until it is replaced.
  const std::string sizeText = std::to_string(size), in = input.string(), out = output.string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    // No terminal to answer on: a prompt would fail, not wait.
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, 0);
    ::execl(QUILLFEN_THUMBNAILER_PATH, "quillfen-thumbnailer", "-s", sizeText.c_str(), in.c_str(), out.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  // wait4 reports the usage of this one child, so an earlier run with a higher peak does not
  // count. Linux gives ru_maxrss in KiB.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

class Thumbnailer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart. Tests within one process
    // share the path, so TearDown has to empty it for the next one.
    dir_ = fs::temp_directory_path() / ("quillfen-thumbnailer-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Write(const std::string& name, const std::vector<testsupport::WriterEntry>& entries) {
    const fs::path path = dir_ / name;
    testsupport::ArchiveWriter writer(path.string());
    for (const auto& e : entries) writer.add(e);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns a path.
    EXPECT_TRUE(writer.finish());
    return path;
  }
  // Nothing but the output may appear, and only on success.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    // The directory iterator gives no fixed order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
};

TEST_F(Thumbnailer, WritesTheFirstPageScaledToFitKeepingItsAspect) {
  const fs::path archive = Write("comic.cbr", {Stored("notes.txt", "hello"),
                                               Stored("pages/page10.png", Png(40, 80, Qt::blue)),
                                               Stored("pages/page2.png", Png(200, 100, Qt::red))});
  ASSERT_EQ(Thumbnail(archive, dir_ / "out.png").status, 0);
  // Comparing the whole directory also catches a temporary file left beside the output.
  EXPECT_EQ(Files(), (std::vector<std::string>{"comic.cbr", "out.png"}));
  QImage out;
  ASSERT_TRUE(out.load(QString::fromStdString((dir_ / "out.png").string()), "PNG"));
  // 200 x 100 scaled into a box of 64 is multiplied by 0.32, giving 64 x 32. The red centre below
  // shows that page2 was taken, not the blue page10.
  EXPECT_EQ(out.size(), QSize(64, 32));
  EXPECT_EQ(QColor(out.pixel(32, 16)), QColor(Qt::red));
}

TEST_F(Thumbnailer, GivesNoThumbnailForArchivesWithoutAReadableCover) {
  const std::string page = Png(30, 30, Qt::green);
  Write("text.rar", {Stored("a.txt", "text"), Stored("b.png.txt", "more")});
  // A compressed entry declaring a 4 GiB dictionary: refused by the memory
  // cap before anything that size is taken.
  Write("huge-dictionary.cbr",
        {Stored("001.png", std::string(4096, 'x'), (3u << 7) | (15u << 10))});
  // Written only to obtain valid bytes for the shortened copy, and removed again below.
  const fs::path whole = Write("whole.cbr", {Stored("001.png", page)});
  const std::string bytes = [&] {
    std::ifstream in(whole, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  std::ofstream(dir_ / "truncated.cbr", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size() - page.size() / 2));
  fs::remove(whole);

  std::vector<fs::path> inputs = {dir_ / "text.rar", dir_ / "huge-dictionary.cbr", dir_ / "truncated.cbr"};
  // Without the corpus only this one input is left out; the others still run, so the test is not
  // skipped.
  if (testsupport::corpusPresent())
    inputs.push_back(testsupport::corpusFile("libarchive/test_read_format_rar5_encrypted_filenames.rar"));
  for (const fs::path& input : inputs) {
    const Outcome run = Thumbnail(input, dir_ / "out.png");
    EXPECT_EQ(run.status, 1) << input;
    EXPECT_FALSE(fs::exists(dir_ / "out.png")) << input;
    // 512 MiB is an eighth of the dictionary that one of the archives declares, so taking that
    // much memory would fail here.
    EXPECT_LT(run.peakKiB, 512 * 1024) << input;
  }
}

// A comment that cannot be read (a wrong checksum, or compressed and said
// to unpack to 256 MiB) leaves the cover readable.
TEST_F(Thumbnailer, DamagedCommentLeavesTheCoverReadable) {
  for (const testsupport::WriterComment& comment :
       {testsupport::WriterComment{.text = "about this comic", .corruptCrc = true},
        testsupport::WriterComment{.text = std::string(4096, 'Z'), .compressionInfo = 3u << 7,
                                   .unpackedSize = 256u << 20}}) {
    {
      // The writer has its own block, so it is destroyed before the program opens the archive.
      testsupport::ArchiveWriter writer((dir_ / "comic.cbr").string());
      writer.addComment(comment);
      writer.add(Stored("001.png", Png(20, 20, Qt::red)));
      ASSERT_TRUE(writer.finish());
    }
    EXPECT_EQ(Thumbnail(dir_ / "comic.cbr", dir_ / "out.png").status, 0) << comment.text.substr(0, 16);
    EXPECT_TRUE(fs::exists(dir_ / "out.png"));
    // Removed so that the check in the next round cannot be met by the output of this one.
    fs::remove(dir_ / "out.png");
  }
}

TEST_F(Thumbnailer, ReadsTheCoverOfASolidCorpusComic) {
  // The macro skips by returning from the function it stands in, so it must be in the test body
  // itself, ahead of any use of the corpus.
  QUILLFEN_REQUIRE_CORPUS();
  ASSERT_EQ(Thumbnail(testsupport::corpusFile("rar-test-files/testfile.rar5.solid.cbr"), dir_ / "out.png", 48).status, 0);
  QImage out;
  ASSERT_TRUE(out.load(QString::fromStdString((dir_ / "out.png").string()), "PNG"));
  // Only the upper bound is checked, as the shape of this cover is not fixed here. The width check
  // below rules out an empty image.
  EXPECT_LE(std::max(out.width(), out.height()), 48);
  EXPECT_GT(out.width(), 0);
}

// A 16000 x 16000 cover would take a gigabyte decoded whole: it is
// decoded at the thumbnail's size, within 128 MB for the whole program.
TEST_F(Thumbnailer, LargeCoversAreDecodedAtTheThumbnailsSizeWithinBoundedMemory) {
  const struct {
    const char* name;
    std::string data;
  } covers[] = {{"001.jpg", testsupport::LargeJpeg(16000, 16000)}, {"001.png", testsupport::LargePng(16000, 16000)}};
  for (const auto& cover : covers) {
    SCOPED_TRACE(cover.name);
    const fs::path archive = Write("large.cbr", {Stored(cover.name, cover.data)});
    const Outcome run = Thumbnail(archive, dir_ / "out.png", 128);
    ASSERT_EQ(run.status, 0);
    // The limit is 131072 KiB, while 16000 x 16000 pixels at 4 bytes each come to 1,024,000,000
    // bytes, so a full decode cannot pass.
    EXPECT_LT(run.peakKiB, 128 * 1024);
    QImage out;
    ASSERT_TRUE(out.load(QString::fromStdString((dir_ / "out.png").string()), "PNG"));
    EXPECT_EQ(out.size(), QSize(128, 128));
    // Columns 16 and 112 lie well away from the colour border at 64, where scaling mixes red and
    // blue. The test asks for more than 200 instead of 255 because JPEG does not keep colours
    // exactly.
    EXPECT_GT(QColor(out.pixel(16, 64)).red(), 200);
    EXPECT_GT(QColor(out.pixel(112, 64)).blue(), 200);
    // The second cover must produce its own output, so the first one is removed.
    fs::remove(dir_ / "out.png");
  }
}

}  // namespace
