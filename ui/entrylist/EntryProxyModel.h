// The list's view of the rows: sorted by a column (sizes by number, dates by
// time, names naturally; folders before files whatever the column and
// order) or in archive order, narrowed to names containing a text or
// matching a shell pattern, optionally only the rows of one folder (a
// filter there searches the whole archive), and able to hand rows to a drag
// as files. Archive order is the identity order (no sort column), so it is
// what the list starts with.
#pragma once

#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QUrl>
#include <functional>

class FileListModel;
class FolderIndex;

class EntryProxyModel : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  // Turns source rows into local files for a drag (extracting them first);
  // an empty list cancels the drag.
  using FileProvider = std::function<QList<QUrl>(const QList<int>& SourceRows)>;

  explicit EntryProxyModel(FileListModel* Source, QObject* parent = nullptr);

  // Rows whose name contains Text (any case); a Text with a shell wildcard
  // ('*', '?' or '[') is a pattern the whole stored name must match instead
  // ("*.jpg", "docs/*"; '*' also matches '/'). An empty text shows all.
  void SetNameFilter(const QString& Text);
  bool Filtering() const { return !FNameFilter.isEmpty(); }
  // Only the rows directly in one folder of Index (which must know every
  // row); the name shows and is filtered without the folder's path, and a
  // folder row's sizes are those of everything below it. A null Index shows
  // the whole flat list again.
  void SetFolder(const FolderIndex* Index, int Folder);
  bool InFolder() const { return FFolders != nullptr; }
  int Folder() const { return FFolder; }
  // Shown by folder while a filter searches the whole archive: the rows
  // then come from every folder, and the Location column says which.
  bool SearchingAllFolders() const { return InFolder() && Filtering(); }
  // How many rows the name filter chooses from: every row of the archive
  // (with the implied folders when shown by folder).
  int CandidateRows() const;
  // Back to the archive's own order (shown by folder, folders first).
  void ShowArchiveOrder() { sort(-1); }
  // The column the rows are sorted by; -1 in the archive's order.
  int SortedColumn() const { return FArchiveOrder ? -1 : sortColumn(); }
  // A column below 0 is the archive's order.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
  void SetFileProvider(FileProvider Provider) { FProvider = std::move(Provider); }

  int SourceRow(int ProxyRow) const;

 signals:
  // The filter or the folder changed (SearchingAllFolders may have).
  void ViewChanged();

 public:
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  // The folder a source row lies directly in (with a folder index).
  int FolderHolding(int SourceRow) const;
  // The folder a folder row stands for (with a folder index); NoFolder for
  // other rows.
  int FolderOfFolderRow(int SourceRow) const;
  // A size column's value for a row: a folder's sums when shown by folder.
  uint64_t RowSize(int SourceRow, int Column) const;

  FileListModel* FSource;
  QString FNameFilter;
  QRegularExpression FNamePattern;  // valid when the filter is a wildcard pattern
  FileProvider FProvider;
  const FolderIndex* FFolders = nullptr;
  int FFolder = -1;
  bool FArchiveOrder = true;
};
