// The archive's folders, gathered from its entry names in one pass: each
// folder by its path, with its parent, its subfolders, the entries
// directly in it and the sizes of all the entries below it. Folders that are only implied by a longer path ("a/b/c.txt"
// with no "a" or "a/b" entry) are folders here too. Rows are the list
// model's rows; the index keeps only one number per row (the folder it lies
// in), never a copy of the names.
#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

class FolderIndex {
 public:
  // The archive itself: the folder of every top-level entry.
  static constexpr int Root = 0;
  static constexpr int NoFolder = -1;

  FolderIndex();

  void Clear();
  // Takes the next row (rows come in order, from 0). Name is the stored
  // path with '/' between its parts; the sizes are the entry's, counted in
  // every folder above it.
  void Add(QStringView Name, bool IsFolder, uint64_t Packed = 0, uint64_t Unpacked = 0);
  int IndexedRows() const { return static_cast<int>(FRowFolder.size()); }

  int FolderCount() const { return static_cast<int>(FFolders.size()); }
  // The folder a row lies directly in; NoFolder for a row not taken yet.
  int FolderOfRow(int Row) const;
  // The folder with this path ("" for the root); NoFolder when none.
  int Find(QStringView Path) const;
  int Parent(int Folder) const { return FFolders[Folder].Parent; }
  const std::vector<int>& Subfolders(int Folder) const { return FFolders[Folder].Subfolders; }
  // The full path ("a/b"), and the last part ("b"); both empty for the root.
  QString Path(int Folder) const { return FFolders[Folder].Path; }
  QString Name(int Folder) const;
  // Rows directly in the folder: what the list shows for it.
  int Rows(int Folder) const { return FFolders[Folder].Rows; }
  // What the folder holds directly: its rows, plus the subfolders that
  // have no row of their own.
  int Entries(int Folder) const { return FFolders[Folder].Rows + FFolders[Folder].ImpliedSubfolders; }
  // True when the folder has a row of its own in the archive.
  bool Stored(int Folder) const { return FFolders[Folder].Stored; }
  // The sizes of every entry below the folder, at any depth.
  uint64_t PackedSize(int Folder) const { return FFolders[Folder].Packed; }
  uint64_t UnpackedSize(int Folder) const { return FFolders[Folder].Unpacked; }

 private:
  struct Node {
    QString Path;
    int Parent;
    std::vector<int> Subfolders;  // in the order they were met
    int Rows = 0;
    int ImpliedSubfolders = 0;
    bool Stored = false;
    uint64_t Packed = 0;
    uint64_t Unpacked = 0;
  };

  // The folder with this path, made (with its parents) when new.
  int Ensure(QStringView Path);

  std::vector<Node> FFolders;
  QHash<QString, int> FByPath;
  std::vector<int> FRowFolder;
  // Entries come grouped by folder: the last parent is reused without a
  // lookup.
  QString FLastParentPath;
  int FLastParent = NoFolder;
};
