// The folder the last archive was opened from, kept across runs in the
// user's settings so File > Open starts there next time.
#pragma once

#include <QString>

namespace OpenFolderSetting {

// The remembered folder, or an empty text (also when it no longer exists).
QString Load();
void Save(const QString& Folder);

}  // namespace OpenFolderSetting
