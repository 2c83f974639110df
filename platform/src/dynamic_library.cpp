#include "platform/dynamic_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace platform {

namespace {

// The folder of the running program, with a trailing '/', or empty.
std::string programFolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  std::string exe(path, static_cast<size_t>(n));
  const size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}

}  // namespace

LibraryHandle loadLibrary(const std::string& fileName) {
  if (fileName.empty()) return nullptr;
  if (LibraryHandle h = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL)) return h;
  // A bare name is also looked for beside the program. The run path normally
  // covers that, but not when a sanitizer runtime intercepts dlopen and the
  // caller's run path is lost.
  if (fileName.find('/') != std::string::npos) return nullptr;
  const std::string folder = programFolder();
  if (folder.empty()) return nullptr;
  return dlopen((folder + fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* resolveSymbol(LibraryHandle handle, const char* name) {
  if (handle == nullptr || name == nullptr) return nullptr;
  return dlsym(handle, name);
}

void freeLibrary(LibraryHandle handle) {
  if (handle != nullptr) dlclose(handle);
}

}  // namespace platform
