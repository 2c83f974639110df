// Loading a shared library by file name at run time, resolving its symbols
// and freeing it again. The system's search order applies to bare names,
// then the folder of the running program.
#pragma once

#include <string>

namespace platform {

using LibraryHandle = void*;

// Null when the library cannot be loaded.
LibraryHandle loadLibrary(const std::string& fileName);
// Null when the symbol is missing or the handle is null.
void* resolveSymbol(LibraryHandle handle, const char* name);
// Does nothing for a null handle.
void freeLibrary(LibraryHandle handle);

}  // namespace platform
