/*
 * Builds small executables in memory and checks how they are classified, once from the bytes and
 * once from a file holding the same bytes. dosImage lays down the DOS part, while peHeader and
 * neHeader supply the tail that decides the type; nullopt stands for no executable. Separate tests
 * cover a missing path, a folder and self-extractors from the corpus.
 */
#include "platform/executable_type.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "corpus.h"

namespace {

using platform::ExecutableType;
using Bytes = std::vector<unsigned char>;

constexpr std::size_t kNewHeaderAt = 0x80;

// A DOS header whose new-header field points at 0x80, followed by `tail`
// there (nothing when tail is empty).
Bytes dosImage(const Bytes& tail, uint32_t newHeaderOffset = kNewHeaderAt) {
  // With an empty tail the image is 0x80 bytes long, so the default offset points exactly at its
  // end and no header can be read there.
  Bytes image(kNewHeaderAt + tail.size(), 0);
  image[0] = 'M';
  image[1] = 'Z';
  std::memcpy(image.data() + 0x3C, &newHeaderOffset, 4);
  std::copy(tail.begin(), tail.end(), image.begin() + kNewHeaderAt);
  return image;
}

// The signature takes 4 bytes and the COFF header 20, so the optional header's magic starts at 24,
// low byte first: 0x20B is stored as 0x0B, 0x02.
Bytes peHeader(uint16_t optionalMagic) {
  Bytes pe(64, 0);
  std::memcpy(pe.data(), "PE\0\0", 4);
  pe[24] = static_cast<unsigned char>(optionalMagic & 0xFF);
  pe[25] = static_cast<unsigned char>(optionalMagic >> 8);
  return pe;
}

Bytes neHeader(unsigned char targetOs) {
  Bytes ne(64, 0);
  ne[0] = 'N';
  ne[1] = 'E';
  ne[0x36] = targetOs;
  return ne;
}

struct ImageCase {
  const char* name;
  Bytes image;
  std::optional<ExecutableType> expected;
};

class ClassifyImage : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ClassifyImage, Classifies) {
  EXPECT_EQ(platform::classifyExecutable(GetParam().image), GetParam().expected);
  // The file query reads the same answer from disk.
  const auto path = std::filesystem::temp_directory_path() / ("quillfen_exe_" + std::string(GetParam().name));
  // The stream is a temporary, so it is flushed and closed when this statement ends, before the
  // file is read back.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(GetParam().image.data()), static_cast<std::streamsize>(GetParam().image.size()));
  EXPECT_EQ(platform::executableTypeOf(path.string()), GetParam().expected);
  std::filesystem::remove(path);
}

// A new header that cannot be used gives Dos and not nullopt, because MZ alone already marks a DOS
// program. In PeCutBeforeOptionalHeader the file ends at 0x86, short of the magic at 0x80 + 24 =
// 0x98. NewHeaderInsideDosHeader has a good PE header at 0x80 but an offset of 0x10, so the answer
// must come from the offset field and not from a search.
INSTANTIATE_TEST_SUITE_P(
    Synthetic, ClassifyImage,
    ::testing::Values(ImageCase{"Pe32", dosImage(peHeader(0x10B)), ExecutableType::Windows32},
                      ImageCase{"Pe32Plus", dosImage(peHeader(0x20B)), ExecutableType::Windows64},
                      ImageCase{"PeUnknownOptionalMagic", dosImage(peHeader(0x107)), ExecutableType::Dos},
                      ImageCase{"PeCutBeforeOptionalHeader", dosImage(Bytes{'P', 'E', 0, 0, 1, 2}), ExecutableType::Dos},
                      ImageCase{"NeWindows", dosImage(neHeader(2)), ExecutableType::Windows16},
                      ImageCase{"NeOs2", dosImage(neHeader(1)), ExecutableType::Os2_16},
                      ImageCase{"PlainDos", dosImage({}), ExecutableType::Dos},
                      ImageCase{"NewHeaderOutsideFile", dosImage({}, 0x7FFFFFF0), ExecutableType::Dos},
                      ImageCase{"NewHeaderInsideDosHeader", dosImage(peHeader(0x10B), 0x10), ExecutableType::Dos},
                      ImageCase{"TwoBytesMz", Bytes{'M', 'Z'}, ExecutableType::Dos},
                      ImageCase{"Elf", Bytes{0x7F, 'E', 'L', 'F', 2, 1, 1}, ExecutableType::Elf},
                      ImageCase{"RarArchive", Bytes{'R', 'a', 'r', '!', 0x1A, 7, 1, 0}, std::nullopt},
                      ImageCase{"Empty", Bytes{}, std::nullopt},
                      ImageCase{"OneByteM", Bytes{'M'}, std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ExecutableTypeOf, MissingFileOrFolderIsNoExecutable) {
  EXPECT_EQ(platform::executableTypeOf("/nonexistent/quillfen.exe"), std::nullopt);
  // On POSIX a folder can be opened for reading and fail only at the read, so it is a different
  // path from a missing file.
  EXPECT_EQ(platform::executableTypeOf(std::filesystem::temp_directory_path().string()), std::nullopt);
}

TEST(ExecutableTypeOf, CorpusSelfExtractors) {
  QUILLFEN_REQUIRE_CORPUS();
  const struct {
    const char* file;
    std::optional<ExecutableType> expected;
  } cases[] = {
      {"rar-test-files/testfile.rar3.dos_sfx.exe", ExecutableType::Dos},
      {"rar-test-files/testfile.rar3.wincon.sfx.exe", ExecutableType::Windows32},
      {"rar-test-files/testfile.rar5.wingui.sfx.exe", ExecutableType::Windows32},
      {"rar-test-files/testfile.rar5.linux_sfx.bin", ExecutableType::Elf},
      {"rar-test-files/testfile.rar5.rar", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::executableTypeOf(testsupport::corpusFile(c.file).string()), c.expected) << c.file;
}

}  // namespace
