#include "ErrorText.h"

#include <cerrno>
#include <cstring>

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
    case ERAR_BAD_PASSWORD: return "wrong password";
    case ERAR_BAD_PASSWORD_OR_DATA: return "wrong password or damaged data";
    case kNoArchiveHandle: return "not a RAR archive, or it cannot be opened";
    default: return "unexpected error";
  }
}

bool IsPasswordVerdict(int32_t Code) { return Code == ERAR_BAD_PASSWORD || Code == ERAR_BAD_PASSWORD_OR_DATA; }

std::string ErrorCodeTextWithNumber(int32_t Code) {
  if (Code == kNoArchiveHandle) return ErrorCodeText(Code);
  return ErrorCodeText(Code) + " (code " + std::to_string(Code) + ")";
}

std::string TestFailureHeadline(int32_t Code) {
  switch (Code) {
    case ERAR_NO_MEMORY: return "Not enough memory to test this archive.";
    case ERAR_BAD_PASSWORD: return "Wrong password.";
    case ERAR_BAD_PASSWORD_OR_DATA: return "Wrong password or damaged data.";
    default: return "Archive is damaged.";
  }
}

std::string OpenFailureText(int32_t OpenResult, bool PasswordGiven) {
  switch (OpenResult) {
    case ERAR_SUCCESS: return ErrorCodeTextWithNumber(kNoArchiveHandle);
    case ERAR_UNKNOWN_FORMAT: return "not a RAR archive, or a format this program does not read";
    case ERAR_EOPEN: return "the file cannot be opened";
    case ERAR_EREAD: return "read error on the archive file";
    case ERAR_BAD_DATA:
      return PasswordGiven ? "wrong password, or the archive's headers are damaged"
                           : "the archive's headers are damaged";
    case ERAR_UNKNOWN: return PasswordGiven ? "wrong password" : "the headers are encrypted and no password was given";
    case ERAR_BAD_PASSWORD: return ErrorCodeText(OpenResult);
    case ERAR_BAD_ARCHIVE: return "the volumes do not belong to one set";
    default: return "the archive cannot be opened: " + ErrorCodeText(OpenResult);
  }
}

namespace {

// errno values that say why a file could not be written; anything else left
// in errno after a refused path is no cause of that failure (ENOENT is
// what the library's own probing of a path leaves).
bool IsWriteCause(int Error) {
  switch (Error) {
    case ENOSPC: case EDQUOT: case EACCES: case EPERM: case EROFS: case EIO: case EFBIG:
    case ENAMETOOLONG: case EMFILE: case ENFILE: case ENOTDIR: case EISDIR: case ELOOP:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string WriteFailureText(int32_t Code, int SystemError, const std::string& Target) {
  const std::string target = Target.empty() ? std::string("the output file") : Target;
  if (SystemError == ELOOP) return "refused: " + target + " would be written through a link";
  if (IsWriteCause(SystemError)) return "cannot write " + target + ": " + std::strerror(SystemError);
  if (Code == ERAR_ECREATE)
    return "refused or cannot be created: " + target +
           " (a path or link that leaves the destination, or no usable file name)";
  return "write error on " + target;
}

std::string LibraryMissingText(const std::string& Tried) {
  return "the RAR library cannot be loaded: " + Tried + " is missing or unusable";
}

bool IsHiddenCharacter(char32_t C) {
  if (C < 0x20 || (C >= 0x7F && C <= 0x9F)) return true;  // C0, DEL, C1
  switch (C) {
    case 0x00AD:  // soft hyphen
    case 0x034F:  // combining grapheme joiner
    case 0x061C:  // Arabic letter mark
    case 0x115F: case 0x1160:  // Hangul fillers
    case 0x17B4: case 0x17B5:  // Khmer inherent vowels
    case 0x180E:  // Mongolian vowel separator
    case 0x3164:  // Hangul filler
    case 0xFEFF:  // zero-width no-break space
    case 0xFFA0:  // halfwidth Hangul filler
      return true;
    default:
      break;
  }
  if (C >= 0x200B && C <= 0x200F) return true;  // zero-width space, joiners, LRM, RLM
  if (C >= 0x2028 && C <= 0x202E) return true;  // line and paragraph separators, embeddings, overrides
  if (C >= 0x2060 && C <= 0x206F) return true;  // word joiner, invisible operators, isolates
  if (C >= 0xFFF9 && C <= 0xFFFB) return true;  // interlinear annotation
  if (C >= 0xD800 && C <= 0xDFFF) return true;  // a surrogate standing alone
  if (C >= 0xE0000 && C <= 0xE007F) return true;  // tag characters
  return false;
}

}  // namespace textformat
