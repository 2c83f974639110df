#include "DestinationFolder.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "VisibleName.h"

QString PrepareDestinationFolder(const QString& Folder) {
  const QString quoted = u'"' + VisibleName(Folder) + u'"';
  const QFileInfo info(Folder);
  if (info.exists() && !info.isDir()) return quoted + QStringLiteral(" is not a folder.");
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(Folder.toStdString()), error);
  if (!error && QFileInfo(Folder).isDir()) return {};
  const QString reason = error ? QString::fromLocal8Bit(error.message().c_str()) : QStringLiteral("it is no folder");
  return QStringLiteral("The folder ") + quoted + QStringLiteral(" could not be created: ") + reason + u'.';
}
