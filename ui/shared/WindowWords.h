// The window's words for the texts of the Qt-free text code (textformat):
// its English texts translated into the user's language.
#pragma once

#include <string>

// The translation of one marked English text of textformat (UTF-8).
std::string WindowWords(const char* English);
