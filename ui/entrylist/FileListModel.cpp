/*
 * Holds an archive listing as a flat table: the entries first, in the order appended, then the
 * folders only implied by their paths. Append and AddImpliedFolder store rows, and ShowPendingRows
 * announces them to the views, at once or when the outermost EndUpdate comes. FShownRows and
 * FShownImplied count what the views know, which can be less than what is stored. Names lie end to
 * end in one string per kind of row, and repeated texts are kept once and referred to by index.
 * Cells are turned into text only when asked for, while SortKey gives typed values for comparing.
 */
#include "FileListModel.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "ListingText.h"
#include "TextFormat.h"
#include "VisibleName.h"

namespace {

// headerData indexes this by section, so the order must follow the column numbers.
const char* const ColumnCaptions[FileListModel::ColumnCount] = {
    "File Name", "Compressed", "Uncompressed", "Attr",    "OS",  "Comment",
    "Date",      "Compression", "Version",     "Encrypted", "CRC", "Location"};

// True when Text is what the component writes for a CRC value (upper-case
// hex digits, no leading zero, at most eight), so the value alone restores it.
bool ParsePlainHex(const std::u16string& Text, uint32_t& Value) {
  // A text such as "00AB" is refused because printing the number would give "AB"; a lone "0" is
  // accepted. Eight digits just fill the 32 bits.
  if (Text.empty() || Text.size() > 8 || (Text.size() > 1 && Text[0] == u'0')) return false;
  Value = 0;
  for (char16_t c : Text) {
    uint32_t digit;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    else return false;
    // Each digit moves the earlier ones up four bits: "1F" gives 1, then 1 * 16 + 15 = 31.
    Value = Value << 4 | digit;
  }
  return true;
}

QString Size(uint64_t Value, const QString& DecimalSeparator) {
  return QString::fromStdString(FormatSize(static_cast<int64_t>(Value), DecimalSeparator.toStdString()));
}

}  // namespace

FileListModel::FileListModel(const QLocale& Locale, QObject* parent)
    : QAbstractTableModel(parent), FLocale(Locale), FDecimalSeparator(Locale.decimalPoint()) {}

// Counts announced rows only, so that the number agrees with the insert and remove signals. Cells
// have no children, hence 0 below a valid parent.
int FileListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : FShownRows + FShownImplied;
}

int FileListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant FileListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= FShownRows + FShownImplied) return QVariant();
  // Names and comments come from the archive: what would hide or reorder
  // characters is shown, not obeyed.
  const bool fromArchive =
      index.column() == FileNameColumn || index.column() == CommentColumn || index.column() == LocationColumn;
  if (role == Qt::DisplayRole && !fromArchive) return CellText(index.row(), index.column());
  if (index.column() == FileNameColumn && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
    return ShownName(index.row(), false);
  if (role == Qt::DisplayRole) return VisibleName(CellText(index.row(), index.column()));
  if (role == Qt::DecorationRole && index.column() == FileNameColumn) {
    const Row* row = EntryRow(index.row());
    if (row == nullptr) return FIcons.For(EntryIcons::Folder, FileNameView(index.row()), false);
    // The cast needs the stored kinds to be numbered like EntryIcons::Kind.
    return FIcons.For(static_cast<EntryIcons::Kind>(row->Kind), FileNameView(index.row()), row->Encrypted);
  }
  return QVariant();
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
    return QVariant();
  return QString::fromLatin1(ColumnCaptions[section]);
}

// Calls nest; rows added before the outermost EndUpdate are stored but not announced.
void FileListModel::BeginUpdate() { ++FUpdateDepth; }

void FileListModel::EndUpdate() {
  // An EndUpdate without a BeginUpdate does nothing, so the depth stays at zero or above.
  if (FUpdateDepth > 0 && --FUpdateDepth == 0) ShowPendingRows();
}

void FileListModel::Clear() {
  beginResetModel();
  FRows.clear();
  FRows.shrink_to_fit();
  FNames.clear();
  FNames.shrink_to_fit();
  FTexts.clear();
  FTextIndex.clear();
  // These remember indexes into FTexts, which is now empty; kept, they would give new rows indexes
  // to texts that are gone.
  FLastHostOSIndex = NoText;
  FLastCommentIndex = NoText;
  FLinkTargets.clear();
  FShownRows = 0;
  FImplied.clear();
  FImplied.shrink_to_fit();
  FImpliedNames.clear();
  FImpliedNames.shrink_to_fit();
  FShownImplied = 0;
  FDroppedTags.clear();
  endResetModel();
}

void FileListModel::Append(const TRARFileItem& Item) {
  // The view addresses rows with int: a listing beyond that is cut there
  // rather than wrapping.
  if (FRows.size() + FImplied.size() >= static_cast<size_t>(INT_MAX)) return;
  Row row{};
  // An offset stays right when FNames grows and moves its buffer; a pointer or view would not.
  row.NameOffset = FNames.size();
  row.NameLength = static_cast<uint32_t>(Item.FileNameW.size());
  FNames += Item.FileNameW;
  row.CompressedSize = Item.CompressedSize;
  row.UnCompressedSize = Item.UnCompressedSize;
  row.Attributes = Item.Attributes;
  row.CompressionMethod = Item.CompressionMethod;
  row.ArchiverVersion = Item.ArchiverVersion;
  // A plain hex value is kept as a number only; other spellings are kept as text so they show
  // exactly as received.
  row.CRCText = ParsePlainHex(Item.CRC32, row.CRC) ? NoText : Intern(QString::fromStdU16String(Item.CRC32));
  row.HostOS = InternHostOS(Item.HostOS);
  row.Comment = InternComment(Item.Comment);
  const platform::DateTime& time = Item.Time;
  // A year that does not fit 16 bits clears the whole date rather than being cut to a wrong year.
  const bool storable = time.year >= INT16_MIN && time.year <= INT16_MAX;
  row.Year = storable ? static_cast<int16_t>(time.year) : int16_t{0};
  row.Month = static_cast<uint8_t>(storable ? time.month : 0);
  row.Day = static_cast<uint8_t>(storable ? time.day : 0);
  row.Hour = static_cast<uint8_t>(time.hour);
  row.Minute = static_cast<uint8_t>(time.minute);
  row.Second = static_cast<uint8_t>(time.second);
  row.Encrypted = Item.Encrypted;
  row.Kind = Item.Directory ? FolderEntry : !Item.LinkTarget.empty() ? LinkEntry : FileEntry;
  // The key is the entry's row number. It stays valid because entries are only appended, implied
  // folders come after them, and Clear empties both stores.
  if (row.Kind == LinkEntry)
    FLinkTargets.insert(static_cast<int>(FRows.size()), QString::fromStdU16String(Item.LinkTarget));
  FRows.push_back(row);
  if (FUpdateDepth == 0) ShowPendingRows();
}

// Called only at update depth zero. The order matters: entries first, since they shift the implied
// rows down; then drops, so that a folder added and dropped within one update is not announced;
// then the new implied rows.
void FileListModel::ShowPendingRows() {
  const int total = static_cast<int>(FRows.size());
  if (total > FShownRows) {
    // Entries go before any implied folder rows. Implied folders added by
    // those who hear of these rows (the folder tree) wait for the insertion
    // to end: a model may not change while it announces a change.
    ++FUpdateDepth;
    beginInsertRows(QModelIndex(), FShownRows, total - 1);
    // The count changes between begin and end, as Qt requires: listeners to the end signal must
    // already find the new rows.
    FShownRows = total;
    endInsertRows();
    --FUpdateDepth;
  }
  // The list is emptied before the loop starts, so tags dropped by listeners during a removal go
  // into a fresh list and do not disturb this one.
  for (int tag : std::exchange(FDroppedTags, {})) RemoveImpliedFolder(tag);
  const int implied = static_cast<int>(FImplied.size());
  if (implied > FShownImplied) {
    // With 10 entries, 2 implied folders shown and 5 stored, the new rows are 12 to 14.
    beginInsertRows(QModelIndex(), FShownRows + FShownImplied, FShownRows + implied - 1);
    FShownImplied = implied;
    endInsertRows();
  }
}

// The path is copied, so the caller's text may go afterwards. Tags must arrive in ascending order,
// because RemoveImpliedFolder finds them by binary search.
void FileListModel::AddImpliedFolder(QStringView Path, int Tag) {
  if (FRows.size() + FImplied.size() >= static_cast<size_t>(INT_MAX)) return;
  FImplied.push_back({FImpliedNames.size(), static_cast<uint32_t>(Path.size()), Tag});
  FImpliedNames.append(reinterpret_cast<const char16_t*>(Path.utf16()), static_cast<size_t>(Path.size()));
  if (FUpdateDepth == 0) ShowPendingRows();
}

// The removal waits with the other pending changes, since it must not be announced while another
// change is.
void FileListModel::DropImpliedFolder(int Tag) {
  FDroppedTags.push_back(Tag);
  if (FUpdateDepth == 0) ShowPendingRows();
}

void FileListModel::RemoveImpliedFolder(int Tag) {
  const auto at = std::lower_bound(FImplied.begin(), FImplied.end(), Tag,
                                   [](const ImpliedRow& row, int tag) { return row.Tag < tag; });
  // An unknown tag, or one already removed, is ignored.
  if (at == FImplied.end() || at->Tag != Tag) return;
  const int index = static_cast<int>(at - FImplied.begin());
  // A folder the views have not heard of is erased without a signal. Its name stays in
  // FImpliedNames, so the offsets of the other folders still hold.
  const bool shown = index < FShownImplied;
  if (shown) beginRemoveRows(QModelIndex(), FShownRows + index, FShownRows + index);
  FImplied.erase(at);
  if (shown) {
    --FShownImplied;
    endRemoveRows();
  }
}

// Takes away the whole block after the entries in one removal. Folders not yet announced and drops
// still waiting go too, silently.
void FileListModel::ClearImpliedFolders() {
  FDroppedTags.clear();
  const bool shown = FShownImplied > 0;
  if (shown) beginRemoveRows(QModelIndex(), FShownRows, FShownRows + FShownImplied - 1);
  FImplied.clear();
  FImplied.shrink_to_fit();
  FImpliedNames.clear();
  FImpliedNames.shrink_to_fit();
  FShownImplied = 0;
  if (shown) endRemoveRows();
}

int FileListModel::ImpliedFolderTag(int RowIndex) const {
  const int index = ImpliedIndex(RowIndex);
  return index < 0 ? -1 : FImplied[static_cast<size_t>(index)].Tag;
}

// Gives null for an implied folder or a number out of range. During an update FRows can hold more
// than is shown, so an implied row's number may also be a valid index here; the ImpliedIndex test
// keeps them apart.
const FileListModel::Row* FileListModel::EntryRow(int RowIndex) const {
  if (RowIndex < 0 || static_cast<size_t>(RowIndex) >= FRows.size() || ImpliedIndex(RowIndex) >= 0) return nullptr;
  return &FRows[static_cast<size_t>(RowIndex)];
}

// Returns the place of Text in FTexts, adding it on first sight. Texts are not removed singly, so
// an index holds until Clear.
uint32_t FileListModel::Intern(const QString& Text) {
  const auto found = FTextIndex.constFind(Text);
  if (found != FTextIndex.cend()) return found.value();
  const auto index = static_cast<uint32_t>(FTexts.size());
  FTexts.push_back(Text);
  FTextIndex.insert(Text, index);
  return index;
}

uint32_t FileListModel::InternHostOS(const std::u16string& Text) {
  // A run of entries with the same text costs one comparison each, with no conversion or hash
  // lookup.
  if (FLastHostOSIndex == NoText || Text != FLastHostOS) {
    FLastHostOS = Text;
    FLastHostOSIndex = Intern(QString::fromStdU16String(Text));
  }
  return FLastHostOSIndex;
}

uint32_t FileListModel::InternComment(const std::string& Text) {
  if (FLastCommentIndex == NoText || Text != FLastComment) {
    FLastComment = Text;
    FLastCommentIndex = Intern(QString::fromStdString(Text));
  }
  return FLastCommentIndex;
}

std::u16string FileListModel::FileNameW(int RowIndex) const {
  const QStringView name = FileNameView(RowIndex);
  return std::u16string(reinterpret_cast<const char16_t*>(name.utf16()), static_cast<size_t>(name.size()));
}

// The view points into the shared name storage. Adding rows can move that storage, so a view must
// not be kept across such a change.
QStringView FileListModel::FileNameView(int RowIndex) const {
  if (const int implied = ImpliedIndex(RowIndex); implied >= 0) {
    const ImpliedRow& row = FImplied[static_cast<size_t>(implied)];
    return QStringView(FImpliedNames.data() + row.NameOffset, static_cast<qsizetype>(row.NameLength));
  }
  const Row* row = EntryRow(RowIndex);
  if (row == nullptr) return {};
  return QStringView(FNames.data() + row->NameOffset, static_cast<qsizetype>(row->NameLength));
}

QStringView FileListModel::NameWithinFolder(int RowIndex) const {
  QStringView name = FileNameView(RowIndex);
  if (name.endsWith(u'/')) name.chop(1);
  // "a/b/c/" gives "c". With no slash left, lastIndexOf gives -1 and the name is taken from 0,
  // whole.
  return name.mid(name.lastIndexOf(u'/') + 1);
}

QString FileListModel::ShownName(int RowIndex, bool WithinFolder) const {
  const QStringView name = WithinFolder ? NameWithinFolder(RowIndex) : FileNameView(RowIndex);
  QString text = VisibleName(name.toString());
  // A link row also shows where it points.
  if (IsLink(RowIndex)) text += QStringLiteral(" \u2192 ") + VisibleName(LinkTarget(RowIndex));
  return text;
}

bool FileListModel::IsFolder(int RowIndex) const {
  if (IsImpliedFolder(RowIndex)) return true;
  const Row* row = EntryRow(RowIndex);
  return row != nullptr && row->Kind == FolderEntry;
}

uint64_t FileListModel::UnCompressedSize(int RowIndex) const {
  const Row* row = EntryRow(RowIndex);
  return row != nullptr ? row->UnCompressedSize : 0;
}

uint64_t FileListModel::CompressedSize(int RowIndex) const {
  const Row* row = EntryRow(RowIndex);
  return row != nullptr ? row->CompressedSize : 0;
}

QString FileListModel::SizeText(uint64_t Value) const { return Size(Value, FDecimalSeparator); }

// Counts stored entries, announced or not. Links count as files; implied folders are left out, not
// being entries of the archive.
FileListModel::Totals FileListModel::Summary() const {
  Totals totals;
  for (const Row& row : FRows) {
    if (row.Kind == FolderEntry) {
      ++totals.Folders;
    } else {
      ++totals.Files;
      totals.Size += row.UnCompressedSize;
    }
  }
  return totals;
}

bool FileListModel::IsLink(int RowIndex) const { return !IsImpliedFolder(RowIndex) && FLinkTargets.contains(RowIndex); }

bool FileListModel::IsEncrypted(int RowIndex) const {
  const Row* entry = EntryRow(RowIndex);
  return entry != nullptr && entry->Encrypted;
}

QString FileListModel::LinkTarget(int RowIndex) const {
  return IsImpliedFolder(RowIndex) ? QString() : FLinkTargets.value(RowIndex);
}

QVariant FileListModel::SortKey(int RowIndex, int ColumnIndex) const {
  if (IsImpliedFolder(RowIndex)) {
    // An implied folder has no values: it sorts as the least of each kind
    // (no date before any date), by name with the other rows.
    switch (ColumnIndex) {
      case CompressedColumn:
      case UncompressedColumn: return QVariant::fromValue<qulonglong>(0);
      case DateColumn: return QVariant::fromValue<qlonglong>(std::numeric_limits<qlonglong>::min());
      case AttrColumn:
      case CompressionColumn:
      case VersionColumn:
      case CRCColumn: return 0u;
      case EncryptedColumn: return false;
      default: return CellText(RowIndex, ColumnIndex);
    }
  }
  const Row* entry = EntryRow(RowIndex);
  if (entry == nullptr) return QVariant();
  const Row& row = *entry;
  switch (ColumnIndex) {
    case CompressedColumn: return QVariant::fromValue<qulonglong>(row.CompressedSize);
    case UncompressedColumn: return QVariant::fromValue<qulonglong>(row.UnCompressedSize);
    case AttrColumn: return row.Attributes;
    // The factors leave room for months 0 to 12 and days 0 to 31, so no field runs into the next.
    // Up to the day, 31 December 2024 gives 842399 and 1 January 2025 gives 842433.
    case DateColumn:
      // Year, month, day, hour, minute, second as one number that orders
      // like the time; rows without a date come first.
      return QVariant::fromValue<qlonglong>(
          ((((static_cast<qlonglong>(row.Year) * 13 + row.Month) * 32 + row.Day) * 24 + row.Hour) * 60 +
           row.Minute) * 60 + row.Second);
    case CompressionColumn: return row.CompressionMethod;
    case VersionColumn: return row.ArchiverVersion;
    case EncryptedColumn: return row.Encrypted;
    // A checksum kept as text leaves the switch and is returned as a string, so keys in this
    // column can differ in type and the comparison must cope with both.
    case CRCColumn: if (row.CRCText == NoText) return row.CRC; break;
    default: break;
  }
  return CellText(RowIndex, ColumnIndex);
}

QString FileListModel::CellText(int RowIndex, int ColumnIndex) const {
  // Comes before the test for implied folders because they have a location too, worked out from
  // their path.
  if (ColumnIndex == LocationColumn) {
    // The stored path up to its last part ("a/b" for "a/b/c.txt" and "a/b/c/").
    QStringView name = FileNameView(RowIndex);
    if (name.endsWith(u'/')) name.chop(1);
    const qsizetype slash = name.lastIndexOf(u'/');
    return slash < 0 ? QString() : name.left(slash).toString();
  }
  // An implied folder has a name and nothing else.
  if (IsImpliedFolder(RowIndex))
    return ColumnIndex == FileNameColumn ? FileNameView(RowIndex).toString() : QString();
  const Row* entry = EntryRow(RowIndex);
  if (entry == nullptr) return QString();
  const Row& row = *entry;
  switch (ColumnIndex) {
    case FileNameColumn: return FileNameView(RowIndex).toString();
    case CompressedColumn: return Size(row.CompressedSize, FDecimalSeparator);
    case UncompressedColumn: return Size(row.UnCompressedSize, FDecimalSeparator);
    case AttrColumn: return listingtext::AttributeLetter(row.Attributes);
    // Needs no range check: Append gave each row an index from Intern, and Clear drops rows and
    // texts together.
    case OSColumn: return FTexts[row.HostOS];
    case CommentColumn: return FTexts[row.Comment];
    case DateColumn:
      return listingtext::DateTimeText({row.Year, row.Month, row.Day, row.Hour, row.Minute, row.Second}, FLocale);
    case CompressionColumn: return listingtext::MethodName(row.CompressionMethod);
    case VersionColumn: return listingtext::VersionText(row.ArchiverVersion);
    case EncryptedColumn: return QString::fromStdString(BoolToText(row.Encrypted));
    case CRCColumn:
      // Upper-case hex without padding is exactly the form ParsePlainHex accepts, so the number
      // gives back the original text.
      return row.CRCText == NoText ? QString::number(row.CRC, 16).toUpper() : FTexts[row.CRCText];
    default: return QString();
  }
}
