#include "FolderIndex.h"

namespace {

// The part of Path before its last '/', or "" when it has none.
QStringView ParentPath(QStringView Path) {
  const qsizetype slash = Path.lastIndexOf(u'/');
  return slash < 0 ? QStringView() : Path.left(slash);
}

}  // namespace

FolderIndex::FolderIndex() { Clear(); }

void FolderIndex::Clear() {
  FFolders.clear();
  FFolders.push_back(Node{QString(), NoFolder, {}});
  FByPath.clear();
  FByPath.insert(QString(), Root);
  FRowFolder.clear();
  FRowFolder.shrink_to_fit();
  FLastParentPath.clear();
  FLastParent = NoFolder;
}

void FolderIndex::Add(QStringView Name, bool IsFolder, uint64_t Packed, uint64_t Unpacked) {
  // A folder stored as "a/b/" is the folder "a/b".
  if (Name.endsWith(u'/')) Name.chop(1);
  const QStringView parentPath = ParentPath(Name);
  int parent = FLastParent;
  if (parent == NoFolder || parentPath != FLastParentPath) {
    parent = Ensure(parentPath);
    FLastParentPath = parentPath.toString();
    FLastParent = parent;
  }
  FRowFolder.push_back(parent);
  ++FFolders[parent].Rows;
  for (int above = parent; above != NoFolder; above = FFolders[above].Parent) {
    FFolders[above].Packed += Packed;
    FFolders[above].Unpacked += Unpacked;
  }
  if (!IsFolder) return;
  const int folder = Ensure(Name);
  if (folder == Root || FFolders[folder].Stored) return;
  // A folder first implied by a longer path now has its own row.
  FFolders[folder].Stored = true;
  --FFolders[parent].ImpliedSubfolders;
}

int FolderIndex::Ensure(QStringView Path) {
  if (Path.isEmpty()) return Root;
  const auto found = FByPath.constFind(Path.toString());
  if (found != FByPath.cend()) return found.value();
  const int parent = Ensure(ParentPath(Path));
  const int folder = static_cast<int>(FFolders.size());
  FFolders.push_back(Node{Path.toString(), parent, {}});
  FByPath.insert(FFolders.back().Path, folder);
  FFolders[parent].Subfolders.push_back(folder);
  // Counted as implied until its own row (if any) comes.
  ++FFolders[parent].ImpliedSubfolders;
  return folder;
}

int FolderIndex::FolderOfRow(int Row) const {
  return Row >= 0 && static_cast<size_t>(Row) < FRowFolder.size() ? FRowFolder[static_cast<size_t>(Row)] : NoFolder;
}

int FolderIndex::Find(QStringView Path) const {
  if (Path.endsWith(u'/')) Path.chop(1);
  return FByPath.value(Path.toString(), NoFolder);
}

QString FolderIndex::Name(int Folder) const {
  const QString& path = FFolders[Folder].Path;
  return path.mid(path.lastIndexOf(u'/') + 1);
}
