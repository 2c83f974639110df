#include "platform/dynamic_library.h"

#include <dlfcn.h>

namespace platform {

LibraryHandle loadLibrary(const std::string& fileName) {
  if (fileName.empty()) return nullptr;
  return dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* resolveSymbol(LibraryHandle handle, const char* name) {
  if (handle == nullptr || name == nullptr) return nullptr;
  return dlsym(handle, name);
}

void freeLibrary(LibraryHandle handle) {
  if (handle != nullptr) dlclose(handle);
}

}  // namespace platform
