#include "EntryFacts.h"

#include "FileListModel.h"
#include "VisibleName.h"

namespace preview {

QString EntryFacts(const FileListModel& Model, int Row) {
  const auto cell = [&](int Column) { return Model.CellText(Row, Column); };
  QStringList lines;
  lines << QStringLiteral("Name: ") + VisibleName(cell(FileListModel::FileNameColumn));
  if (Model.IsFolder(Row)) {
    lines << QStringLiteral("Type: folder");
  } else if (Model.IsLink(Row)) {
    lines << QStringLiteral("Type: link to ") + VisibleName(Model.LinkTarget(Row));
  } else {
    lines << QStringLiteral("Size: ") + cell(FileListModel::UncompressedColumn);
    lines << QStringLiteral("Packed: ") + cell(FileListModel::CompressedColumn);
  }
  lines << QStringLiteral("Modified: ") + cell(FileListModel::DateColumn);
  if (!Model.IsFolder(Row)) {
    lines << QStringLiteral("CRC: ") + cell(FileListModel::CRCColumn);
    const QString method = cell(FileListModel::CompressionColumn);
    if (!method.isEmpty()) lines << QStringLiteral("Method: ") + method;
    lines << QStringLiteral("Encrypted: ") + (Model.IsEncrypted(Row) ? QStringLiteral("yes") : QStringLiteral("no"));
  }
  const QString attributes = cell(FileListModel::AttrColumn);
  if (!attributes.isEmpty()) lines << QStringLiteral("Attributes: ") + attributes;
  lines << QStringLiteral("Host: ") + cell(FileListModel::OSColumn);
  return lines.join(u'\n');
}

}  // namespace preview
