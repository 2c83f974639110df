/*
 * Builds the text from the model's own cells, so its values read as they do in the list. The row's
 * kind decides which lines appear: a folder gets no sizes, checksum, method or encryption line,
 * and a link names its target instead of sizes.
 */
#include "EntryFacts.h"

#include <QCoreApplication>

#include "FileListModel.h"
#include "VisibleName.h"

namespace preview {

QString EntryFacts(const FileListModel& Model, int Row) {
  const auto cell = [&](int Column) { return Model.CellText(Row, Column); };
  QStringList lines;
  lines << QCoreApplication::translate("EntryFacts", "Name: %1").arg(VisibleName(cell(FileListModel::FileNameColumn)));
  // Folder is tested before link, so a row that is both is described as a folder.
  if (Model.IsFolder(Row)) {
    lines << QCoreApplication::translate("EntryFacts", "Type: folder");
  } else if (Model.IsLink(Row)) {
    lines << QCoreApplication::translate("EntryFacts", "Type: link to %1").arg(VisibleName(Model.LinkTarget(Row)));
  } else {
    lines << QCoreApplication::translate("EntryFacts", "Size: %1").arg(cell(FileListModel::UncompressedColumn));
    lines << QCoreApplication::translate("EntryFacts", "Packed: %1").arg(cell(FileListModel::CompressedColumn));
  }
  lines << QCoreApplication::translate("EntryFacts", "Modified: %1").arg(cell(FileListModel::DateColumn));
  // Links come in here too: they show a checksum and an encryption line although they had no sizes
  // above.
  if (!Model.IsFolder(Row)) {
    lines << QStringLiteral("CRC: ") + cell(FileListModel::CRCColumn);
    const QString method = cell(FileListModel::CompressionColumn);
    if (!method.isEmpty()) lines << QCoreApplication::translate("EntryFacts", "Method: %1").arg(method);
    lines << QCoreApplication::translate("EntryFacts", "Encrypted: %1").arg(Model.IsEncrypted(Row) ? QCoreApplication::translate("EntryFacts", "yes") : QCoreApplication::translate("EntryFacts", "no"));
  }
  const QString attributes = cell(FileListModel::AttrColumn);
  // An empty attributes cell drops its line, as an empty method does; the other lines stay even
  // when their cell is empty.
  if (!attributes.isEmpty()) lines << QCoreApplication::translate("EntryFacts", "Attributes: %1").arg(attributes);
  lines << QCoreApplication::translate("EntryFacts", "Host: %1").arg(cell(FileListModel::OSColumn));
  return lines.join(u'\n');
}

}  // namespace preview
