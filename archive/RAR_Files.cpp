// File helpers of the component: executable test, name lookup, file facts.
#include <algorithm>
#include <fstream>

#include "RAR.h"
#include "platform/executable_type.h"
#include "platform/files.h"
#include "platform/text.h"

bool IsExecutableFile(const std::u16string& FileName) {
  // Any executable the classifier recognises is a self-extractor candidate.
  return platform::executableTypeOf(platform::utf16ToUtf8(FileName)).has_value();
}

bool FileInList(const std::u16string& FileName, const std::vector<std::u16string>* List) {
  if (List == nullptr) return true;
  return std::find(List->begin(), List->end(), FileName) != List->end();
}

int64_t FileSizeOf(const std::u16string& FileName) { return FileSizeOf(platform::utf16ToUtf8(FileName)); }

int64_t FileSizeOf(const std::string& Path) { return static_cast<int64_t>(platform::fileSize(Path).value_or(0)); }

TDateTime FileDateTimeOf(const std::u16string& FileName) { return FileDateTimeOf(platform::utf16ToUtf8(FileName)); }

TDateTime FileDateTimeOf(const std::string& Path) {
  // A file that cannot be opened for reading gives the zero value.
  if (!platform::fileExists(Path) || !std::ifstream(Path, std::ios::binary)) return {};
  const auto written = platform::lastWriteTime(Path);
  if (!written) return {};
  return LastWriteDateTime(*written);
}

TDateTime LastWriteDateTime(int64_t UnixSeconds) {
  return platform::dosToDateTime(platform::dateTimeToDos(platform::unixToLocal(UnixSeconds)));
}
