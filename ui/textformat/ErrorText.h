// What the library's result codes mean, in words: the one table every front
// end uses, so the window and the terminal say the same thing for the same
// failure. No Qt.
#pragma once

#include <cstdint>
#include <string>

#include "Words.h"

namespace textformat {

// The component's own code for "no library, or the archive could not be
// opened at all" (no handle); not a library result code.
inline constexpr int32_t kNoArchiveHandle = 99;

// Each text comes in English unless a front end hands in its Words.

// The library's verdicts on a password (ERAR_BAD_PASSWORD: the format says
// it is wrong; ERAR_BAD_PASSWORD_OR_DATA: an encrypted entry failed its
// checksum where the format cannot check the password). Their words say
// "wrong password" and "wrong password or damaged data".
bool IsPasswordVerdict(int32_t Code);

// A short lower-case phrase for a result code, without the number; an
// unknown code reads "unexpected error".
std::string ErrorCodeText(int32_t Code, Words W = English);

// The phrase followed by " (code N)" for the library's own codes; the
// component's code 99 has no number a user could look up, so it is left out.
std::string ErrorCodeTextWithNumber(int32_t Code);

// The headline of a failed test, agreeing with its cause (Code: the first
// failure code of the run): a lack of memory is said to be one, so are the
// library's password verdicts; every other failure reads "Archive is damaged.".
std::string TestFailureHeadline(int32_t Code, Words W = English);

// Why an archive could not be opened, from the library's open result (the
// cause behind the component's code 99). PasswordGiven: a password for the
// archive's headers was handed over during the open.
std::string OpenFailureText(int32_t OpenResult, bool PasswordGiven, Words W = English);

// Why an entry could not be written, from the library's code (ERAR_ECREATE,
// ERAR_EWRITE or ERAR_ECLOSE) and the errno the failed request left.
// Target names the output file as the caller shows it.
std::string WriteFailureText(int32_t Code, int SystemError, const std::string& Target, Words W = English);

// The RAR library could not be loaded, or lacks an entry point it needs.
// Tried names what was looked for.
std::string LibraryMissingText(const std::string& Tried, Words W = English);

// Characters that change how a name reads without being seen: C0 and C1
// controls, DEL, text-direction marks, embeddings, overrides and isolates,
// zero-width and other invisible format characters, line and paragraph
// separators, and halves of UTF-16 pairs standing alone. Front ends show
// them as "<U+XXXX>" so that a name reads as what it is.
bool IsHiddenCharacter(char32_t Character);

}  // namespace textformat
