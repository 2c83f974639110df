// File helpers of the component: executable test, name lookup, file facts.
#include "RAR.h"

bool IsExecutableFile(const std::u16string&) { return false; }
bool FileInList(const std::u16string&, const std::vector<std::u16string>*) { return false; }
int64_t FileSizeOf(const std::u16string&) { return 0; }
TDateTime FileDateTimeOf(const std::u16string&) { return {}; }
