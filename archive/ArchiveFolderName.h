// The folder an archive is extracted into when the user asks for a new one
// named after it: the archive's file name without its extension and volume
// suffix ("photos.part01.rar" -> "photos"), made unique beside what exists.
#pragma once

#include <string>

// The folder name for an archive path (its last component only): drops a
// ".rar", ".cbr", ".exe" or ".rNN" extension and a ".partN" volume suffix
// (any case), and any other last extension; "extracted" when nothing is
// left, so the name is never empty, "." or "..".
std::string FolderNameForArchive(const std::string& ArchivePath);

// Creates a new folder Parent/Name, or Parent/"Name (2)", "Name (3)"... when
// those exist, and answers its path; an empty answer when no folder could
// be created (errno says why). Creating it is the check, so two runs at
// once never share one.
std::string CreateUniqueFolder(const std::string& Parent, const std::string& Name);
