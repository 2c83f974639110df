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

int64_t FileSizeOf(const std::u16string& FileName) {
  return static_cast<int64_t>(platform::fileSize(platform::utf16ToUtf8(FileName)).value_or(0));
}

TDateTime FileDateTimeOf(const std::u16string& FileName) {
  const std::string path = platform::utf16ToUtf8(FileName);
  // A file that cannot be opened for reading gives the zero value.
  if (!platform::fileExists(path) || !std::ifstream(path, std::ios::binary)) return {};
  const auto written = platform::lastWriteTime(path);
  if (!written) return {};
  // Local time at the 2-second step of a DOS date-time.
  return platform::dosToDateTime(platform::dateTimeToDos(platform::unixToLocal(*written)));
}
