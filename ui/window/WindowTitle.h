// The main window's title: "Quillfen" with no archive open, the archive's
// file name before it once one is ("photos.rar — Quillfen"), and for an
// archive read from inside another the names of the archives that hold it
// first ("outer.rar › inner.rar — Quillfen").
#pragma once

#include <QString>
#include <QStringList>

// ArchiveNames: the open archive's levels, outermost first; none when no
// archive is open.
QString ArchiveWindowTitle(const QStringList& ArchiveNames);
