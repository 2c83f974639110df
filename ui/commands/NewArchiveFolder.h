// The destination dialog's "Extract into a new folder named after the
// archive": the folder made inside the chosen one (created first when
// missing), with the same name the terminal front end's -d gives.
#pragma once

#include <QString>
#include <string>

// The new folder's path; an empty text, with Problem saying why, when no
// folder could be made.
QString MakeNewArchiveFolder(const QString& Parent, const std::string& ArchivePath, QString& Problem);
