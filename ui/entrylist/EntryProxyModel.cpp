#include "EntryProxyModel.h"

#include <QMimeData>
#include <algorithm>

#include "FileListModel.h"
#include "FolderIndex.h"
#include "NaturalOrder.h"

namespace {

// A shell pattern as an anchored regular expression over a whole stored
// name: '*' any run of characters ('/' included, as the terminal front end
// matches), '?' one character, "[...]" one of a set ("[!...]" or "[^...]"
// none of it); an unclosed '[' and everything else stand for themselves.
QString ShellPatternToRegex(const QString& Pattern) {
  QString regex = QStringLiteral("^");
  for (qsizetype i = 0; i < Pattern.size(); ++i) {
    const QChar c = Pattern[i];
    if (c == u'*') {
      regex += QStringLiteral(".*");
    } else if (c == u'?') {
      regex += u'.';
    } else if (c == u'[') {
      qsizetype end = i + 1;
      if (end < Pattern.size() && (Pattern[end] == u'!' || Pattern[end] == u'^')) ++end;
      if (end < Pattern.size() && Pattern[end] == u']') ++end;  // a leading ']' is a member
      end = Pattern.indexOf(u']', end);
      if (end < 0) {
        regex += QStringLiteral("\\[");
        continue;
      }
      QString set = Pattern.mid(i + 1, end - i - 1);
      QString members;
      qsizetype from = 0;
      if (!set.isEmpty() && (set[0] == u'!' || set[0] == u'^')) {
        members += u'^';
        from = 1;
      }
      for (qsizetype k = from; k < set.size(); ++k) {
        if (set[k] == u'\\' || set[k] == u'[' || set[k] == u']' || set[k] == u'^') members += u'\\';
        members += set[k];
      }
      regex += u'[' + members + u']';
      i = end;
    } else {
      regex += QRegularExpression::escape(QString(c));
    }
  }
  return regex + u'$';
}

}  // namespace

EntryProxyModel::EntryProxyModel(FileListModel* Source, QObject* parent)
    : QSortFilterProxyModel(parent), FSource(Source) {
  setSourceModel(Source);
  // Rows are appended in batches while an archive lists; a sorted view takes
  // them into their place.
  setDynamicSortFilter(true);
}

void EntryProxyModel::SetNameFilter(const QString& Text) {
  if (Text == FNameFilter) return;
  FNameFilter = Text;
  const bool wildcard = Text.contains(u'*') || Text.contains(u'?') || Text.contains(u'[');
  FNamePattern = wildcard ? QRegularExpression(ShellPatternToRegex(Text), QRegularExpression::CaseInsensitiveOption)
                          : QRegularExpression();
  invalidateRowsFilter();
  emit ViewChanged();
}

int EntryProxyModel::SourceRow(int ProxyRow) const { return mapToSource(index(ProxyRow, 0)).row(); }

void EntryProxyModel::sort(int column, Qt::SortOrder order) {
  // The folder view's archive order is a sort by the name column that only
  // this flag tells apart, so a change of order starts from the rows' own.
  const bool archiveOrder = column < 0;
  if (archiveOrder != FArchiveOrder && sortColumn() >= 0) QSortFilterProxyModel::sort(-1);
  FArchiveOrder = archiveOrder;
  // Shown by folder, the archive's order still puts folders first (the
  // folders only implied by longer paths come after the entries in the
  // model): a sort that keeps the rows' order otherwise.
  if (FArchiveOrder && FFolders != nullptr) {
    QSortFilterProxyModel::sort(FileListModel::FileNameColumn, Qt::AscendingOrder);
    return;
  }
  QSortFilterProxyModel::sort(column, order);
}

void EntryProxyModel::SetFolder(const FolderIndex* Index, int Folder) {
  if (Index == FFolders && Folder == FFolder) return;
  const bool viewChanges = (Index == nullptr) != (FFolders == nullptr);
  FFolders = Index;
  FFolder = Index != nullptr ? Folder : -1;
  if (viewChanges && FArchiveOrder) sort(-1);
  invalidateRowsFilter();
  // The names show with or without their folder's path.
  const int rows = rowCount();
  if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, FileListModel::ColumnCount - 1), {Qt::DisplayRole});
  emit ViewChanged();
}

int EntryProxyModel::CandidateRows() const {
  // Shown by folder, a filter searches the entries and the implied folders.
  return FFolders == nullptr ? FSource->EntryRows() : FSource->rowCount();
}

int EntryProxyModel::FolderHolding(int SourceRow) const {
  const int implied = FSource->ImpliedFolderTag(SourceRow);
  if (implied < 0) return FFolders->FolderOfRow(SourceRow);
  // An implied folder lies in its parent.
  if (implied <= FolderIndex::Root || implied >= FFolders->FolderCount()) return FolderIndex::NoFolder;
  return FFolders->Parent(implied);
}

int EntryProxyModel::FolderOfFolderRow(int SourceRow) const {
  if (!FSource->IsFolder(SourceRow)) return FolderIndex::NoFolder;
  const int implied = FSource->ImpliedFolderTag(SourceRow);
  const int folder = implied >= 0 ? implied : FFolders->Find(FSource->FileNameView(SourceRow));
  return folder > FolderIndex::Root && folder < FFolders->FolderCount() ? folder : int{FolderIndex::NoFolder};
}

uint64_t EntryProxyModel::RowSize(int SourceRow, int Column) const {
  const int folder = FFolders != nullptr ? FolderOfFolderRow(SourceRow) : int{FolderIndex::NoFolder};
  if (folder != FolderIndex::NoFolder)
    return Column == FileListModel::CompressedColumn ? FFolders->PackedSize(folder) : FFolders->UnpackedSize(folder);
  return Column == FileListModel::CompressedColumn ? FSource->CompressedSize(SourceRow)
                                                   : FSource->UnCompressedSize(SourceRow);
}

QVariant EntryProxyModel::data(const QModelIndex& index, int role) const {
  if (FFolders != nullptr && role == Qt::DisplayRole) {
    const int row = mapToSource(index).row();
    if (index.column() == FileListModel::FileNameColumn) return FSource->ShownName(row, true);
    const bool sizeColumn =
        index.column() == FileListModel::CompressedColumn || index.column() == FileListModel::UncompressedColumn;
    if (sizeColumn && FolderOfFolderRow(row) != FolderIndex::NoFolder)
      return FSource->SizeText(RowSize(row, index.column()));
  }
  return QSortFilterProxyModel::data(index, role);
}

bool EntryProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  if (FFolders != nullptr) {
    // A filter searches every folder; without one, the folder's rows show.
    if (FNameFilter.isEmpty()) return FolderHolding(sourceRow) == FFolder;
    if (FolderHolding(sourceRow) == FolderIndex::NoFolder) return false;
  } else if (FSource->IsImpliedFolder(sourceRow)) {
    // The flat list shows the archive's entries only.
    return false;
  }
  if (FNameFilter.isEmpty()) return true;
  // Shown by folder the filter looks at the name as the row shows it, or at
  // the whole path for a pattern that names folders.
  const bool wholePath = FFolders == nullptr || (FNamePattern.isValid() && FNameFilter.contains(u'/'));
  const QStringView name = wholePath ? FSource->FileNameView(sourceRow) : FSource->NameWithinFolder(sourceRow);
  if (FNamePattern.isValid() && !FNamePattern.pattern().isEmpty())
    return FNamePattern.match(name.toString()).hasMatch();
  return name.contains(FNameFilter, Qt::CaseInsensitive);
}

bool EntryProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  // Folders come first in either order: the sort runs the other way for a
  // descending one, so the answer turns with it.
  const bool leftFolder = FSource->IsFolder(left.row());
  if (leftFolder != FSource->IsFolder(right.row()))
    return sortOrder() == Qt::AscendingOrder ? leftFolder : !leftFolder;
  if (FArchiveOrder) return left.row() < right.row();
  const int column = left.column();
  if (FFolders != nullptr &&
      (column == FileListModel::CompressedColumn || column == FileListModel::UncompressedColumn)) {
    const uint64_t a = RowSize(left.row(), column), b = RowSize(right.row(), column);
    if (a != b) return a < b;
    return sortOrder() == Qt::AscendingOrder ? left.row() < right.row() : left.row() > right.row();
  }
  if (column == 0) {
    // Names are compared in place: a sort makes many comparisons per row.
    const int order = NaturalCompare(FSource->FileNameView(left.row()), FSource->FileNameView(right.row()));
    if (order != 0) return order < 0;
    return left.row() < right.row();
  }
  const QVariant a = FSource->SortKey(left.row(), column);
  const QVariant b = FSource->SortKey(right.row(), column);
  const QPartialOrdering order = QVariant::compare(a, b);
  if (order == QPartialOrdering::Less) return true;
  if (order == QPartialOrdering::Greater) return false;
  if (order == QPartialOrdering::Unordered) {
    // A number and a text (a checksum the library wrote as text): numbers
    // first, then texts in natural order.
    const bool aText = a.typeId() == QMetaType::QString, bText = b.typeId() == QMetaType::QString;
    if (aText != bText) return bText;
    const int byText = NaturalCompare(a.toString(), b.toString());
    if (byText != 0) return byText < 0;
  }
  // Equal keys keep archive order, whichever way the column is sorted.
  return sortOrder() == Qt::AscendingOrder ? left.row() < right.row() : left.row() > right.row();
}

Qt::ItemFlags EntryProxyModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags result = QSortFilterProxyModel::flags(index);
  if (index.isValid() && FProvider) result |= Qt::ItemIsDragEnabled;
  return result;
}

QStringList EntryProxyModel::mimeTypes() const { return {QStringLiteral("text/uri-list")}; }

QMimeData* EntryProxyModel::mimeData(const QModelIndexList& indexes) const {
  if (!FProvider) return nullptr;
  QList<int> rows;
  for (const QModelIndex& index : indexes) rows << mapToSource(index).row();
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  const QList<QUrl> urls = FProvider(rows);
  if (urls.isEmpty()) return nullptr;
  auto* data = new QMimeData;
  data->setUrls(urls);
  return data;
}
