#include "StagingFolder.h"

#include <QDir>

QString StagingFolder::Path() {
  if (!FDir) {
    // QTemporaryDir makes the folder with mode 0700 and a random name.
    FDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quillfen-XXXXXX"));
    if (!FDir->isValid()) {
      FDir.reset();
      return QString();
    }
  }
  return FDir->path();
}
