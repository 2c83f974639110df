#include "NewArchiveFolder.h"

#include <QDir>
#include <cerrno>
#include <cstring>

#include "ArchiveFolderName.h"
#include "VisibleName.h"

QString MakeNewArchiveFolder(const QString& Parent, const std::string& ArchivePath, QString& Problem) {
  // The chosen folder is created when missing, as extraction would.
  QDir().mkpath(Parent);
  const std::string created = CreateUniqueFolder(Parent.toStdString(), FolderNameForArchive(ArchivePath));
  if (created.empty())
    Problem = QStringLiteral("Cannot create a folder in \"") + VisibleName(Parent) + QStringLiteral("\": ") +
              QString::fromLocal8Bit(std::strerror(errno)) + u'.';
  return QString::fromStdString(created);
}
