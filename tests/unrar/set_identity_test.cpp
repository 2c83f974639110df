// RARGetSetIdentity: one text per volume set, whatever volume or path it is
// asked from, and another for a different archive under the same name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "corpus.h"
#include "unrar.h"

namespace unrartest {
namespace {

namespace fs = std::filesystem;

std::string identityOf(const fs::path& path) {
  char text[RAR_NAME_CAPACITY + 64];
  const int rc = RARGetSetIdentity(path.c_str(), text, sizeof text);
  EXPECT_EQ(rc, ERAR_SUCCESS) << path;
  return rc == ERAR_SUCCESS ? std::string(text) : std::string();
}

class SetIdentity : public testing::Test {
 protected:
  void SetUp() override {
    QUILLFEN_REQUIRE_CORPUS();
    dir_ = fs::temp_directory_path() / ("set_identity_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "a");
    fs::create_directories(dir_ / "b");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  fs::path copy(const std::string& corpusPath, const fs::path& to) {
    fs::copy_file(testsupport::corpusFile(corpusPath), dir_ / to, fs::copy_options::overwrite_existing);
    return dir_ / to;
  }
  fs::path dir_;
};

TEST_F(SetIdentity, ComesFromTheEncryptionRecordWhereverTheSetLies) {
  // Encrypted headers: the encryption header; encrypted entries only: the
  // first encrypted entry's record. Neither needs the password, and the
  // name and folder play no part.
  for (const char* source : {"sharpcompress/Rar5.encrypted_filesAndHeader.rar",
                             "sharpcompress/Rar5.encrypted_filesOnly.rar"}) {
    const std::string here = identityOf(copy(source, "a/set.rar"));
    EXPECT_EQ(here.rfind("rar5:", 0), 0u) << source << ": " << here;
    EXPECT_EQ(identityOf(copy(source, "b/renamed.rar")), here) << source;
  }
}

TEST_F(SetIdentity, TellsDifferentArchivesOfTheSameNameApart) {
  const std::string first = identityOf(copy("sharpcompress/Rar5.encrypted_filesAndHeader.rar", "a/set.rar"));
  EXPECT_NE(identityOf(copy("libarchive/test_read_format_rar5_encrypted_filenames.rar", "a/set.rar")), first);
  // Without an encryption record the first volume's name and size decide.
  const std::string plain = identityOf(copy("rar-test-files/testfile.rar5.rar", "a/set.rar"));
  EXPECT_EQ(plain, "volume:set.rar:" + std::to_string(fs::file_size(dir_ / "a/set.rar")));
  EXPECT_NE(identityOf(copy("rar-test-files/testfile.rar3.rar", "a/set.rar")), plain);
}

TEST_F(SetIdentity, IsTheFirstVolumesFromAnyVolumeOfTheSet) {
  const fs::path first = testsupport::corpusFile("sharpcompress/Rar5.multi.part01.rar");
  const std::string expected = "volume:Rar5.multi.part01.rar:" + std::to_string(fs::file_size(first));
  EXPECT_EQ(identityOf(first), expected);
  EXPECT_EQ(identityOf(testsupport::corpusFile("sharpcompress/Rar5.multi.part03.rar")), expected);
}

TEST_F(SetIdentity, RefusesWhatItCannotRead) {
  char text[16] = "x";
  EXPECT_EQ(RARGetSetIdentity((dir_ / "missing.rar").c_str(), text, sizeof text), ERAR_EOPEN);
  EXPECT_EQ(text[0], '\0');
  EXPECT_EQ(RARGetSetIdentity(testsupport::corpusFile("rar-test-files/testfile.rar5.rar").c_str(), text, 8),
            ERAR_SMALL_BUF);
  EXPECT_EQ(RARGetSetIdentity(nullptr, text, sizeof text), ERAR_UNKNOWN);
}

}  // namespace
}  // namespace unrartest
