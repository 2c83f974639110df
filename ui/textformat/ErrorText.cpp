#include "ErrorText.h"

#include "unrar.h"

namespace textformat {

std::string ErrorCodeText(int32_t Code) {
  switch (Code) {
    case ERAR_NO_MEMORY: return "not enough memory for this archive";
    case ERAR_BAD_DATA: return "damaged data: a checksum or the compressed stream is wrong";
    case ERAR_BAD_ARCHIVE: return "this volume cannot be read on its own; open the first volume";
    case ERAR_UNKNOWN_FORMAT: return "unsupported archive format or compression method";
    case ERAR_EOPEN: return "a volume of the archive cannot be opened";
    case ERAR_ECREATE: return "an output file or folder cannot be created";
    case ERAR_ECLOSE: return "a file cannot be closed";
    case ERAR_EREAD: return "read error on the archive";
    case ERAR_EWRITE: return "write error on an output file";
    case ERAR_SMALL_BUF: return "the archive comment is too large";
    case ERAR_UNKNOWN: return "the library stopped with an unknown error";
    case kNoArchiveHandle: return "not a RAR archive, or it cannot be opened";
    default: return "unexpected error";
  }
}

std::string ErrorCodeTextWithNumber(int32_t Code) {
  if (Code == kNoArchiveHandle) return ErrorCodeText(Code);
  return ErrorCodeText(Code) + " (code " + std::to_string(Code) + ")";
}

}  // namespace textformat
