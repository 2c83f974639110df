/*
 * Turns chosen rows into file URLs for the desktop. Each row goes through StagedEntry::Find and
 * ends as a URL or as a line in Refused, unless a chosen folder already covers it.
 */
#include "StagedRows.h"

#include "FileListModel.h"
#include "StagedEntry.h"
#include "VisibleName.h"

QList<QUrl> StagedRowUrls(const QString& Folder, const FileListModel& Model, const QList<int>& Rows,
                          QStringList& Refused) {
  QList<QUrl> urls;
  for (int row : Rows) {
    const QString name = QString::fromStdU16String(Model.FileNameW(row));
    bool insideSelectedFolder = false;
    // The added slash keeps folder "docs" from covering "docs2/a.txt".
    for (int other : Rows)
      if (other != row && Model.IsFolder(other) &&
          name.startsWith(QString::fromStdU16String(Model.FileNameW(other)) + u'/'))
        insideSelectedFolder = true;
    // Left out silently: the folder's URL brings the row along, so it is not a refusal.
    if (insideSelectedFolder) continue;
    const StagedEntry staged = StagedEntry::Find(Folder, Model.FileNameW(row));
    if (!staged.Path.isEmpty())
      urls << QUrl::fromLocalFile(staged.Path);
    else
      Refused << QStringLiteral("\u201C%1\u201D: %2").arg(VisibleName(name), StagedEntry::Reason(staged.Why));
  }
  return urls;
}
