// What an extraction put directly into its destination folder, for the file
// manager to select: the first part of each extracted entry's path (a file,
// or the folder that holds it), or with the folder paths left out, the files
// themselves. Only what is there now is named, each once, and at most Limit
// of them (a file manager asked to select thousands of items would stall).
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

QStringList ExtractedItems(const QString& Destination, const std::vector<std::u16string>& Names, bool KeepFolders,
                           int Limit = 100);
