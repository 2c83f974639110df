/*
 * Keeps one folder path in the settings; Save stores it unchecked, and Load filters out one that
 * is gone by then.
 */
#include "OpenFolderSetting.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString kKey = QStringLiteral("LastOpenFolder");

}  // namespace

namespace OpenFolderSetting {

QString Load() {
  const QString folder = QSettings().value(kKey).toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void Save(const QString& Folder) { QSettings().setValue(kKey, Folder); }

}  // namespace OpenFolderSetting
