/*
 * Loads the library at FAKE_UNRAR_PATH through the platform wrappers, resolves one present and one
 * absent symbol and frees it, then checks that failures come back as null.
 */
#include "platform/dynamic_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

TEST(DynamicLibrary, LoadsResolvesAndFrees) {
  platform::LibraryHandle library = platform::loadLibrary(FAKE_UNRAR_PATH);
  ASSERT_NE(library, nullptr);
  EXPECT_NE(platform::resolveSymbol(library, "RARGetDllVersion"), nullptr);
  EXPECT_EQ(platform::resolveSymbol(library, "NoSuchEntryPoint"), nullptr);
  platform::freeLibrary(library);
  // RTLD_NOLOAD loads nothing and succeeds only for a library still resident, so null here shows
  // the handle was released.
  EXPECT_EQ(dlopen(FAKE_UNRAR_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "library left in memory";
}

TEST(DynamicLibrary, FailuresGiveNull) {
  EXPECT_EQ(platform::loadLibrary("libquillfen-no-such-library.so"), nullptr);
  EXPECT_EQ(platform::loadLibrary(""), nullptr);
  EXPECT_EQ(platform::resolveSymbol(nullptr, "RARGetDllVersion"), nullptr);
  platform::freeLibrary(nullptr);  // harmless
}

}  // namespace
