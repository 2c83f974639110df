// The rows of the main window's list: one row of eleven cells per listed
// entry, kept compactly (names in one shared buffer, repeated texts stored
// once) and turned into text only when a cell is shown, so a listing of a
// million entries stays quick and small. While the list is shown by folder,
// the folders that have no entry of their own follow the entries as rows of
// their own (see AddImpliedFolder).
#pragma once

#include <QAbstractTableModel>
#include <QLocale>
#include <QString>
#include <string>
#include <QHash>
#include <vector>

#include "EntryIcons.h"
#include "RAR.h"

class FileListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column {
    FileNameColumn,
    CompressedColumn,
    UncompressedColumn,
    AttrColumn,
    OSColumn,
    CommentColumn,
    DateColumn,
    CompressionColumn,
    VersionColumn,
    EncryptedColumn,
    CRCColumn,
    // The folder an entry lies in; shown only while a filter searches the
    // whole archive from a folder.
    LocationColumn,
    ColumnCount
  };

  explicit FileListModel(const QLocale& Locale, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // Rows appended between BeginUpdate and EndUpdate reach the view in one
  // insertion at EndUpdate. Updates nest.
  void BeginUpdate();
  void EndUpdate();
  // BeginUpdate for as long as it lives, EndUpdate however the scope ends.
  class BatchUpdate {
   public:
    explicit BatchUpdate(FileListModel& Model) : FModel(Model) { FModel.BeginUpdate(); }
    ~BatchUpdate() { FModel.EndUpdate(); }
    BatchUpdate(const BatchUpdate&) = delete;
    BatchUpdate& operator=(const BatchUpdate&) = delete;

   private:
    FileListModel& FModel;
  };
  void Clear();
  void Append(const TRARFileItem& Item);
  // The rows of the archive's entries (rows 0 to EntryRows() - 1, in archive
  // order); any implied folder rows come after them.
  int EntryRows() const { return FShownRows; }

  // A folder only implied by longer paths ("a/b" for "a/b/c.txt"), listed
  // as a row after the entries so it can be entered, selected and extracted.
  // It shows a folder icon and its name only, and is never counted as an
  // entry (Summary) nor has a size. Tag is the caller's number for it, given
  // back by ImpliedFolderTag; tags rise in the order folders are added.
  // Added while rows are being announced (or between BeginUpdate and
  // EndUpdate), such rows come in one insertion after those.
  void AddImpliedFolder(QStringView Path, int Tag);
  // The folder has come with its own row: its implied row goes (after any
  // announcement of rows under way).
  void DropImpliedFolder(int Tag);
  void ClearImpliedFolders();
  bool IsImpliedFolder(int RowIndex) const { return ImpliedIndex(RowIndex) >= 0; }
  // The tag of an implied folder row; -1 for an entry's row.
  int ImpliedFolderTag(int Row) const;

  QString CellText(int RowIndex, int ColumnIndex) const;
  std::u16string FileNameW(int Row) const;
  // The same name without a copy, valid until the rows change.
  QStringView FileNameView(int Row) const;
  // The last part of the stored path ("c.txt" for "a/b/c.txt").
  QStringView NameWithinFolder(int Row) const;
  // The name as a row shows it (hidden characters made visible, a link's
  // target after it): the stored path, or only its last part.
  QString ShownName(int Row, bool WithinFolder) const;
  // True for a folder entry and for an implied folder.
  bool IsFolder(int Row) const;
  uint64_t UnCompressedSize(int Row) const;
  uint64_t CompressedSize(int Row) const;
  // A size as the size columns show it.
  QString SizeText(uint64_t Value) const;
  // The listed files and folders, and the files' unpacked size (entries
  // only, never implied folders).
  struct Totals {
    int Files = 0;
    int Folders = 0;
    uint64_t Size = 0;
  };
  Totals Summary() const;
  bool IsLink(int Row) const;
  bool IsEncrypted(int Row) const;
  // Where a link row points, as stored (empty for other rows).
  QString LinkTarget(int Row) const;
  // The value a column sorts by: numbers for sizes, attributes, versions and
  // checksums, the packed date-time for dates, the cell text for the rest.
  QVariant SortKey(int Row, int Column) const;

 private:
  struct Row {
    uint64_t NameOffset;
    uint64_t CompressedSize;
    uint64_t UnCompressedSize;
    uint32_t NameLength;
    uint32_t Attributes;
    uint32_t CompressionMethod;
    uint32_t ArchiverVersion;
    uint32_t CRC;         // the CRC text's value when the text is plain hex
    uint32_t CRCText;     // else an index into FTexts; NoText when numeric
    uint32_t HostOS;      // index into FTexts
    uint32_t Comment;     // index into FTexts
    int16_t Year;  // the date-time, packed; a year outside int16 counts as no date
    uint8_t Month, Day, Hour, Minute, Second;
    bool Encrypted;
    uint8_t Kind;  // EntryKind: how the row's icon shows it
  };
  enum EntryKind : uint8_t { FileEntry, FolderEntry, LinkEntry };
  static constexpr uint32_t NoText = UINT32_MAX;
  // An implied folder: its path (in FImpliedNames) and the caller's tag.
  struct ImpliedRow {
    uint64_t NameOffset;
    uint32_t NameLength;
    int Tag;
  };

  // The index into FImplied of an implied folder row, else -1.
  int ImpliedIndex(int RowIndex) const {
    const int index = RowIndex - FShownRows;
    return index >= 0 && index < FShownImplied ? index : -1;
  }
  // The entry's row, or null for an implied folder row or no row at all.
  const Row* EntryRow(int RowIndex) const;
  void RemoveImpliedFolder(int Tag);

  uint32_t Intern(const QString& Text);
  // Entries of one archive mostly share their host system and comment; the
  // previous row's texts are reused without a lookup.
  uint32_t InternHostOS(const std::u16string& Text);
  uint32_t InternComment(const std::string& Text);
  void ShowPendingRows();

  QLocale FLocale;
  QString FDecimalSeparator;
  std::vector<Row> FRows;
  std::u16string FNames;
  std::vector<QString> FTexts;
  QHash<QString, uint32_t> FTextIndex;
  std::u16string FLastHostOS;
  uint32_t FLastHostOSIndex = NoText;
  std::string FLastComment;
  uint32_t FLastCommentIndex = NoText;
  // Link targets by row: links are few, so they live apart from the rows.
  QHash<int, QString> FLinkTargets;
  int FShownRows = 0;
  // Implied folder rows: kept apart, so an entry's row number stays its
  // place in the archive and dropping them leaves the entries untouched.
  std::vector<ImpliedRow> FImplied;
  std::u16string FImpliedNames;
  int FShownImplied = 0;
  std::vector<int> FDroppedTags;  // implied folders to remove once rows are announced
  // Icons by type; filled as rows are painted, hence mutable.
  mutable EntryIcons FIcons;
  int FUpdateDepth = 0;
};
