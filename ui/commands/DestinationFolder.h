// The folder an extraction writes into is made before the command starts,
// so that a folder that cannot be made is reported as such, with the
// system's reason, rather than as a failure of every entry.
#pragma once

#include <QString>

// Makes Folder and the folders above it as needed. Empty when it is there
// now; otherwise the sentence saying why it is not.
QString PrepareDestinationFolder(const QString& Folder);
