// What a drag or Open hands the desktop after rows were extracted into the
// private folder: the files of the rows themselves (what lies below a chosen
// folder goes with that folder), each only where extraction put it inside
// the folder, and for every row that cannot be handed over, why not.
#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

class FileListModel;

// Refused gains a line per row that is not handed over.
QList<QUrl> StagedRowUrls(const QString& Folder, const FileListModel& Model, const QList<int>& Rows,
                          QStringList& Refused);
