/*
 * Makes the parent folder, then leaves the choice of a free name to CreateUniqueFolder. Problem is
 * written only on failure, so the caller must judge by the returned path.
 */
#include "NewArchiveFolder.h"

#include <QCoreApplication>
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
    Problem = QCoreApplication::translate("NewArchiveFolder", "Cannot create a folder in \"%1\": %2.")
                  .arg(VisibleName(Parent), QString::fromLocal8Bit(std::strerror(errno)));
  return QString::fromStdString(created);
}
