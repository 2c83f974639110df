#include "WindowTitle.h"

#include "VisibleName.h"

QString ArchiveWindowTitle(const QStringList& ArchiveNames) {
  const QString program = QStringLiteral("Quillfen");
  if (ArchiveNames.isEmpty()) return program;
  QStringList shown;
  // Names come from the file system and from archives: hidden characters
  // are shown, not obeyed.
  for (const QString& name : ArchiveNames) shown << VisibleName(name);
  return shown.join(QStringLiteral(" \u203A ")) + QStringLiteral(" \u2014 ") + program;
}
