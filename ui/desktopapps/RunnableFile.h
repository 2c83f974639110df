// Tells whether a file is something the desktop's default opener may run
// rather than show: a launcher (.desktop), a script (a "#!" line or a
// script type) or a program (an executable header). Such files are never
// handed to the default opener; the user picks an application instead.
#pragma once

#include <QString>

class QMimeType;

// What the file is, as a phrase for a sentence ("a script"); empty for a
// file the default opener only shows.
QString RunnableKind(const QString& File, const QMimeType& Type);
