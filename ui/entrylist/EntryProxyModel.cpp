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
}

int EntryProxyModel::SourceRow(int ProxyRow) const { return mapToSource(index(ProxyRow, 0)).row(); }

void EntryProxyModel::SetFolder(const FolderIndex* Index, int Folder) {
  if (Index == FFolders && Folder == FFolder) return;
  FFolders = Index;
  FFolder = Index != nullptr ? Folder : -1;
  invalidateRowsFilter();
  // The names show with or without their folder's path.
  const int rows = rowCount();
  if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, 0), {Qt::DisplayRole});
}

int EntryProxyModel::CandidateRows() const {
  if (FFolders == nullptr) return FSource->EntryRows();
  // The folder's entries and its implied subfolders' rows.
  return FFolder >= 0 && FFolder < FFolders->FolderCount() ? FFolders->Entries(FFolder) : 0;
}

int EntryProxyModel::FolderHolding(int SourceRow) const {
  const int implied = FSource->ImpliedFolderTag(SourceRow);
  if (implied < 0) return FFolders->FolderOfRow(SourceRow);
  // An implied folder lies in its parent.
  if (implied <= FolderIndex::Root || implied >= FFolders->FolderCount()) return FolderIndex::NoFolder;
  return FFolders->Parent(implied);
}

QVariant EntryProxyModel::data(const QModelIndex& index, int role) const {
  if (FFolders != nullptr && role == Qt::DisplayRole && index.column() == 0)
    return FSource->ShownName(mapToSource(index).row(), true);
  return QSortFilterProxyModel::data(index, role);
}

bool EntryProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  if (FFolders != nullptr) {
    if (FolderHolding(sourceRow) != FFolder) return false;
  } else if (FSource->IsImpliedFolder(sourceRow)) {
    // The flat list shows the archive's entries only.
    return false;
  }
  if (FNameFilter.isEmpty()) return true;
  // Inside a folder the filter looks at the name there, as the row shows it.
  const QStringView name = FFolders != nullptr ? FSource->NameWithinFolder(sourceRow) : FSource->FileNameView(sourceRow);
  if (FNamePattern.isValid() && !FNamePattern.pattern().isEmpty())
    return FNamePattern.match(name.toString()).hasMatch();
  return name.contains(FNameFilter, Qt::CaseInsensitive);
}

bool EntryProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const int column = left.column();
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
