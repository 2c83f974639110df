// The icon a list row shows: a folder, a link, or the desktop theme's icon
// for the file's type (its MIME type, guessed from the name), each with a
// lock drawn over it when the entry is encrypted. Icons are made once per
// kind and name suffix, so a million rows cost a few lookups.
#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

class EntryIcons {
 public:
  enum Kind : uint8_t { File, Folder, Link };

  QIcon For(Kind EntryKind, QStringView Name, bool Encrypted);

 private:
  QIcon TypeIcon(QStringView Name);
  static QIcon Locked(const QIcon& Base);

  QHash<QString, QIcon> FBySuffix;          // file icons by lower-case suffix
  QHash<QString, QIcon> FLockedBySuffix;    // ... with the lock
  QIcon FKinds[3], FLockedKinds[3];         // made on first use
};
