// RARProcessFile: skips, tests or extracts the entry last reported.
#pragma once

#include "api/archive_handle.h"

namespace unrar {

int processEntry(ArchiveHandle& h, int operation, const char* destPath, const char* destName);

}  // namespace unrar
