// The entry rows a choice of rows stands for: the chosen rows plus every
// entry below a chosen folder (folders implied by longer paths included),
// in archive order, and the stored names of such rows. The row of an
// implied folder itself is never among them: it names nothing in the archive.
#pragma once

#include <QList>
#include <string>
#include <vector>

class FileListModel;

std::vector<int> RowsWithContents(const FileListModel& Model, const QList<int>& Rows);
std::vector<std::u16string> NamesOfRows(const FileListModel& Model, const std::vector<int>& Rows);
