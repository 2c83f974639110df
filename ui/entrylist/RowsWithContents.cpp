/*
 * Widens a choice of rows in two passes: the first keeps the chosen rows and gathers folder paths,
 * the second scans the model for entries whose path starts with one of those.
 */
#include "RowsWithContents.h"

#include <algorithm>

#include "FileListModel.h"

std::vector<int> RowsWithContents(const FileListModel& Model, const QList<int>& Rows) {
  std::vector<int> result;
  std::vector<std::u16string> folders;
  for (int row : Rows) {
    if (Model.IsFolder(row)) {
      std::u16string folder = Model.FileNameW(row);
      // The slash keeps siblings out: "doc/" matches "doc/a.txt" but not "docs/b.txt".
      if (!folder.ends_with(u'/')) folder += u'/';
      folders.push_back(std::move(folder));
    }
    // A folder implied by longer paths is no entry: only what lies below it is.
    if (!Model.IsImpliedFolder(row)) result.push_back(row);
  }
  if (!folders.empty()) {
    const int count = Model.EntryRows();
    for (int row = 0; row < count; ++row) {
      const std::u16string name = Model.FileNameW(row);
      for (const std::u16string& folder : folders)
        if (name.starts_with(folder)) {
          result.push_back(row);
          break;
        }
    }
  }
  // A file chosen together with its folder is pushed by both passes. unique drops only
  // neighbouring equals, so the sort must come first.
  std::sort(result.begin(), result.end());
  result.erase(std::unique(result.begin(), result.end()), result.end());
  return result;
}

std::vector<std::u16string> NamesOfRows(const FileListModel& Model, const std::vector<int>& Rows) {
  std::vector<std::u16string> names;
  names.reserve(Rows.size());
  for (int row : Rows) names.push_back(Model.FileNameW(row));
  return names;
}
