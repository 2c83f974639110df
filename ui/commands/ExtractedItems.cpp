/*
 * Reduces stored entry names to single names directly under the destination and checks each
 * against the disk.
 */
#include "ExtractedItems.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

QStringList ExtractedItems(const QString& Destination, const std::vector<std::u16string>& Names, bool KeepFolders,
                           int Limit) {
  const QDir folder(Destination);
  QSet<QString> seen;
  QStringList items;
  for (const std::u16string& stored : Names) {
    if (items.size() >= Limit) break;
    const QStringList parts = QString::fromStdU16String(stored).split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty()) continue;
    // "a/b/c.txt" gives "a" with folders kept and "c.txt" without.
    const QString name = KeepFolders ? parts.first() : parts.last();
    if (name == QStringLiteral(".") || name == QStringLiteral("..") || seen.contains(name)) continue;
    // Recorded before the disk check, so a name that is not there is looked up only once.
    seen.insert(name);
    const QString path = folder.filePath(name);
    if (QFileInfo::exists(path)) items << path;
  }
  return items;
}
