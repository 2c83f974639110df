// The words of this Qt-free text code as a front end shows them: the
// terminal keeps the English texts, the window hands in its translation.
// Every English text is marked with QT_TRANSLATE_NOOP("textformat", ...),
// which expands to the text itself here and which the window's translation
// tool collects, so the one table of texts is translated on the window's
// side.
#pragma once

#include <string>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace textformat {

// Turns a marked English text into the words to show.
using Words = std::string (*)(const char* English);

inline std::string English(const char* Text) { return Text; }

// Pattern with %1 and %2 filled in (each place once or more).
std::string Fill(const std::string& Pattern, const std::string& First, const std::string& Second = std::string());

}  // namespace textformat
