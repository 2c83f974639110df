// A TRAR bound to the scriptable fake library, with its events recorded.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RAR.h"
#include "fake_unrar_script.h"

// Reaches the component's private state for checks the interface cannot show.
struct TRARTestAccess {
  static bool Abort(const TRAR& rar) { return rar.FAbort; }
  static void SetAbort(TRAR& rar, bool value) { rar.FAbort = value; }
  static void SetOpened(TRARArchiveInformation& info, bool value) { info.FOpened = value; }
  static void SetUnCompressedSize(TRARArchiveInformation& info, int64_t value) { info.FUnCompressedSize = value; }
  // Starts an entry with nothing done yet, so a test can send data messages without opening an
  // archive.
  static void SetCurrentEntry(TRAR& rar, const std::u16string& name, uint64_t total) {
    rar.FCurrentFileName = name;
    rar.FFileBytesTotal = total;
    rar.FFileBytesDone = 0;
  }
  // Returned as an integer so a test can compare it with the address of the TRAR.
  static intptr_t UserData(TRAR& rar) { return reinterpret_cast<intptr_t>(rar.FCallbackTarget); }
};

struct ErrorEvent {
  int32_t code;
  TRAROperation operation;
  friend bool operator==(const ErrorEvent&, const ErrorEvent&) = default;
};

// Lets a failed comparison print the code and operation instead of raw bytes.
inline std::ostream& operator<<(std::ostream& os, const ErrorEvent& e) {
  return os << "{" << e.code << ", op " << static_cast<int>(e.operation) << "}";
}

// The fixture and the TRAR load the same library path, so both reach one loaded copy, and what a
// test writes to script is what the component then reads. Events are collected in errors and
// listed.
class FakeLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library = dlopen(FAKE_UNRAR_PATH, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    auto instance = reinterpret_cast<FakeUnrarScript* (*)()>(dlsym(library, "FakeUnrarScriptInstance"));
    ASSERT_NE(instance, nullptr);
    script = instance();
    script->Reset();
    // The process ID and test name keep parallel runs apart; a folder left by an earlier run is
    // removed first.
    dir = std::filesystem::temp_directory_path() /
          ("quillfen_archive_" + std::to_string(getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    archivePath = dir / "archive.rar";
    std::ofstream(archivePath) << "Rar!";
    rar.SetDllName(FAKE_UNRAR_PATH);
    rar.OnError = [this](TRAR*, int32_t code, TRAROperation op) { errors.push_back({code, op}); };
    rar.OnListFile = [this](TRAR*, const TRARFileItem& item) { listed.push_back(item); };
  }

  void TearDown() override {
    std::filesystem::remove_all(dir);
    // TearDown also runs after a failed assertion in SetUp, when library may still be null. This
    // gives back only the fixture's own reference; one held by rar lasts until rar is destroyed,
    // after TearDown.
    if (library != nullptr) dlclose(library);
  }

  bool Open() { return rar.OpenFile(archivePath.u16string()); }
  const TRARArchiveInformation& Info() const { return *rar.ArchiveInformation(); }
  // OnError can also be called with code 0, which is no failure, so tests compare only the rest.
  std::vector<ErrorEvent> NonZeroErrors() const {
    std::vector<ErrorEvent> out;
    for (const auto& e : errors)
      if (e.code != 0) out.push_back(e);
    return out;
  }

  static FakeHeader File(std::string name, uint64_t unpSize = 10, uint64_t packSize = 5, unsigned int flags = 0) {
    FakeHeader h;
    h.FileName = name;
    // Copies char by char, which is right for ASCII names only. A test with another name must set
    // FileNameW itself.
    h.FileNameW = std::u16string(name.begin(), name.end());
    h.UnpSize = unpSize;
    h.PackSize = packSize;
    h.Flags = flags;
    h.Content = "content of " + name;
    return h;
  }
  // A folder has no sizes and is marked both in the flags and in the attributes.
  static FakeHeader Folder(std::string name) {
    FakeHeader h = File(std::move(name), 0, 0, RAR_HDR_DIRECTORY);
    h.FileAttr = 0x10;
    return h;
  }

  void* library = nullptr;
  FakeUnrarScript* script = nullptr;
  std::filesystem::path dir;
  std::filesystem::path archivePath;
  TRAR rar;
  std::vector<ErrorEvent> errors;
  std::vector<TRARFileItem> listed;
};
