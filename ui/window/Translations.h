// The window's language: installs the translations of its own texts and of
// Qt's standard buttons and dialogs for the user's locale.
#pragma once

class QLocale;

// Replaces the translations installed before with those for Locale's
// languages, in its order of preference: the window's own
// (quillfen_<language>.qm, from share/quillfen/translations beside the
// program's bin/ folder, in the build folder as installed) and Qt's own
// (qtbase_<language>.qm) when they are installed. True when the window's own
// were found; English needs none.
bool InstallTranslations(const QLocale& Locale);
