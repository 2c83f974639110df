/*
 * Looks up Qt's translation under "textformat", the context those texts are marked with.
 */
#include "WindowWords.h"

#include <QCoreApplication>

std::string WindowWords(const char* English) { return QCoreApplication::translate("textformat", English).toStdString(); }
