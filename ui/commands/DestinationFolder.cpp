/*
 * Returns a ready-made sentence about the folder, an empty one meaning success, and looks at the
 * path both before and after trying to create it.
 */
#include "DestinationFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "VisibleName.h"

QString PrepareDestinationFolder(const QString& Folder) {
  const QString shown = VisibleName(Folder);
  const QFileInfo info(Folder);
  if (info.exists() && !info.isDir()) return QCoreApplication::translate("DestinationFolder", "\"%1\" is not a folder.").arg(shown);
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(Folder.toStdString()), error);
  // A fresh QFileInfo is used because info may still hold the state from before the folder was
  // made.
  if (!error && QFileInfo(Folder).isDir()) return {};
  const QString reason = error ? QString::fromLocal8Bit(error.message().c_str()) : QCoreApplication::translate("DestinationFolder", "it is no folder");
  return QCoreApplication::translate("DestinationFolder", "The folder \"%1\" could not be created: %2.").arg(shown, reason);
}
