// Failures the system or the crypto library hardly ever gives, forced here:
// this program defines fchmod, futimens and write itself, so the library's
// calls reach these versions, which fail on request and otherwise pass the
// call on to the real one; the crypto library's functions are replaced in
// the table the library loads them into.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "api/lookahead_worker.h"
#include "api/write_pipeline.h"
#include "archive_writer.h"
#include "corpus.h"
#include "crypt/crypto_library.h"
#include "rar5_blocks.h"
#include "rar_session.h"

namespace {

int g_fchmodErrno = 0;    // nonzero: fchmod fails with this
int g_futimensErrno = 0;  // nonzero: futimens fails with this
// Output writes: once armed, the write that reaches g_writeFailAt bytes
// fails with ENOSPC, once. Only descriptors above the standard ones count.
std::atomic<bool> g_writeArmed{false};
std::atomic<long long> g_writeFailAt{0};
std::atomic<long long> g_written{0};
std::atomic<bool> g_writeOffCallerThread{false};
std::thread::id g_callerThread;
bool g_hmacFails = false;
int g_hmacCalls = 0;
decltype(&::HMAC) g_realHmac = nullptr;

template <typename F>
F realFunction(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

unsigned char* countingHmac(const EVP_MD* md, const void* key, int keyLen, const unsigned char* data, size_t n,
                            unsigned char* out, unsigned int* outLen) {
  ++g_hmacCalls;
  if (g_hmacFails) return nullptr;
  return g_realHmac(md, key, keyLen, data, n, out, outLen);
}

}  // namespace

extern "C" int fchmod(int fd, mode_t mode) {
  if (g_fchmodErrno) {
    errno = g_fchmodErrno;
    return -1;
  }
  static const auto real = realFunction<int (*)(int, mode_t)>("fchmod");
  return real(fd, mode);
}

extern "C" int futimens(int fd, const struct timespec times[2]) {
  if (g_futimensErrno) {
    errno = g_futimensErrno;
    return -1;
  }
  static const auto real = realFunction<int (*)(int, const struct timespec*)>("futimens");
  return real(fd, times);
}

extern "C" ssize_t write(int fd, const void* buf, size_t n) {
  static const auto real = realFunction<ssize_t (*)(int, const void*, size_t)>("write");
  if (fd > 2 && g_writeArmed.load()) {
    if (std::this_thread::get_id() != g_callerThread) g_writeOffCallerThread = true;
    if (g_written.fetch_add(static_cast<long long>(n)) + static_cast<long long>(n) >= g_writeFailAt.load()) {
      g_writeArmed = false;
      errno = ENOSPC;
      return -1;
    }
  }
  return real(fd, buf, n);
}

namespace unrartest {
namespace {

// Setting a mode or time may be refused harmlessly (a file system without
// Unix modes); an I/O error there means the data may not be on disk. A file
// is created with its mode (new or replacing one), so only the folder has
// its mode set afterwards. A file that fails must leave an older f.txt whole.
TEST(ModeAndTimeFailures, OnlyAnIoErrorFailsTheEntry) {
  ScratchDir dir;
  const fs::path path = dir / "meta.rar";
  testsupport::ArchiveWriter w(path.string());
  w.add({.name = "f.txt", .data = "data"});
  w.add({.name = "d", .directory = true, .attributes = 040755});
  ASSERT_TRUE(w.finish());
  const struct {
    int* which;
    int err;
    bool replacing;  // an older f.txt is there
    int wantFile;
    int wantFolder;
  } cases[] = {
      {&g_fchmodErrno, EPERM, true, ERAR_SUCCESS, ERAR_SUCCESS},
      {&g_fchmodErrno, EOPNOTSUPP, false, ERAR_SUCCESS, ERAR_SUCCESS},
      {&g_futimensErrno, EPERM, true, ERAR_SUCCESS, ERAR_SUCCESS},
      {&g_fchmodErrno, EIO, true, ERAR_SUCCESS, ERAR_EWRITE},
      {&g_futimensErrno, EIO, false, ERAR_EWRITE, ERAR_EWRITE},
      {&g_futimensErrno, EIO, true, ERAR_EWRITE, ERAR_EWRITE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.which == &g_fchmodErrno ? "fchmod " : "futimens ") + std::to_string(c.err) +
                 (c.replacing ? ", replacing" : ", new"));
    const fs::path dest = dir / "out";
    fs::remove_all(dest);
    fs::create_directories(dest);
    if (c.replacing) writeFile(dest / "f.txt", "old");
    *c.which = c.err;
    Walk walk = Archive(path, RAR_OM_EXTRACT).walk(RAR_EXTRACT, dest);
    *c.which = 0;
    ASSERT_EQ(walk.entries.size(), 2u);
    EXPECT_EQ(walk.entries[0].processResult, c.wantFile) << "file";
    EXPECT_EQ(walk.entries[1].processResult, c.wantFolder) << "folder";
    // A failed file leaves nothing of its own; the folder itself may stay.
    if (c.wantFile == ERAR_SUCCESS) {
      EXPECT_EQ(readFile(dest / "f.txt"), "data");
    } else if (c.replacing) {
      EXPECT_EQ(readFile(dest / "f.txt"), "old");
      EXPECT_EQ(listTree(dest), (std::vector<std::string>{"d", "f.txt"}));
    } else {
      EXPECT_EQ(listTree(dest), std::vector<std::string>{"d"});
    }
  }
}

// An archive that keys its checksums with the password: when the crypto
// library cannot compute the keyed value, the entry fails instead of being
// judged against a made-up one.
TEST(KeyedChecksums, CryptoLibraryFailureFailsTheEntry) {
  QUILLFEN_REQUIRE_CORPUS();
  const fs::path path = testsupport::corpusFile("libarchive/test_read_format_rar5_encrypted.rar");
  unrar::CryptoLibrary* crypto = unrar::reloadCryptoLibraryForTesting(nullptr);
  ASSERT_NE(crypto, nullptr);
  g_realHmac = crypto->hmac;
  crypto->hmac = countingHmac;
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "HMAC fails" : "HMAC works");
    CallbackLog log;
    log.password = "password";
    g_hmacCalls = 0;
    g_hmacFails = fails;
    Walk w = Archive(path, RAR_OM_EXTRACT, &log).walk(RAR_TEST);
    g_hmacFails = false;
    ASSERT_GE(w.entries.size(), 2u);
    EXPECT_EQ(w.entries[0].processResult, ERAR_SUCCESS) << "a.txt is not encrypted";
    ASSERT_GT(g_hmacCalls, 0) << "b.txt's checksum is keyed";
    EXPECT_EQ(w.entries[1].processResult, fails ? ERAR_UNKNOWN : ERAR_SUCCESS);
  }
  crypto->hmac = g_realHmac;
}

// The crypto library is loaded only when an encrypted entry needs it. When
// it cannot be loaded, the plain entries of the same archive still read and
// the encrypted ones fail as having no cipher; once it loads, they decrypt.
TEST(CryptoLibraryLoading, MissingLibraryFailsOnlyEncryptedEntriesAndClearly) {
  QUILLFEN_REQUIRE_CORPUS();
  struct Case {
    const char* archive;
    const char* password;
    bool encryptedHeaders;
  };
  const Case cases[] = {
      {"libarchive/test_read_format_rar5_encrypted.rar", "password", false},
      {"libarchive/test_read_format_rar4_encrypted.rar", "password", false},
      {"libarchive/test_read_format_rar5_encrypted_filenames.rar", "password", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.archive);
    const fs::path path = testsupport::corpusFile(c.archive);
    for (const bool loads : {false, true}) {
      SCOPED_TRACE(loads ? "library loads" : "library missing");
      EXPECT_EQ(unrar::reloadCryptoLibraryForTesting(loads ? nullptr : "libquillfen-no-such-crypto.so.3") != nullptr,
                loads);
      CallbackLog log;
      log.password = c.password;
      log.laterPasswords = {"password2"};
      Walk w = Archive(path, RAR_OM_EXTRACT, &log).walk(RAR_TEST);
      if (c.encryptedHeaders) {
        if (loads) {
          EXPECT_EQ(w.endCode, ERAR_END_ARCHIVE);
          EXPECT_FALSE(w.entries.empty());
        } else {
          EXPECT_EQ(w.openResult == ERAR_SUCCESS ? w.endCode : w.openResult, ERAR_UNKNOWN_FORMAT);
          EXPECT_TRUE(w.entries.empty());
        }
        continue;
      }
      ASSERT_EQ(w.entries.size(), 4u);
      for (const Entry& e : w.entries) {
        const bool encrypted = e.flags & RAR_HDR_ENCRYPTED;
        EXPECT_EQ(e.processResult, encrypted && !loads ? ERAR_UNKNOWN_FORMAT : ERAR_SUCCESS) << e.name;
      }
    }
  }
  unrar::reloadCryptoLibraryForTesting(nullptr);
}

// A full disk in the middle of a large entry: with the second thread the
// failed write is seen a block or two later, yet the entry fails the same
// way (errno included), its partial file goes, and the next entries are
// written whole.
TEST(OutputWriteFailures, EntryFailsAloneWithOrWithoutTheSecondThread) {
  ScratchDir dir;
  const fs::path path = dir / "big.rar";
  std::vector<std::string> data;
  testsupport::ArchiveWriter w(path.string());
  for (unsigned i = 0; i < 3; ++i) {
    data.emplace_back(3 * 1024 * 1024 + 17 * i, static_cast<char>('a' + i));
    w.add({.name = "f" + std::to_string(i) + ".bin", .data = data.back()});
  }
  ASSERT_TRUE(w.finish());
  g_callerThread = std::this_thread::get_id();
  for (bool pipelined : {false, true}) {
    for (long long failAt : {1LL, 2LL << 20}) {
      SCOPED_TRACE(std::string(pipelined ? "pipelined" : "one thread") + ", fail at " + std::to_string(failAt));
      const fs::path dest = dir / "out";
      fs::remove_all(dest);
      fs::create_directories(dest);
      unrar::setWorkerThreadAllowed(pipelined);
      Archive a(path, RAR_OM_EXTRACT);
      unrar::setWorkerThreadAllowed(true);
      g_written = 0;
      g_writeFailAt = failAt;
      g_writeOffCallerThread = false;
      g_writeArmed = true;
      // Callers explain a write error by errno, so it must hold the failed
      // write's cause on this thread.
      RARHeaderDataEx hd{};
      ASSERT_EQ(RARReadHeaderEx(a.handle(), &hd), ERAR_SUCCESS);
      std::string destStr = dest.string();
      errno = 0;
      EXPECT_EQ(RARProcessFile(a.handle(), RAR_EXTRACT, destStr.data(), nullptr), ERAR_EWRITE);
      EXPECT_EQ(errno, ENOSPC);
      const Walk rest = a.walk(RAR_EXTRACT, dest);
      g_writeArmed = false;
      EXPECT_EQ(g_writeOffCallerThread.load(), pipelined) << "the writes ran where expected";
      ASSERT_EQ(rest.entries.size(), 2u);
      EXPECT_EQ(rest.entries[0].processResult, ERAR_SUCCESS);
      EXPECT_EQ(rest.entries[1].processResult, ERAR_SUCCESS);
      EXPECT_EQ(listTree(dest), (std::vector<std::string>{"f1.bin", "f2.bin"}));
      EXPECT_TRUE(readFile(dest / "f2.bin") == data[2]);
    }
  }
}

// A full disk while an entry decoded ahead on the second thread is written
// out on the caller's: that entry fails with the write's cause, its partial
// file goes, and the entries after it are written whole.
TEST(OutputWriteFailures, EntryDecodedAheadFailsAloneWithTheWriteError) {
  QUILLFEN_REQUIRE_CORPUS();
  ScratchDir dir;
  // Three copies of one 4 MB compressed entry: the second is decoded ahead.
  const fs::path path = dir / "copies.rar";
  const std::string copies = repeatedEntries(readFile(testsupport::corpusFile("sharpcompress/Rar.issue1050.rar")), 14, 3);
  ASSERT_FALSE(copies.empty()) << "the corpus archive is not as expected";
  writeFile(path, copies);
  for (bool threaded : {false, true}) {
    SCOPED_TRACE(threaded ? "two threads" : "one thread");
    const fs::path dest = dir / "out";
    fs::remove_all(dest);
    fs::create_directories(dest);
    std::string destStr = dest.string();
    unrar::setWorkerThreadAllowed(threaded);
    Archive a(path, RAR_OM_EXTRACT);
    unrar::setWorkerThreadAllowed(true);
    unrar::setAlwaysAwaitAhead(true);  // entry 1 comes from the second thread however busy the machine
    RARHeaderDataEx hd{};
    ASSERT_EQ(RARReadHeaderEx(a.handle(), &hd), ERAR_SUCCESS);
    ASSERT_EQ(RARProcessFile(a.handle(), RAR_EXTRACT, destStr.data(), nullptr), ERAR_SUCCESS);
    ASSERT_EQ(RARReadHeaderEx(a.handle(), &hd), ERAR_SUCCESS);
    const uint64_t replaysBefore = unrar::lookaheadCounts().replayed.load();
    g_written = 0;
    g_writeFailAt = 1 << 20;
    g_writeArmed = true;
    errno = 0;
    EXPECT_EQ(RARProcessFile(a.handle(), RAR_EXTRACT, destStr.data(), nullptr), ERAR_EWRITE);
    EXPECT_EQ(errno, ENOSPC);
    g_writeArmed = false;
    unrar::setAlwaysAwaitAhead(false);
    EXPECT_EQ(unrar::lookaheadCounts().replayed.load() - replaysBefore, threaded ? 1u : 0u);
    const Walk rest = a.walk(RAR_EXTRACT, dest);
    ASSERT_EQ(rest.entries.size(), 1u);
    EXPECT_EQ(rest.entries[0].processResult, ERAR_SUCCESS);
    EXPECT_EQ(listTree(dest), (std::vector<std::string>{"Braid", "Braid/766728.tr11dt0", "Braid/766728.tr11dt2"}));
    EXPECT_EQ(readFile(dest / "Braid/766728.tr11dt2"), readFile(dest / "Braid/766728.tr11dt0"));
  }
}

}  // namespace
}  // namespace unrartest
