/*
 * Turns result codes and errno values into phrases, each passed through W so that one table serves
 * English and translated output. ErrorCodeText holds the general phrases; OpenFailureText borrows
 * them where the open itself has no better wording, and ErrorCodeTextWithNumber adds the number.
 * WriteFailureText works from errno first and the library's code second. IsHiddenCharacter stands
 * apart: it classifies single code points for front ends that display names.
 */
#include "ErrorText.h"

#include <cerrno>
#include <cstring>

#include "unrar.h"

namespace textformat {

// Each literal stays inside QT_TRANSLATE_NOOP so that the translation tool finds it; a bare string
// passed to W would never be collected. A code without a case, ERAR_SUCCESS included, ends in
// "unexpected error".
std::string ErrorCodeText(int32_t Code, Words W) {
  switch (Code) {
    case ERAR_NO_MEMORY: return W(QT_TRANSLATE_NOOP("textformat", "not enough memory for this archive"));
    case ERAR_BAD_DATA: return W(QT_TRANSLATE_NOOP("textformat", "damaged data: a checksum or the compressed stream is wrong"));
    case ERAR_BAD_ARCHIVE: return W(QT_TRANSLATE_NOOP("textformat", "this volume cannot be read on its own; open the first volume"));
    case ERAR_UNKNOWN_FORMAT: return W(QT_TRANSLATE_NOOP("textformat", "unsupported archive format or compression method"));
    case ERAR_EOPEN: return W(QT_TRANSLATE_NOOP("textformat", "a volume of the archive cannot be opened"));
    case ERAR_ECREATE: return W(QT_TRANSLATE_NOOP("textformat", "an output file or folder cannot be created"));
    case ERAR_ECLOSE: return W(QT_TRANSLATE_NOOP("textformat", "a file cannot be closed"));
    case ERAR_EREAD: return W(QT_TRANSLATE_NOOP("textformat", "read error on the archive"));
    case ERAR_EWRITE: return W(QT_TRANSLATE_NOOP("textformat", "write error on an output file"));
    case ERAR_SMALL_BUF: return W(QT_TRANSLATE_NOOP("textformat", "the archive comment is too large"));
    case ERAR_UNKNOWN: return W(QT_TRANSLATE_NOOP("textformat", "the library stopped with an unknown error"));
    case ERAR_BAD_PASSWORD: return W(QT_TRANSLATE_NOOP("textformat", "wrong password"));
    case ERAR_BAD_PASSWORD_OR_DATA: return W(QT_TRANSLATE_NOOP("textformat", "wrong password or damaged data"));
    case kNoArchiveHandle: return W(QT_TRANSLATE_NOOP("textformat", "not a RAR archive, or it cannot be opened"));
    default: return W(QT_TRANSLATE_NOOP("textformat", "unexpected error"));
  }
}

bool IsPasswordVerdict(int32_t Code) { return Code == ERAR_BAD_PASSWORD || Code == ERAR_BAD_PASSWORD_OR_DATA; }

// Takes no Words, so phrase and pattern are in English: ERAR_EOPEN (15) gives "a volume of the
// archive cannot be opened (code 15)".
std::string ErrorCodeTextWithNumber(int32_t Code) {
  if (Code == kNoArchiveHandle) return ErrorCodeText(Code);
  return Fill("%1 (code %2)", ErrorCodeText(Code), std::to_string(Code));
}

// Call it only after a failure: the default also catches ERAR_SUCCESS and would call a good
// archive damaged.
std::string TestFailureHeadline(int32_t Code, Words W) {
  switch (Code) {
    case ERAR_NO_MEMORY: return W(QT_TRANSLATE_NOOP("textformat", "Not enough memory to test this archive."));
    case ERAR_BAD_PASSWORD: return W(QT_TRANSLATE_NOOP("textformat", "Wrong password."));
    case ERAR_BAD_PASSWORD_OR_DATA: return W(QT_TRANSLATE_NOOP("textformat", "Wrong password or damaged data."));
    default: return W(QT_TRANSLATE_NOOP("textformat", "Archive is damaged."));
  }
}

std::string OpenFailureText(int32_t OpenResult, bool PasswordGiven, Words W) {
  switch (OpenResult) {
    // The library reported no error, yet the caller has no archive to work with, so the phrase for
    // code 99 is used.
    case ERAR_SUCCESS: return ErrorCodeText(kNoArchiveHandle, W);
    case ERAR_UNKNOWN_FORMAT: return W(QT_TRANSLATE_NOOP("textformat", "not a RAR archive, or a format this program does not read"));
    case ERAR_EOPEN: return W(QT_TRANSLATE_NOOP("textformat", "the file cannot be opened"));
    case ERAR_EREAD: return W(QT_TRANSLATE_NOOP("textformat", "read error on the archive file"));
    // Headers decrypted with a wrong password look the same as damaged ones, so once a password
    // was given both causes are named.
    case ERAR_BAD_DATA:
      return PasswordGiven ? W(QT_TRANSLATE_NOOP("textformat", "wrong password, or the archive's headers are damaged"))
                           : W(QT_TRANSLATE_NOOP("textformat", "the archive's headers are damaged"));
    // The code alone does not tell a missing password from a wrong one; PasswordGiven decides
    // between the two texts.
    case ERAR_UNKNOWN:
      return PasswordGiven ? W(QT_TRANSLATE_NOOP("textformat", "wrong password"))
                           : W(QT_TRANSLATE_NOOP("textformat", "the headers are encrypted and no password was given"));
    case ERAR_BAD_PASSWORD: return ErrorCodeText(OpenResult, W);
    case ERAR_BAD_ARCHIVE: return W(QT_TRANSLATE_NOOP("textformat", "the volumes do not belong to one set"));
    // W translates the frame and the inner phrase separately. ERAR_NO_MEMORY reads "the archive
    // cannot be opened: not enough memory for this archive".
    default: return Fill(W(QT_TRANSLATE_NOOP("textformat", "the archive cannot be opened: %1")), ErrorCodeText(OpenResult, W));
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

// The errno must be the one saved right after the failed request, since later calls may overwrite
// it. It is looked at before Code because it names the cause more exactly.
std::string WriteFailureText(int32_t Code, int SystemError, const std::string& Target, Words W) {
  const std::string target = Target.empty() ? W(QT_TRANSLATE_NOOP("textformat", "the output file")) : Target;
  // Has to come before IsWriteCause, which accepts ELOOP too: the text about the link would
  // otherwise give way to the system's general message.
  if (SystemError == ELOOP) return Fill(W(QT_TRANSLATE_NOOP("textformat", "refused: %1 would be written through a link")), target);
  if (IsWriteCause(SystemError))
    return Fill(W(QT_TRANSLATE_NOOP("textformat", "cannot write %1: %2")), target, std::strerror(SystemError));
  // Reached only when errno names no cause, for example 0 or ENOENT; the library's refusal to
  // create the file is then the best explanation left.
  if (Code == ERAR_ECREATE)
    return Fill(W(QT_TRANSLATE_NOOP("textformat", "refused or cannot be created: %1 (a path or link that leaves the "
                                                  "destination, or no usable file name)")),
                target);
  return Fill(W(QT_TRANSLATE_NOOP("textformat", "write error on %1")), target);
}

std::string LibraryMissingText(const std::string& Tried, Words W) {
  return Fill(W(QT_TRANSLATE_NOOP("textformat", "the RAR library cannot be loaded: %1 is missing or unusable")), Tried);
}

// Expects a whole code point, so a caller with UTF-16 text joins surrogate pairs first, as
// CodePointAt does. Tab, line feed and carriage return count as hidden here; a caller that wants
// to keep them must exempt them before asking.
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
  // A joined pair is at least 0x10000 and cannot land in this range, so only an unpaired half
  // does.
  if (C >= 0xD800 && C <= 0xDFFF) return true;  // a surrogate standing alone
  // These lie beyond 16 bits and are recognised only after joining: the pair DB40 DC41 arrives as
  // 0xE0041.
  if (C >= 0xE0000 && C <= 0xE007F) return true;  // tag characters
  return false;
}

}  // namespace textformat
