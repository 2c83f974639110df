// What the preview says about an entry it cannot show, or about a folder
// or a link: its name, sizes, date, checksum, method and the like, as the
// list shows them, one per line.
#pragma once

#include <QString>

class FileListModel;

namespace preview {

QString EntryFacts(const FileListModel& Model, int Row);

}  // namespace preview
